#include "link/ui/SourceDevices.h"

#include <algorithm>

namespace kvt {
namespace {

const SerialDevice* deviceNumbered(const std::vector<SerialDevice>& devices, int32_t n)
{
    const auto found =
        std::find_if(devices.begin(), devices.end(), [n](const SerialDevice& d) { return d.portNumber == n; });
    return found == devices.end() ? nullptr : &*found;
}

} // namespace

std::vector<SourceRow> buildSourceRows(const std::vector<SerialDevice>& devices, const std::vector<ExtraSource>& extras,
                                       const SourceCaptions& captions)
{
    const auto available = [&devices](int32_t n) { return deviceNumbered(devices, n) != nullptr; };
    std::vector<SourceRow> rows;
    for (SourceEntry& entry : buildSourceList(available, captions)) {
        SourceRow row{std::move(entry), {}, {}, false};
        if (const SerialDevice* device = deviceNumbered(devices, row.entry.portNumber)) {
            row.devicePath = device->path;
            row.description = device->description;
        }
        rows.push_back(std::move(row));
    }
    for (const ExtraSource& extra : extras)
        rows.push_back({{extra.caption, LinkMode::Direct, 0}, extra.devicePath, {}, true});
    return rows;
}

std::optional<std::size_t> findCurrentSourceRow(const std::vector<SourceRow>& rows, const PortSettings& port,
                                                const std::string& storedDevicePath)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SourceRow& row = rows[i];
        if (row.extra || row.entry.mode != port.mode)
            continue;
        const bool same = port.mode == LinkMode::None ? true
                          : storedDevicePath.empty()  ? row.entry.portNumber == port.portNumber
                                                      : row.devicePath == storedDevicePath;
        if (same)
            return i;
    }
    return std::nullopt;
}

SourceSelection selectSourceRow(const SourceRow& row)
{
    SourceSelection selection{chooseSourceEntry(row.entry), row.devicePath, row.extra};
    if (row.entry.mode == LinkMode::None)
        selection.devicePath.clear();
    return selection;
}

std::string readPortDevice(const SettingsStore& store)
{
    return store.readText(kPortKey, kPortDeviceValue).value_or(std::string());
}

void writePortDevice(SettingsStore& store, const std::string& devicePath)
{
    store.writeText(kPortKey, kPortDeviceValue, devicePath);
}

std::optional<std::string> applySourceSelection(PanelLink& link, SettingsStore& store, const SourceSelection& selection)
{
    link.overridePort(selection.choice.mode, selection.devicePath);
    if (selection.extra)
        return link.open();
    writePortDevice(store, selection.devicePath);
    return link.changeSource(selection.choice);
}

void useStoredPortDevice(PanelLink& link, const SettingsStore& store)
{
    const std::string device = readPortDevice(store);
    if (!device.empty() && link.mode() != LinkMode::None)
        link.overridePort(link.mode(), device);
}

} // namespace kvt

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

std::optional<std::size_t> findCurrentSourceRow(const std::vector<SourceRow>& rows, const PortSettings& port)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SourceRow& row = rows[i];
        if (row.extra || row.entry.mode != port.mode)
            continue;
        const bool same = port.mode == LinkMode::None ? true
                          : port.devicePath.empty()   ? row.entry.portNumber == port.portNumber
                                                      : row.devicePath == port.devicePath;
        if (same)
            return i;
    }
    return std::nullopt;
}

SourceSelection selectSourceRow(const SourceRow& row)
{
    SourceSelection selection{chooseSourceEntry(row.entry), row.extra};
    if (row.entry.mode != LinkMode::None)
        selection.choice.devicePath = row.devicePath;
    return selection;
}

std::optional<std::string> applySourceSelection(PanelLink& link, const SourceSelection& selection)
{
    if (!selection.extra)
        return link.changeSource(selection.choice);
    link.overridePort(selection.choice.mode, selection.choice.devicePath);
    return link.open();
}

} // namespace kvt

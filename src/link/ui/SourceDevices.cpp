/*
 * Joins the port list with the devices found on the machine and carries a picked row through to
 * the open link. Rows are built first, the current one is looked up among them, and the picked one
 * becomes a selection; applying it either overrides the port for this run or changes the stored
 * source. The functions keep no state of their own and read what is in use from the link.
 */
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
                                       const SourceCaptions& captions, const NetworkSourceCaptions& networkCaptions)
{
    const auto available = [&devices](int32_t n) { return deviceNumbered(devices, n) != nullptr; };
    std::vector<SourceRow> rows;
    for (SourceEntry& entry : buildSourceList(available, captions)) {
        SourceRow row{std::move(entry), {}, {}, false, false};
        // The entry was moved into the row above, so the number is read from there. None has port
        // 0 and gets no device as long as devices are numbered from 1.
        if (const SerialDevice* device = deviceNumbered(devices, row.entry.portNumber)) {
            row.devicePath = device->path;
            row.description = device->description;
        }
        rows.push_back(std::move(row));
    }
    rows.push_back({{networkCaptions.direct, LinkMode::Direct, 0}, {}, {}, false, true});
    rows.push_back({{networkCaptions.modem, LinkMode::Modem, 0}, {}, {}, false, true});
    for (const ExtraSource& extra : extras)
        rows.push_back({{extra.caption, LinkMode::Direct, 0}, extra.devicePath, {}, true, false});
    return rows;
}

std::optional<std::size_t> findCurrentSourceRow(const std::vector<SourceRow>& rows, const PortSettings& port,
                                                const std::string& overriddenDevice)
{
    // An overridden device that matches no extra row falls through to the search for the stored
    // link.
    if (!overriddenDevice.empty()) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].extra && rows[i].devicePath == overriddenDevice)
                return i;
        }
    }
    const bool network = port.mode != LinkMode::None && !port.networkUrl.empty();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SourceRow& row = rows[i];
        if (row.extra || row.entry.mode != port.mode || row.network != network)
            continue;
        // A stored path outranks the number: an adapter stored as COM3 but listed as COM1 today
        // selects the COM1 row. If its path is absent nothing is selected, even when another
        // device is COM3 now.
        const bool same = port.mode == LinkMode::None || network ? true
                          : port.devicePath.empty()              ? row.entry.portNumber == port.portNumber
                                                                 : row.devicePath == port.devicePath;
        if (same)
            return i;
    }
    return std::nullopt;
}

SourceSelection selectSourceRow(const SourceRow& row, const std::string& networkUrl)
{
    SourceSelection selection{chooseSourceEntry(row.entry), row.extra};
    if (row.entry.mode != LinkMode::None)
        selection.choice.devicePath = row.devicePath;
    if (row.network)
        selection.choice.networkUrl = networkUrl;
    return selection;
}

namespace {

bool isLinkInUse(const PanelLink& link, const SourceSelection& selection)
{
    const SourceChoice& c = selection.choice;
    if (selection.extra)
        return link.overriddenDevice() == c.devicePath && link.isOpen();
    const PortSettings& stored = link.settings().port;
    // While an override stands, no ordinary row counts as in use, so picking the stored link again
    // goes through changeSource.
    if (!link.overriddenDevice().empty() || stored.mode != c.mode)
        return false;
    if (c.mode == LinkMode::None)
        return true;
    if (!link.isOpen() || stored.networkUrl != c.networkUrl)
        return false;
    // For a local device both path and number must agree, so the same adapter under a new number
    // is applied again.
    return !c.networkUrl.empty() || (stored.devicePath == c.devicePath && stored.portNumber == c.portNumber);
}

} // namespace

std::optional<std::string> applySourceSelection(PanelLink& link, const SourceSelection& selection)
{
    if (isLinkInUse(link, selection))
        return std::nullopt;
    if (!selection.extra)
        return link.changeSource(selection.choice);
    link.overridePort(selection.choice.mode, selection.choice.devicePath);
    return link.open();
}

} // namespace kvt

/*
 * Builds the selectable links as a flat list, finds the entry for a given link and turns an entry
 * into settings. Each port is probed once, before the entries are made, so the modem and direct
 * groups hold the same ports.
 */
#include "link/SourceList.h"

namespace kvt {

namespace {

constexpr int32_t kNoneBaud = 19200;

} // namespace

std::vector<SourceEntry> buildSourceList(const PortAvailability& available, const SourceCaptions& captions)
{
    std::vector<int32_t> ports;
    for (int32_t n = kFirstPortNumber; n <= kLastPortNumber; ++n) {
        if (available(n))
            ports.push_back(n);
    }
    std::vector<SourceEntry> list;
    list.push_back({captions.none, LinkMode::None, 0});
    for (int32_t n : ports)
        list.push_back({captions.modemPrefix + std::to_string(n), LinkMode::Modem, n});
    for (int32_t n : ports)
        list.push_back({captions.directPrefix + std::to_string(n), LinkMode::Direct, n});
    return list;
}

std::optional<size_t> findSourceEntry(const std::vector<SourceEntry>& list, LinkMode mode, int32_t portNumber)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& e = list[i];
        // None matches whatever port number is passed, so a number left over from an earlier link
        // does not hide it.
        if (e.mode == mode && (mode == LinkMode::None || e.portNumber == portNumber))
            return i;
    }
    return std::nullopt;
}

SourceChoice chooseSourceEntry(const SourceEntry& entry)
{
    switch (entry.mode) {
    case LinkMode::Modem: return {LinkMode::Modem, entry.portNumber, kModemBaud, true, {}, {}};
    case LinkMode::Direct: return {LinkMode::Direct, entry.portNumber, kDirectBaud, true, {}, {}};
    case LinkMode::None: break;
    }
    // None ends up here, with port 0 and auto-open off.
    return {LinkMode::None, 0, kNoneBaud, false, {}, {}};
}

} // namespace kvt

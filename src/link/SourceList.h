#pragma once
// The Communications Source dialog's list: which links can be chosen, which entry stands for the
// current link and what choosing an entry sets. The window only shows the list.

#include "link/PortSettings.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kvt {

inline constexpr int32_t kFirstPortNumber = 1;
inline constexpr int32_t kLastPortNumber = 16;

// The entry captions; the two prefixes are translatable.
struct SourceCaptions {
    std::string none = "None";
    std::string modemPrefix = "Modem via COM";
    std::string directPrefix = "Direct via COM";
};

struct SourceEntry {
    std::string caption;
    LinkMode mode = LinkMode::None;
    int32_t portNumber = 0;
};

// What choosing an entry sets in the dialog's own port settings.
struct SourceChoice {
    LinkMode mode = LinkMode::None;
    int32_t portNumber = 0;
    int32_t baudRate = 0;
    bool autoOpen = false;
    // The device's stable path when the machine's list named one (see PortSettings::devicePath).
    std::string devicePath;
    // The converter's URL for a network link (see PortSettings::networkUrl).
    std::string networkUrl;

    bool operator==(const SourceChoice&) const = default;
};

using PortAvailability = std::function<bool(int32_t portNumber)>;

// "None", then "Modem via COM"n for each available port 1..16 in ascending order, then
// "Direct via COM"n for the same ports.
std::vector<SourceEntry> buildSourceList(const PortAvailability& available, const SourceCaptions& captions = {});

// The entry to select on showing: "None" for no link, else the entry of the mode and port; nothing
// when that port is no longer in the list.
std::optional<size_t> findSourceEntry(const std::vector<SourceEntry>& list, LinkMode mode, int32_t portNumber);

SourceChoice chooseSourceEntry(const SourceEntry& entry);

} // namespace kvt

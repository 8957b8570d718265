#pragma once
// One completed transfer as the history keeps it. Texts are UTF-8.

#include "history/TransferKind.h"
#include "model/SiteDetails.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvt {

using HistoryTime = std::chrono::sys_seconds; // UTC

// What every record holds besides its number.
struct HistoryFacts {
    HistoryTime time{};
    std::string operatorName;
    TransferKind kind = TransferKind::Read;
    std::string site;          // the site's name, matched without regard to ASCII letter case
    std::string location;      // the site's location
    uint16_t panelVersion = 0; // in hundredths, as the panel reports it
    BlockChecks panelChecks{};

    friend bool operator==(const HistoryFacts&, const HistoryFacts&) = default;
};

// A record to append: its facts and, for read, write and update, the configuration the
// transfer left (the bytes of an exchange file, ConfigurationSnapshot.h).
struct NewHistoryRecord {
    HistoryFacts facts;
    std::optional<std::vector<uint8_t>> configuration;
};

// A record as listed.
struct HistoryRecord {
    int64_t id = 0;
    HistoryFacts facts;
    int64_t changeCount = 0;
    bool hasConfiguration = false;
    bool firstOfSite = false; // the site's first configuration: its changes are counted from nothing
};

} // namespace kvt

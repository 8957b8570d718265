#pragma once
// Event files fetched from panels, kept on the server per site with when and by whom they were
// sent. Each is named by a digest of its site and bytes, so sending one twice stores it once.

#include "company/PgConnection.h"
#include "history/HistoryRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvt {

struct EventFileToSend {
    std::string site; // the name it is kept under here
    std::vector<uint8_t> bytes;
};

// One transaction; returns how many were new.
size_t sendEventFiles(PgConnection& connection, const std::vector<EventFileToSend>& files,
                      const std::string& operatorName, HistoryTime now);

} // namespace kvt

#pragma once
// How kvt16 shows history records: times in this computer's local time, lines and JSON objects.

#include "history/HistoryRecord.h"

#include <nlohmann/json.hpp>

#include <string>

namespace kvt::cli {

// "yyyy-mm-dd hh:mm:ss" in local time.
std::string localTimeText(HistoryTime time);
// "yyyy-mm-ddThh:mm:ssZ".
std::string utcTimeText(HistoryTime time);

// "ID  yyyy-mm-dd hh:mm:ss  KIND  OPERATOR  SITE  N changes".
std::string historyLine(const HistoryRecord& record);
// {"id", "time" (UTC), "localTime", "kind", "operator", "site", "location", "version", "checks",
//  "changes", "configuration"}.
nlohmann::json historyJson(const HistoryRecord& record);

// The current time, as a record's time.
HistoryTime historyNow();

} // namespace kvt::cli

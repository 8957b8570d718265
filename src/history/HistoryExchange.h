#pragma once
// History records as they travel between this computer's history file and the company database:
// each with its globally unique id, its configuration and its changed-field lines. A record
// that came down from the company is never sent up again; one that is already here by its id is
// not imported twice.

#include "history/HistoryDatabase.h"
#include "history/HistoryRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvt {

struct TravellingRecord {
    std::string uid;
    HistoryFacts facts;
    std::optional<std::vector<uint8_t>> configuration;
    std::vector<std::string> changes; // the site-diff lines, UTF-8
    bool conflict = false;            // a site version that lost a conflict, kept whole
};

// The records made on this computer with a number above `afterId`, oldest first.
std::vector<TravellingRecord> recordsMadeHere(HistoryDatabase& history, int64_t afterId);
// The highest record number of the file (0 when empty).
int64_t newestRecordNumber(HistoryDatabase& history);

// Adds the records whose id the file does not hold yet, in one transaction, marked as come down.
// Returns how many were added.
size_t importRecords(HistoryDatabase& history, const std::vector<TravellingRecord>& records);

// The local number of the record with that id, if the file holds it.
std::optional<int64_t> recordNumberOf(HistoryDatabase& history, const std::string& uid);
// The id of record `number`, if there is one.
std::optional<std::string> recordUid(HistoryDatabase& history, int64_t number);
bool isConflictRecord(HistoryDatabase& history, int64_t number);

} // namespace kvt

#pragma once
// The sites' history on the server: the records of every computer, each stored once by its
// globally unique id, numbered in the order they arrived so that a computer can fetch what it
// has not seen.

#include "company/PgConnection.h"
#include "history/HistoryExchange.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvt {

// Inside a transaction that holds the company's lock. False when a record of that id is there.
bool storeHistoryRecord(PgConnection& connection, const TravellingRecord& record);

// One transaction; returns how many were new.
size_t sendHistoryRecords(PgConnection& connection, const std::vector<TravellingRecord>& records);

struct ArrivedRecords {
    std::vector<TravellingRecord> records;
    int64_t lastChangeNumber = 0; // of the last record fetched (the given one when none)
};

// At most `limit` records that arrived after change number `after`, in the order of arrival.
ArrivedRecords historyRecordsSince(PgConnection& connection, int64_t after, int limit);

// One site's records, newest first, configurations left out.
std::vector<TravellingRecord> siteHistory(PgConnection& connection, const std::string& site);

} // namespace kvt

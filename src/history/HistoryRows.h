#pragma once
// The rows one history record is kept in: its facts, the configuration it left and its changed
// fields. A record made here and one that came down from the company database are written alike.

#include "history/HistoryRecord.h"
#include "history/SqliteConnection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvt {

// Writes the record's rows inside the caller's transaction and returns its number: `id` when it
// is given (a record that came down keeps the number chosen for it), else the next one.
int64_t insertRecordRows(SqliteConnection& connection, std::optional<int64_t> id, const HistoryFacts& facts,
                         const std::optional<std::vector<uint8_t>>& configuration,
                         const std::vector<std::string>& changes);

} // namespace kvt

#pragma once
// A history file that is not a sound database is set aside whole, never deleted: it and its
// write-ahead log and shared-memory index move to "history.sqlite.damaged-YYYYMMDD-HHMMSS"
// (plus "-wal", "-shm"; "-2", "-3", ... when the name is taken). The log moves with it so that
// it is never replayed into the new file.

#include "history/HistoryRecord.h"

#include <filesystem>

namespace kvt {

// "YYYYMMDD-HHMMSS" of a UTC time.
std::string historyTimeStamp(HistoryTime time);

// Returns where the file went; HistoryError when it cannot be moved.
std::filesystem::path setAsideDamagedHistory(const std::filesystem::path& file, HistoryTime now);

} // namespace kvt

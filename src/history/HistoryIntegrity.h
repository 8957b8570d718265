#pragma once
// How the history file's soundness is checked. Opening checks what costs the same for ten records
// as for a million: the file's header and its schema (SQLite's quick check of the schema table),
// where an overwritten header or a torn first page shows. Damage in the records' pages is found
// by SQLite when a statement reads them, or by the full check that `kvt16 history check` runs.

#include "history/SqliteConnection.h"

#include <string>
#include <vector>

namespace kvt {

// HistoryDamaged when the header or the schema is not sound.
void checkHeaderAndSchema(SqliteConnection& connection);

// Every problem that the full integrity check finds (every page, every index entry); none when
// the file is sound.
std::vector<std::string> fullIntegrityCheck(SqliteConnection& connection);

} // namespace kvt

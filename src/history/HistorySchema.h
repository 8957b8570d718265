#pragma once
// The history file's tables, by schema version (PRAGMA user_version). Every version's change is
// kept as a migration, so a file of any earlier version is brought up to date on open.
//
// Version 1: transfer_record (one row per completed transfer), configuration (the configuration
//            the transfer left, as exchange-file bytes), changed_field (the site-diff lines
//            against the site's previous configuration, in order).
// Version 2: the record's number of changed fields on the record itself and an index by site,
//            so listing one site reads neither changed_field nor the whole table; records can
//            no longer be changed or deleted (an audit trail).
// Version 3: record_identity: each record's globally unique id (given by a trigger to records
//            appended here; records that came from the company database keep theirs), whether
//            it came down from there, and whether it is a conflict kept whole.

#include "history/SqliteConnection.h"

namespace kvt {

inline constexpr int kHistorySchemaVersion = 3;

// The file's schema version (0 for a new, empty file).
int historySchemaVersion(SqliteConnection& connection);

// Applies the missing migrations, each in a transaction of its own that checks the version
// again, so two programs opening a new file at once make its tables once. HistoryError for a
// file of a newer version, or one that is read-only and not up to date.
void bringHistorySchemaUpToDate(SqliteConnection& connection);

// Switches the file to the write-ahead log (kept in the file itself): readers never wait for a
// writer. Left as it is for a read-only connection; HistoryError where the switch is refused.
void useWriteAheadLog(SqliteConnection& connection);

} // namespace kvt

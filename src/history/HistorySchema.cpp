#include "history/HistorySchema.h"

#include "history/HistoryError.h"

#include <array>
#include <string>
#include <string_view>

namespace kvt {
namespace {

// Migration n takes a file from version n to version n + 1. Never edit one that has shipped.
constexpr std::array<const char*, kHistorySchemaVersion> kMigrations = {
    R"(CREATE TABLE transfer_record (
           id            INTEGER PRIMARY KEY AUTOINCREMENT,
           time_utc      INTEGER NOT NULL,
           operator      TEXT    NOT NULL,
           kind          TEXT    NOT NULL CHECK (kind IN ('read', 'write', 'update', 'clock', 'events')),
           site          TEXT    NOT NULL COLLATE NOCASE,
           location      TEXT    NOT NULL,
           panel_version INTEGER NOT NULL,
           check1        INTEGER NOT NULL,
           check2        INTEGER NOT NULL,
           check3        INTEGER NOT NULL,
           check4        INTEGER NOT NULL,
           check5        INTEGER NOT NULL);
       CREATE TABLE configuration (
           record_id      INTEGER PRIMARY KEY REFERENCES transfer_record (id),
           exchange_bytes BLOB    NOT NULL);
       CREATE TABLE changed_field (
           record_id INTEGER NOT NULL REFERENCES transfer_record (id),
           position  INTEGER NOT NULL,
           line      TEXT    NOT NULL,
           PRIMARY KEY (record_id, position)) WITHOUT ROWID;)",

    R"(ALTER TABLE transfer_record ADD COLUMN change_count INTEGER NOT NULL DEFAULT 0;
       UPDATE transfer_record
          SET change_count = (SELECT count(*) FROM changed_field WHERE record_id = transfer_record.id);
       CREATE INDEX transfer_record_by_site ON transfer_record (site, id);
       CREATE TRIGGER transfer_record_kept_on_update BEFORE UPDATE ON transfer_record
       BEGIN SELECT RAISE(ABORT, 'history records are never changed'); END;
       CREATE TRIGGER transfer_record_kept_on_delete BEFORE DELETE ON transfer_record
       BEGIN SELECT RAISE(ABORT, 'history records are never deleted'); END;
       CREATE TRIGGER configuration_kept_on_update BEFORE UPDATE ON configuration
       BEGIN SELECT RAISE(ABORT, 'history records are never changed'); END;
       CREATE TRIGGER configuration_kept_on_delete BEFORE DELETE ON configuration
       BEGIN SELECT RAISE(ABORT, 'history records are never deleted'); END;
       CREATE TRIGGER changed_field_kept_on_update BEFORE UPDATE ON changed_field
       BEGIN SELECT RAISE(ABORT, 'history records are never changed'); END;
       CREATE TRIGGER changed_field_kept_on_delete BEFORE DELETE ON changed_field
       BEGIN SELECT RAISE(ABORT, 'history records are never deleted'); END;)",

    R"(CREATE TABLE record_identity (
           record_id INTEGER PRIMARY KEY REFERENCES transfer_record (id) DEFERRABLE INITIALLY DEFERRED,
           uid       TEXT    NOT NULL UNIQUE,
           came_down INTEGER NOT NULL DEFAULT 0,
           conflict  INTEGER NOT NULL DEFAULT 0);
       INSERT INTO record_identity (record_id, uid) SELECT id, lower(hex(randomblob(16))) FROM transfer_record;
       CREATE TRIGGER record_identity_given AFTER INSERT ON transfer_record
       WHEN NOT EXISTS (SELECT 1 FROM record_identity WHERE record_id = new.id)
       BEGIN INSERT INTO record_identity (record_id, uid) VALUES (new.id, lower(hex(randomblob(16)))); END;
       CREATE TRIGGER record_identity_kept_on_update BEFORE UPDATE ON record_identity
       BEGIN SELECT RAISE(ABORT, 'history records are never changed'); END;
       CREATE TRIGGER record_identity_kept_on_delete BEFORE DELETE ON record_identity
       BEGIN SELECT RAISE(ABORT, 'history records are never deleted'); END;)",
};

// `from` is the version the caller read before this transaction began, so it may be out of date by
// now. It must also be a valid index into kMigrations, which the caller's loop ensures.
void applyMigration(SqliteConnection& connection, int from)
{
    SqliteTransaction transaction(connection);
    // If two programs both read 0 and the other finishes first, this one finds 1 here. Running the
    // script anyway would fail on tables that already exist. The caller's loop then carries on
    // from 1.
    if (historySchemaVersion(connection) != from)
        return; // another program got there first
    // Statement order inside a script matters: the step from 1 to 2 fills change_count before it
    // creates the trigger that refuses updates to transfer_record.
    connection.execute(kMigrations[static_cast<size_t>(from)]);
    // PRAGMA takes no bound values; the number is ours.
    connection.execute("PRAGMA user_version = " + std::to_string(from + 1));
    // The tables and the version number become visible together; a number without its tables would
    // make later openings skip the script.
    transaction.commit();
}

} // namespace

void useWriteAheadLog(SqliteConnection& connection)
{
    // Gives the mode SQLite reports after the statement, or an empty text when no row comes back.
    auto journalMode = [&connection](std::string_view statement) {
        SqliteStatement query = connection.prepare(statement);
        return query.step() ? query.text(0) : std::string();
    };
    // The mode is stored in the file, so a file switched earlier needs no second switch.
    if (connection.readOnly() || journalMode("PRAGMA journal_mode") == "wal")
        return;
    // SQLite can answer a refused switch with the mode still in force instead of an error, so the
    // answer itself is compared.
    if (journalMode("PRAGMA journal_mode = WAL") != "wal")
        throw HistoryError("write-ahead logging is not available for this file");
}

int historySchemaVersion(SqliteConnection& connection)
{
    SqliteStatement query = connection.prepare("PRAGMA user_version");
    return query.step() ? static_cast<int>(query.integer(0)) : 0;
}

void bringHistorySchemaUpToDate(SqliteConnection& connection)
{
    // The version is read afresh on each round, not counted up, because another program may have
    // advanced it. A file at version 1 runs the scripts at index 1 and 2 and leaves at 3.
    for (int version = historySchemaVersion(connection); version < kHistorySchemaVersion;
         version = historySchemaVersion(connection)) {
        // user_version is a signed number that a foreign file may hold as negative; it would
        // otherwise index in front of kMigrations.
        if (version < 0)
            throw HistoryDamaged("its schema version " + std::to_string(version) + " is not one of ours");
        // Reached only when a script is still missing, so a read-only file already at the current
        // version opens normally.
        if (connection.readOnly())
            throw HistoryError("it is read-only and of an older version (" + std::to_string(version) + ")");
        applyMigration(connection, version);
    }
    // A plain HistoryError, not HistoryDamaged: a file at version 4 is sound, and reporting damage
    // would have the caller set it aside and start an empty one.
    if (const int version = historySchemaVersion(connection); version > kHistorySchemaVersion)
        throw HistoryError("it was made by a newer program (schema version " + std::to_string(version) + ")");
}

} // namespace kvt

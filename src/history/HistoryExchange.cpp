/*
 * Carries whole records between this history file and lists of TravellingRecord. On the way out,
 * one query picks the numbers, uids and conflict marks, and HistoryDatabase's own readers supply
 * the facts, changes and configuration. On the way in, a uid not yet held gets a fresh local
 * number, and its identity and rows are written inside one transaction. Numbers belong to one file
 * only, so the uid is what matches a record between files.
 */
#include "history/HistoryExchange.h"

#include "history/HistoryError.h"
#include "history/HistoryRows.h"

namespace kvt {
namespace {

// The larger of the two counters plus one: a stored sequence of 7 with a highest id of 5 gives 8,
// and an empty file gives 1. Ask again for each record, since the insert before it has used the
// last answer.
int64_t nextRecordNumber(SqliteConnection& connection)
{
    // AUTOINCREMENT never hands out a number twice, even after the newest record went: keep to it.
    SqliteStatement query =
        connection.prepare("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'transfer_record'), 0),"
                           " coalesce((SELECT max(id) FROM transfer_record), 0)) + 1");
    query.step();
    return query.integer(0);
}

// Needs an open transaction: on its own the identity insert would be its own commit, and the
// deferred reference would fail there.
void insertRecord(SqliteConnection& connection, int64_t id, const TravellingRecord& record)
{
    // The identity goes first so that the trigger that names records made here leaves it alone;
    // its reference to the record is checked at commit.
    connection.prepare("INSERT INTO record_identity (record_id, uid, came_down, conflict) VALUES (?1, ?2, 1, ?3)")
        .bind(1, id)
        .bind(2, record.uid)
        .bind(3, int64_t{record.conflict ? 1 : 0})
        .run();
    insertRecordRows(connection, id, record.facts, record.configuration, record.changes);
}

} // namespace

// `afterId` itself is excluded. With 4 and 6 made here and 5 come down, an `afterId` of 4 returns
// only 6.
std::vector<TravellingRecord> recordsMadeHere(HistoryDatabase& history, int64_t afterId)
{
    SqliteStatement query = history.connection().prepare(
        "SELECT r.id, i.uid, i.conflict FROM transfer_record r JOIN record_identity i ON i.record_id = r.id"
        " WHERE r.id > ?1 AND i.came_down = 0 ORDER BY r.id");
    query.bind(1, afterId);
    std::vector<TravellingRecord> records;
    while (query.step()) {
        const int64_t id = query.integer(0);
        const auto listed = history.find(id);
        if (!listed)
            continue;
        TravellingRecord record;
        record.uid = query.text(1);
        record.conflict = query.integer(2) != 0;
        record.facts = listed->facts;
        if (listed->hasConfiguration)
            record.configuration = history.configuration(id);
        record.changes = history.changes(id);
        records.push_back(std::move(record));
    }
    return records;
}

// Counts records that came down as well, so it can exceed the last number recordsMadeHere returns.
int64_t newestRecordNumber(HistoryDatabase& history)
{
    SqliteStatement query = history.connection().prepare("SELECT coalesce(max(id), 0) FROM transfer_record");
    query.step();
    return query.integer(0);
}

size_t importRecords(HistoryDatabase& history, const std::vector<TravellingRecord>& records)
{
    SqliteConnection& connection = history.connection();
    SqliteTransaction transaction(connection);
    size_t added = 0;
    for (const TravellingRecord& record : records) {
        // This lookup sees the rows added earlier in the loop, so a uid listed twice is added
        // once: a, b, a into an empty file returns 2.
        if (recordNumberOf(history, record.uid))
            continue;
        insertRecord(connection, nextRecordNumber(connection), record);
        ++added;
    }
    transaction.commit();
    return added;
}

std::optional<int64_t> recordNumberOf(HistoryDatabase& history, const std::string& uid)
{
    SqliteStatement query = history.connection().prepare("SELECT record_id FROM record_identity WHERE uid = ?1");
    query.bind(1, uid);
    if (!query.step())
        return std::nullopt;
    return query.integer(0);
}

std::optional<std::string> recordUid(HistoryDatabase& history, int64_t number)
{
    SqliteStatement query = history.connection().prepare("SELECT uid FROM record_identity WHERE record_id = ?1");
    query.bind(1, number);
    if (!query.step())
        return std::nullopt;
    return query.text(0);
}

// False also for a number the file does not hold.
bool isConflictRecord(HistoryDatabase& history, int64_t number)
{
    SqliteStatement query = history.connection().prepare("SELECT conflict FROM record_identity WHERE record_id = ?1");
    query.bind(1, number);
    return query.step() && query.integer(0) != 0;
}

} // namespace kvt

/*
 * Writes one record across transfer_record, configuration and changed_field. The facts go in first
 * because the other two tables reference the record's number, which may only be known once SQLite
 * has returned it. No transaction is opened here, so keeping the rows together is up to the
 * caller.
 */
#include "history/HistoryRows.h"

#include "history/HistoryError.h"
#include "history/TransferKind.h"

namespace kvt {
namespace {

int64_t insertFacts(SqliteConnection& connection, std::optional<int64_t> id, const HistoryFacts& facts,
                    size_t changeCount)
{
    // A null id lets SQLite choose the next number.
    SqliteStatement insert =
        connection.prepare("INSERT INTO transfer_record (id, time_utc, operator, kind, site, location, panel_version,"
                           " check1, check2, check3, check4, check5, change_count)"
                           " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) RETURNING id");
    if (id)
        insert.bind(1, *id);
    insert.bind(2, int64_t{facts.time.time_since_epoch().count()})
        .bind(3, facts.operatorName)
        .bind(4, transferKindName(facts.kind))
        .bind(5, facts.site)
        .bind(6, facts.location)
        .bind(7, int64_t{facts.panelVersion});
    // Check b goes to parameter 8 + b: the first to ?8, the fifth to ?12, which leaves ?13 for the
    // change count. The table has exactly five check columns.
    for (size_t b = 0; b < facts.panelChecks.size(); ++b)
        insert.bind(8 + static_cast<int>(b), int64_t{facts.panelChecks[b]});
    insert.bind(13, static_cast<int64_t>(changeCount));
    if (!insert.step())
        throw HistoryError("the new record got no number");
    // Read before the statement moves on, as the returned column is only there while it stands on
    // that row.
    const int64_t given = insert.integer(0);
    insert.run();
    return given;
}

} // namespace

int64_t insertRecordRows(SqliteConnection& connection, std::optional<int64_t> id, const HistoryFacts& facts,
                         const std::optional<std::vector<uint8_t>>& configuration,
                         const std::vector<std::string>& changes)
{
    const int64_t given = insertFacts(connection, id, facts, changes.size());
    if (configuration)
        connection.prepare("INSERT INTO configuration (record_id, exchange_bytes) VALUES (?1, ?2)")
            .bind(1, given)
            .bind(2, *configuration)
            .run();
    SqliteStatement line =
        connection.prepare("INSERT INTO changed_field (record_id, position, line) VALUES (?1, ?2, ?3)");
    // The position counts from 0 and is part of the primary key, so it both keeps the lines' order
    // and lets equal lines stand side by side.
    for (size_t k = 0; k < changes.size(); ++k) {
        line.bind(1, given).bind(2, static_cast<int64_t>(k)).bind(3, changes[k]).run();
        line.reset();
    }
    return given;
}

} // namespace kvt

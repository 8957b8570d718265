/*
 * Moves history records between TravellingRecord and the history_record table. Writing goes
 * through storeHistoryRecord, which gives each record a change number; sendHistoryRecords wraps a
 * batch of these in one transaction under the company lock. Reading goes through recordAt, which
 * relies on the column order of kRecordColumns, and historyRecordsSince then adds configurations
 * and change lines.
 */
#include "company/CompanyHistory.h"

#include "company/CompanySchema.h"
#include "company/PgArray.h"
#include "company/SyncState.h"

#include <map>

namespace kvt {
namespace {

// recordAt reads these by position, 0 to 13, so a change here must be matched there. A query that
// needs more appends its columns, as historyRecordsSince does with configuration at 14. PostgreSQL
// arrays count from 1, hence checks[1] to checks[5].
constexpr const char* kRecordColumns = "uid, seq, time_utc, operator, kind, site, location, panel_version,"
                                       " checks[1], checks[2], checks[3], checks[4], checks[5], conflict";

TravellingRecord recordAt(const PgRows& rows, int row)
{
    TravellingRecord record;
    record.uid = rows.text(row, 0);
    HistoryFacts& facts = record.facts;
    facts.time = HistoryTime(std::chrono::seconds(rows.integer(row, 2)));
    facts.operatorName = rows.text(row, 3);
    const auto kind = transferKindNamed(rows.text(row, 4));
    if (!kind)
        throw CompanyError(CompanyError::Kind::Failed, "history record " + record.uid + " has an unknown kind");
    facts.kind = *kind;
    facts.site = rows.text(row, 5);
    facts.location = rows.text(row, 6);
    facts.panelVersion = static_cast<uint16_t>(rows.integer(row, 7));
    // Check 0 comes from column 8 and check 4 from column 12, just before the conflict flag at 13.
    for (size_t b = 0; b < facts.panelChecks.size(); ++b)
        facts.panelChecks[b] = static_cast<uint16_t>(rows.integer(row, 8 + static_cast<int>(b)));
    record.conflict = rows.flag(row, 13);
    return record;
}

// The changed-field lines of the records fetched, in one query.
void addChanges(PgConnection& connection, std::vector<TravellingRecord>& records)
{
    if (records.empty())
        return;
    std::vector<std::string> uids;
    // Points into the vector, which must not grow or shrink while the map is in use.
    std::map<std::string, TravellingRecord*> byUid;
    for (TravellingRecord& record : records) {
        uids.push_back(record.uid);
        byUid[record.uid] = &record;
    }
    // ORDINALITY numbers the lines within each array, and sorting by it restores their stored
    // order. A record without change lines gives no row and keeps its empty list.
    const PgRows rows = connection.run("SELECT h.uid, c.line FROM history_record h,"
                                       " unnest(h.changes) WITH ORDINALITY AS c(line, n)"
                                       " WHERE h.uid = ANY ($1::text[]) ORDER BY h.uid, c.n",
                                       {pgTextArray(uids)});
    for (int r = 0; r < rows.size(); ++r)
        byUid.at(rows.text(r, 0))->changes.push_back(rows.text(r, 1));
}

} // namespace

// The change number is drawn during the insert, which is why the lock must be held until commit.
// Without it, number 8 could become visible before 7, and a computer that had fetched up to 8
// would never ask for 7. A duplicate uid still uses up a number, so gaps are normal.
bool storeHistoryRecord(PgConnection& connection, const TravellingRecord& record)
{
    const HistoryFacts& facts = record.facts;
    const PgRows stored = connection.run(
        "INSERT INTO history_record (uid, seq, time_utc, operator, kind, site, site_key, location, panel_version,"
        " checks, configuration, changes, conflict)"
        " VALUES ($1, nextval('change_seq'), $2, $3, $4, $5, $6, $7, $8,"
        " ARRAY[$9::integer, $10::integer, $11::integer, $12::integer, $13::integer], $14, $15::text[], $16)"
        " ON CONFLICT (uid) DO NOTHING RETURNING seq",
        {record.uid, int64_t{facts.time.time_since_epoch().count()}, facts.operatorName,
         std::string(transferKindName(facts.kind)), facts.site, siteKey(facts.site), facts.location,
         int64_t{facts.panelVersion}, int64_t{facts.panelChecks[0]}, int64_t{facts.panelChecks[1]},
         int64_t{facts.panelChecks[2]}, int64_t{facts.panelChecks[3]}, int64_t{facts.panelChecks[4]},
         record.configuration ? PgValue::bytes(*record.configuration) : PgValue(), pgTextArray(record.changes),
         record.conflict});
    return !stored.empty();
}

size_t sendHistoryRecords(PgConnection& connection, const std::vector<TravellingRecord>& records)
{
    PgTransaction transaction(connection);
    lockCompanyChanges(connection);
    size_t stored = 0;
    for (const TravellingRecord& record : records)
        stored += storeHistoryRecord(connection, record) ? 1 : 0;
    // Reached only when no insert threw.
    transaction.commit();
    return stored;
}

// Lets a caller fetch in portions: with after 40, limit 2 and records 41, 43 and 44, it returns 41
// and 43 with lastChangeNumber 43, and the next call from 43 brings 44. When nothing is new the
// number stays at 40.
ArrivedRecords historyRecordsSince(PgConnection& connection, int64_t after, int limit)
{
    const PgRows rows = connection.run(std::string("SELECT ") + kRecordColumns +
                                           ", configuration FROM history_record WHERE seq > $1 ORDER BY seq LIMIT $2",
                                       {after, limit});
    ArrivedRecords arrived;
    arrived.lastChangeNumber = after;
    for (int r = 0; r < rows.size(); ++r) {
        arrived.records.push_back(recordAt(rows, r));
        if (!rows.null(r, 14))
            arrived.records.back().configuration = rows.bytes(r, 14);
        arrived.lastChangeNumber = rows.integer(r, 1);
    }
    // Only now that the list is complete, since addChanges keeps pointers to its elements.
    addChanges(connection, arrived.records);
    return arrived;
}

std::vector<TravellingRecord> siteHistory(PgConnection& connection, const std::string& site)
{
    // seq settles the order of records that share the same second.
    const PgRows rows = connection.run(std::string("SELECT ") + kRecordColumns +
                                           " FROM history_record WHERE site_key = $1 ORDER BY time_utc DESC, seq DESC",
                                       {siteKey(site)});
    std::vector<TravellingRecord> records;
    for (int r = 0; r < rows.size(); ++r)
        records.push_back(recordAt(rows, r));
    return records;
}

} // namespace kvt

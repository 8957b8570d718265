/*
 * Keeps transfer records in an SQLite file and reads them back. Construction opens the file,
 * making a missing one and setting a damaged one aside, with what happened noted in opening_.
 * append stores the facts, the configuration and the lines that tell it from the site's previous
 * configuration in one transaction. The queries that return whole records share kRecordColumns,
 * whose column order recordAt relies on. Ids, not times, decide which record is newer.
 */
#include "history/HistoryDatabase.h"

#include "database/FileIdentity.h"
#include "history/DamagedHistoryFile.h"
#include "history/HistoryError.h"
#include "history/HistoryIntegrity.h"
#include "history/HistoryRows.h"
#include "history/HistorySchema.h"
#include "history/NewHistoryFile.h"

#include <string_view>

namespace kvt {
namespace {

// recordAt reads these columns by number, from 0 for the id to 14 for the first-configuration
// flag, so a change here needs the same change there. If a site has records 3, 5 and 8 and only 5
// and 8 kept a configuration, the flag is true for 5 alone. The closing space lets callers append
// WHERE or ORDER BY.
constexpr std::string_view kRecordColumns =
    "SELECT r.id, r.time_utc, r.operator, r.kind, r.site, r.location, r.panel_version,"
    " r.check1, r.check2, r.check3, r.check4, r.check5, r.change_count,"
    " EXISTS (SELECT 1 FROM configuration c WHERE c.record_id = r.id),"
    // The site's first configuration: no earlier record of the site kept one to compare it with.
    " EXISTS (SELECT 1 FROM configuration c WHERE c.record_id = r.id)"
    "   AND NOT EXISTS (SELECT 1 FROM transfer_record e JOIN configuration c ON c.record_id = e.id"
    "                   WHERE e.site = r.site AND e.id < r.id)"
    " FROM transfer_record r ";

constexpr std::filesystem::perms kAnyWrite =
    std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;

// A file marked read-only is left unwritten even where the process could write it anyway.
SqliteConnection::Access accessFor(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!ec && std::filesystem::exists(status) && (status.permissions() & kAnyWrite) == std::filesystem::perms::none)
        return SqliteConnection::Access::ReadOnly;
    // A missing file, or one whose status cannot be read, also counts as writable; openOrStartAnew
    // relies on this to create a missing file.
    return SqliteConnection::Access::ReadWrite;
}

SqliteConnection openChecked(const std::filesystem::path& file)
{
    SqliteConnection connection(file, accessFor(file), HistoryDatabase::kBusyWait);
    // SQLite sets foreign key enforcement for each connection, not in the file, so it has to be
    // switched on at every opening.
    connection.execute("PRAGMA foreign_keys = ON");
    // The check stands before the log mode and the schema update, so that a file which fails it is
    // not altered by them.
    checkHeaderAndSchema(connection);
    useWriteAheadLog(connection);
    // With the write-ahead log, NORMAL never leaves the file damaged and keeps every record past
    // a crash of the program; only a power cut may take the last few. FULL would wait for the disk
    // at every record, several times the 5 ms a record may take.
    connection.execute("PRAGMA synchronous = NORMAL");
    bringHistorySchemaUpToDate(connection);
    return connection;
}

// A missing file is made whole first. Another program may set the file aside or make it anew
// between our steps: each step is then taken again, a bounded number of times.
SqliteConnection openOrStartAnew(const std::filesystem::path& file, HistoryOpening& opening, HistoryTime now)
{
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        if (accessFor(file) == SqliteConnection::Access::ReadWrite)
            makeHistoryFileWhenMissing(file, HistoryDatabase::kBusyWait);
        // The identity is taken before opening, so that after a failure it can be compared with
        // what lies at the path then.
        const auto checked = identityOf(file);
        try {
            return openChecked(file);
        } catch (const HistoryDamaged& e) {
            if (attempt == kAttempts)
                throw;
            opening.damage = e.what();
            // Only the file that was found damaged is moved. If another program has put a
            // different one in its place, that one stays and the next attempt opens it. The damage
            // text remains in opening even if a later attempt succeeds.
            if (identityOf(file) == checked)
                opening.damagedKeptAs = setAsideDamagedHistory(file, now);
        } catch (const HistoryError&) {
            // Another attempt makes sense only if the file has vanished, since the next round can
            // make it anew. An error with the file still there goes straight to the caller, as
            // does the third failure.
            if (identityOf(file) || attempt == kAttempts)
                throw;
        }
    }
}

HistoryRecord recordAt(const SqliteStatement& row)
{
    HistoryRecord record;
    record.id = row.integer(0);
    HistoryFacts& facts = record.facts;
    facts.time = HistoryTime(std::chrono::seconds(row.integer(1)));
    facts.operatorName = row.text(2);
    const auto kind = transferKindNamed(row.text(3));
    if (!kind)
        throw HistoryDamaged("record " + std::to_string(record.id) + " has an unknown kind " + row.text(3));
    facts.kind = *kind;
    facts.site = row.text(4);
    facts.location = row.text(5);
    facts.panelVersion = static_cast<uint16_t>(row.integer(6));
    // The five check values sit in columns 7 to 11: b = 0 reads column 7 and b = 4 column 11.
    for (size_t b = 0; b < facts.panelChecks.size(); ++b)
        facts.panelChecks[b] = static_cast<uint16_t>(row.integer(7 + static_cast<int>(b)));
    record.changeCount = row.integer(12);
    record.hasConfiguration = row.integer(13) != 0;
    record.firstOfSite = row.integer(14) != 0;
    return record;
}

std::vector<HistoryRecord> recordsOf(SqliteStatement& query)
{
    std::vector<HistoryRecord> records;
    while (query.step())
        records.push_back(recordAt(query));
    return records;
}

} // namespace

// opening_ must be declared before connection_ in the class: members are initialised in that
// order, and openOrStartAnew writes to opening_ while connection_ is being made.
HistoryDatabase::HistoryDatabase(const std::filesystem::path& file, HistoryTime now)
    : file_(file), connection_(openOrStartAnew(file, opening_, now))
{
}

std::vector<std::string> HistoryDatabase::integrityProblems() { return fullIntegrityCheck(connection_); }

int64_t HistoryDatabase::append(const NewHistoryRecord& record, const ChangeFinder& changesSince)
{
    SqliteTransaction transaction(connection_);
    std::vector<std::string> lines;
    // The previous configuration is looked up before the insert, which would otherwise make the
    // new record its own predecessor. A record without a configuration, or the first one of a
    // site, gets no change lines.
    if (record.configuration)
        if (const auto previous = newestConfiguration(record.facts.site))
            lines = changesSince(*previous);
    const int64_t id = insertRecordRows(connection_, std::nullopt, record.facts, record.configuration, lines);
    transaction.commit();
    return id;
}

// The join passes over records without a configuration: if record 6 kept none, the one of record 5
// is returned.
std::optional<std::vector<uint8_t>> HistoryDatabase::newestConfiguration(const std::string& site) const
{
    SqliteStatement query =
        connection_.prepare("SELECT c.exchange_bytes FROM transfer_record r JOIN configuration c ON c.record_id = r.id"
                            " WHERE r.site = ?1 ORDER BY r.id DESC LIMIT 1");
    query.bind(1, site);
    if (!query.step())
        return std::nullopt;
    return query.blob(0);
}

std::vector<HistoryRecord> HistoryDatabase::list() const
{
    SqliteStatement query = connection_.prepare(std::string(kRecordColumns) + "ORDER BY r.id DESC");
    return recordsOf(query);
}

std::vector<HistoryRecord> HistoryDatabase::list(const std::string& site) const
{
    SqliteStatement query = connection_.prepare(std::string(kRecordColumns) + "WHERE r.site = ?1 ORDER BY r.id DESC");
    query.bind(1, site);
    return recordsOf(query);
}

std::optional<HistoryRecord> HistoryDatabase::find(int64_t id) const
{
    SqliteStatement query = connection_.prepare(std::string(kRecordColumns) + "WHERE r.id = ?1");
    query.bind(1, id);
    if (!query.step())
        return std::nullopt;
    return recordAt(query);
}

// The result is empty both for a record without change lines and for an id that does not exist;
// find tells the two apart.
std::vector<std::string> HistoryDatabase::changes(int64_t id) const
{
    SqliteStatement query =
        connection_.prepare("SELECT line FROM changed_field WHERE record_id = ?1 ORDER BY position");
    query.bind(1, id);
    std::vector<std::string> lines;
    while (query.step())
        lines.push_back(query.text(0));
    return lines;
}

// Returns nothing for an unknown id as well as for a record that kept no configuration.
std::optional<std::vector<uint8_t>> HistoryDatabase::configuration(int64_t id) const
{
    SqliteStatement query = connection_.prepare("SELECT exchange_bytes FROM configuration WHERE record_id = ?1");
    query.bind(1, id);
    if (!query.step())
        return std::nullopt;
    return query.blob(0);
}

} // namespace kvt

/*
 * Stores changed sites on the server by comparing version numbers, and reads them back by change
 * number or by name. An upload derives an id for the change, opens a transaction, takes the
 * company's lock and only then looks at what is stored; it ends as already stored, as a new or
 * next version, or as a conflict. A stored change goes to both site and site_version under the
 * same id, which is how a repeated sending is found. The two readers share one column list and one
 * row decoder, which must stay in step.
 */
#include "company/CompanySites.h"

#include "company/CompanyHistory.h"
#include "company/CompanySchema.h"
#include "company/ConfigurationDifferences.h"
#include "company/ContentDigest.h"
#include "company/SyncState.h"

namespace kvt {
namespace {

// siteAt reads these by position, 0 to 6, and sitesChangedSince appends the configuration as
// column 7, so a column added here shifts both. The server formats the time in UTC, whatever the
// session's time zone.
constexpr const char* kSiteColumns = "name, location, phone, version, changed_by, to_char(changed_at AT TIME ZONE "
                                     "'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"'),"
                                     " changed_seq";

CompanySite siteAt(const PgRows& rows, int row)
{
    CompanySite site;
    site.name = rows.text(row, 0);
    site.location = rows.text(row, 1);
    site.phone = rows.text(row, 2);
    site.version = rows.integer(row, 3);
    site.changedBy = rows.text(row, 4);
    site.changedAt = rows.text(row, 5);
    site.changeNumber = rows.integer(row, 6);
    return site;
}

// Runs in the caller's transaction, so the version row and the site row become visible together.
// The change_uid stored here is what uploadSite looks up first.
void storeVersion(PgConnection& connection, const LocalSite& site, int64_t version, const std::string& uid,
                  const std::string& operatorName)
{
    connection.run("INSERT INTO site_version (name_key, version, configuration, change_uid, changed_by)"
                   " VALUES ($1, $2, $3, $4, $5)",
                   {siteKey(site.name()), version, PgValue::bytes(site.configuration), uid, operatorName});
}

// The change kept whole beside the current version, with what it would have changed.
void keepConflict(PgConnection& connection, const LocalSite& site, const std::vector<uint8_t>& current,
                  const std::string& uid, const std::string& operatorName, HistoryTime now)
{
    TravellingRecord record;
    // The record takes the change's own id, so the same conflicting change sent twice does not
    // become two different records.
    record.uid = uid;
    record.conflict = true;
    record.facts.time = now;
    record.facts.operatorName = operatorName;
    record.facts.kind = TransferKind::Update;
    record.facts.site = site.name();
    record.facts.location = site.location;
    record.configuration = site.configuration;
    // Compared from the server's version to the refused one, so the lines read as what the change
    // would have done.
    record.changes = configurationDifferences(current, site.configuration);
    storeHistoryRecord(connection, record);
}

} // namespace

std::string siteChangeUid(const LocalSite& site, int64_t baseVersion)
{
    // The base version is part of the id: the same content sent on base 1 and again on base 3 is
    // two changes, while a repeat on the same base is one.
    return ContentDigest()
        .add(siteKey(site.name()))
        .separator()
        .add(std::to_string(baseVersion))
        .separator()
        .add(site.configuration)
        .hex();
}

SiteUpload uploadSite(PgConnection& connection, const LocalSite& site, int64_t baseVersion,
                      const std::string& operatorName, HistoryTime now)
{
    const std::string uid = siteChangeUid(site, baseVersion);
    const std::string key = siteKey(site.name());
    PgTransaction transaction(connection);
    // Taken before the reads below, so no other upload can move the version between its comparison
    // with baseVersion and the commit.
    lockCompanyChanges(connection);
    SiteUpload upload;
    // Asked before the versions are compared. Suppose a change on base 3 was stored as version 4,
    // its answer was lost, and another computer then made version 5: the repeat is found here as
    // version 4 instead of being taken for a conflict.
    if (const PgRows done = connection.run("SELECT version FROM site_version WHERE change_uid = $1", {uid});
        !done.empty()) {
        upload.outcome = SiteUpload::Outcome::AlreadyStored;
        upload.version = done.integer(0, 0);
        // Nothing was written, so the transaction may end in the destructor's rollback.
        return upload;
    }
    const PgRows current = connection.run("SELECT version, configuration FROM site WHERE name_key = $1", {key});
    if (current.empty()) {
        // A site the server does not have starts at 1, whatever baseVersion says.
        upload.version = 1;
        connection.run(
            "INSERT INTO site (name_key, name, location, phone, configuration, version, change_uid,"
            " changed_by, changed_seq) VALUES ($1, $2, $3, $4, $5, 1, $6, $7, nextval('change_seq'))",
            {key, site.name(), site.location, site.phone, PgValue::bytes(site.configuration), uid, operatorName});
    } else if (current.bytes(0, 1) == site.configuration) {
        // The same content reached the server by another change. No version is made; the caller
        // gets the current number to use as its new base.
        upload.outcome = SiteUpload::Outcome::AlreadyStored;
        upload.version = current.integer(0, 0);
        return upload;
    } else if (current.integer(0, 0) == baseVersion) {
        // Base 3 with current version 3 gives version 4. The row also takes a new change number,
        // which puts it before every reader of sitesChangedSince again.
        upload.version = baseVersion + 1;
        connection.run("UPDATE site SET name = $2, location = $3, phone = $4, configuration = $5, version = $6,"
                       " change_uid = $7, changed_by = $8, changed_at = now(), changed_seq = nextval('change_seq')"
                       " WHERE name_key = $1",
                       {key, site.name(), site.location, site.phone, PgValue::bytes(site.configuration), upload.version,
                        uid, operatorName});
    } else {
        // For example base 3 while the server is at 5 with other content. The site row stays
        // untouched, and the caller gets version 5's bytes to replace its file with.
        upload.outcome = SiteUpload::Outcome::Conflict;
        upload.version = current.integer(0, 0);
        upload.conflictUid = uid;
        upload.current = current.bytes(0, 1);
        keepConflict(connection, site, upload.current, uid, operatorName, now);
        // Without this commit the conflict record just stored would be rolled back on return.
        transaction.commit();
        return upload;
    }
    // Only the inserting and updating branches arrive here.
    storeVersion(connection, site, upload.version, uid, operatorName);
    transaction.commit();
    return upload;
}

std::vector<CompanySite> sitesChangedSince(PgConnection& connection, int64_t changeNumber, int limit)
{
    // Strictly above and in ascending order, so the last row's change number is the next call's
    // starting point. A site changed several times comes once, at its latest number.
    const PgRows rows = connection.run(std::string("SELECT ") + kSiteColumns +
                                           ", configuration FROM site WHERE changed_seq > $1 ORDER BY changed_seq"
                                           " LIMIT $2",
                                       {changeNumber, limit});
    std::vector<CompanySite> sites;
    for (int r = 0; r < rows.size(); ++r) {
        sites.push_back(siteAt(rows, r));
        sites.back().configuration = rows.bytes(r, 7);
    }
    return sites;
}

std::vector<CompanySite> sitesByPrefix(PgConnection& connection, const std::string& prefix)
{
    // The prefix is a value, and its own wildcards are escaped so that they match themselves.
    std::string pattern;
    // The prefix goes through siteKey because it is matched against name_key. A key of 5%_a
    // becomes 5\%\_a, the backslash being LIKE's default escape; an empty key matches every site.
    for (const char c : siteKey(prefix)) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    const PgRows rows = connection.run(std::string("SELECT ") + kSiteColumns +
                                           " FROM site WHERE name_key LIKE $1 || '%' ORDER BY name_key",
                                       {pattern});
    std::vector<CompanySite> sites;
    for (int r = 0; r < rows.size(); ++r)
        sites.push_back(siteAt(rows, r));
    return sites;
}

} // namespace kvt

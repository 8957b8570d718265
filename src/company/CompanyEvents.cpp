/*
 * Stores event files on the server and skips those it already has. Each file gets a uid, one query
 * finds the uids already present, and the rest are inserted in one transaction under the company
 * lock.
 */
#include "company/CompanyEvents.h"

#include "company/CompanySchema.h"
#include "company/ContentDigest.h"
#include "company/PgArray.h"
#include "company/SyncState.h"

#include <set>

namespace kvt {
namespace {

// The separator keeps the two parts distinct: site "A" with bytes "BC" and site "AB" with bytes
// "C" would otherwise give the same digest.
std::string eventFileUid(const EventFileToSend& file)
{
    return ContentDigest().add(siteKey(file.site)).separator().add(file.bytes).hex();
}

} // namespace

size_t sendEventFiles(PgConnection& connection, const std::vector<EventFileToSend>& files,
                      const std::string& operatorName, HistoryTime now)
{
    if (files.empty())
        return 0;
    std::vector<std::string> uids;
    for (const EventFileToSend& file : files)
        uids.push_back(eventFileUid(file));
    // Only the ones the server lacks travel.
    std::set<std::string> present;
    // Runs before the lock is taken, so it only saves traffic; ON CONFLICT below settles what is
    // really new.
    const PgRows known = connection.run("SELECT uid FROM event_file WHERE uid = ANY ($1::text[])", {pgTextArray(uids)});
    for (int r = 0; r < known.size(); ++r)
        present.insert(known.text(r, 0));

    PgTransaction transaction(connection);
    lockCompanyChanges(connection);
    size_t stored = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        if (present.count(uids[i]))
            continue;
        const PgRows added = connection.run(
            "INSERT INTO event_file (uid, site, site_key, time_utc, operator, bytes) VALUES ($1, $2, $3, $4, $5, $6)"
            " ON CONFLICT (uid) DO NOTHING RETURNING uid",
            {uids[i], files[i].site, siteKey(files[i].site), int64_t{now.time_since_epoch().count()}, operatorName,
             PgValue::bytes(files[i].bytes)});
        // RETURNING yields no row on a conflict, so a file listed twice counts once.
        stored += added.empty() ? 0 : 1;
    }
    transaction.commit();
    return stored;
}

} // namespace kvt

#pragma once
// The company's sites on the server: the current configuration of each, with a version that
// every change raises by one. A change names the version it was based on; when the server's
// version has moved on meanwhile, the change is a conflict: the current version stays, and the
// change is kept whole as a history record marked as a conflict, with its field differences
// against the current version. A change is named by a digest of (site, base version, content),
// so sending it again after an interruption is recognised and stored once.

#include "company/LocalSites.h"
#include "company/PgConnection.h"
#include "history/HistoryRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kvt {

struct CompanySite {
    std::string name;
    std::string location;
    std::string phone;
    std::vector<uint8_t> configuration;
    int64_t version = 0;
    std::string changedBy;
    std::string changedAt; // as the server writes it (ISO 8601, UTC)
    int64_t changeNumber = 0;
};

struct SiteUpload {
    // AlreadyStored: an earlier sending of the change arrived, or the current version already
    // has the same content.
    enum class Outcome { Stored, AlreadyStored, Conflict };
    Outcome outcome = Outcome::Stored;
    int64_t version = 0;          // the site's version that now holds the change, or the current one
    std::string conflictUid;      // the history record that keeps a conflicting change
    std::vector<uint8_t> current; // with a conflict: the current version's configuration
};

// The id of the change of `site` based on `baseVersion`.
std::string siteChangeUid(const LocalSite& site, int64_t baseVersion);

// One transaction under the company's lock.
SiteUpload uploadSite(PgConnection& connection, const LocalSite& site, int64_t baseVersion,
                      const std::string& operatorName, HistoryTime now);

// At most `limit` sites whose change number is above `changeNumber`, in the order of their changes.
std::vector<CompanySite> sitesChangedSince(PgConnection& connection, int64_t changeNumber, int limit);

// Names, versions and locations of the sites whose name begins with `prefix` (any letter case),
// by name; configurations are left out.
std::vector<CompanySite> sitesByPrefix(PgConnection& connection, const std::string& prefix);

} // namespace kvt

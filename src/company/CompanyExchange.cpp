/*
 * Offers the company database as plain results and holds the helpers that present them. The two
 * functions that take a connection string check it, open their own connection, do the work and
 * turn a std::exception into text, so a result holds either a value or a failure. The others
 * format the sync report, collect event files from the customer database and match reservations by
 * name.
 */
#include "company/CompanyExchange.h"

#include "company/CompanyConnInfo.h"
#include "company/CompanyError.h"
#include "company/SyncState.h"
#include "history/SiteHistory.h"
#include "util/Latin1.h"

#include <algorithm>

namespace kvt {
namespace {

constexpr const char* kEventsFolder = "Events";

// Site and login names match as the server keys sites: without regard to ASCII letter case.
bool sameName(std::string_view a, std::string_view b) { return siteKey(std::string(a)) == siteKey(std::string(b)); }

} // namespace

// The pointer form of dynamic_cast gives null for other exceptions instead of throwing, so those
// fall through to their plain text.
std::string companyFailureText(const std::exception& e)
{
    const auto* company = dynamic_cast<const CompanyError*>(&e);
    if (company && company->kind() == CompanyError::Kind::Unreachable)
        return std::string("company database not reachable: ") + e.what() + "; working offline";
    return e.what();
}

SyncResult synchroniseWithCompany(const std::string& conninfo, const SyncRequest& request)
{
    try {
        // Comes first, so that a string holding a password is refused before a connection is
        // tried.
        checkCompanyConnInfo(conninfo);
        // Opened before the local history, so an unreachable server ends the attempt before that
        // is touched.
        PgConnection connection(conninfo);
        SiteHistory history(request.dataFolder);
        return {synchronise(connection, history.database(request.now), request), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, companyFailureText(e)};
    }
}

ReservationsResult fetchReservations(const std::string& conninfo, HistoryTime now)
{
    try {
        checkCompanyConnInfo(conninfo);
        PgConnection connection(conninfo);
        return {currentReservations(connection, now), {}};
    } catch (const std::exception& e) {
        return {std::nullopt, companyFailureText(e)};
    }
}

std::vector<std::string> syncReportLines(const SyncReport& report)
{
    // This line is there even when all counts are zero, and syncMessage relies on it when it takes
    // the front of the list.
    std::vector<std::string> lines{
        "up: " + std::to_string(report.recordsUp) + " records, " + std::to_string(report.sitesUp) +
        " sites; down: " + std::to_string(report.sitesDown) + " sites, " + std::to_string(report.recordsDown) +
        " records; conflicts: " + std::to_string(report.conflicts.size())};
    for (const SyncConflict& c : report.conflicts)
        lines.push_back("conflict " + c.site + ": kept " + std::to_string(c.keptVersion) + ", other kept as " +
                        std::to_string(c.otherRecord));
    return lines;
}

SyncMessage syncMessage(const SyncReport& report)
{
    const std::vector<std::string> lines = syncReportLines(report);
    SyncMessage message{lines.front(), {}};
    for (size_t i = 1; i < lines.size(); ++i)
        message.details += lines[i] + "\n";
    for (const std::string& note : report.notes)
        message.details += note + "\n";
    return message;
}

// Moves the database's current directory and doesn't put it back: it ends on the Events folder, or
// on the root when there is none.
std::vector<EventFileToSend> eventFilesInDatabase(CustomerDatabase& database)
{
    std::vector<EventFileToSend> files;
    database.refresh();
    database.setCurrentDirectory(CustomerDatabase::kRootPath);
    if (!database.has(kEventsFolder))
        return files;
    database.setCurrentDirectory(std::string(CustomerDatabase::kRootPath) + kEventsFolder);
    const TMultiNode* folder = database.container().rootDir().Current();
    for (std::size_t i = 0; folder && i < folder->childCount(); ++i) {
        // The stored Latin-1 name goes unchanged to openFile; only the copy used as the site name
        // becomes UTF-8.
        const TMultiNode& child = folder->child(i);
        if (!child.isFolder())
            files.push_back({latin1ToUtf8(child.name()), database.openFile(child.name())});
    }
    return files;
}

// The result points into the caller's vector, so it holds only as long as that vector lives and
// isn't changed.
const Reservation* reservationOf(const std::vector<Reservation>& reservations, std::string_view site)
{
    const auto found = std::find_if(reservations.begin(), reservations.end(),
                                    [site](const Reservation& r) { return sameName(r.site, site); });
    return found == reservations.end() ? nullptr : &*found;
}

// Null means that nobody holds the site, so what reservationOf returns can be passed straight in.
bool reservedByAnother(const Reservation* reservation, std::string_view operatorName)
{
    return reservation != nullptr && !sameName(reservation->operatorName, operatorName);
}

} // namespace kvt

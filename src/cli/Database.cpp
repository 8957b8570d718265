/*
 * Resolves the database path, opens or creates the file, and gives a new database its first
 * entries before the caller sees it. Notices go to the error stream and let the command go on,
 * while exceptions become CommandErrors that start with the path.
 */
#include "cli/Database.h"

#include "database/CustomerDatabaseOpener.h"
#include "database/NewSite.h"
#include "logins/LoginTableStore.h"
#include "platform/SystemLocalClock.h"
#include "util/VersionInformation.h"

#include <exception>

namespace kvt::cli {

std::filesystem::path databasePath(const Arguments& args, const Context& context)
{
    if (const auto named = args.option(kDbOption))
        return *named;
    return context.dataFolder / CustomerDatabase::kFileName;
}

std::unique_ptr<CustomerDatabase> openDatabase(const Arguments& args, Context& context, DatabaseLocking locking)
{
    const std::filesystem::path path = databasePath(args, context);
    try {
        // A bare file name such as kvt16i.cf has no parent folder to create.
        if (!path.parent_path().empty())
            std::filesystem::create_directories(path.parent_path());
        OpenedCustomerDatabase opened = openCustomerDatabase(path, localOleClock(), localTimeStamp(), locking);
        if (const std::string report = opened.opening.report(path); !report.empty())
            context.err << "kvt16: " << report << "\n";
        const DatabaseOpenOutcome outcome = opened.opening.outcome;
        // A database started anew gets the same first entries as a created one. Other outcomes
        // skip the block, so logins and defaults already there are not set up a second time.
        if (outcome == DatabaseOpenOutcome::Created || outcome == DatabaseOpenOutcome::StartedAnew) {
            // As the desktop program's first start: "default", then "preferences".
            SiteDetails site;
            PanelDefinition panel;
            runNewSiteSteps(*opened.database, site, panel);
            loadLoginTable(*opened.database, programVersionInformation(), context.defaultLogin);
            reportBackupProblem(*opened.database, context);
        }
        // The move is needed: a member of a local object is not moved implicitly on return, and a
        // unique_ptr cannot be copied.
        return std::move(opened.database);
    } catch (const std::exception& e) {
        throw CommandError(path.string() + ": " + e.what());
    }
}

} // namespace kvt::cli

namespace kvt::cli {

void reportBackupProblem(const CustomerDatabase& database, Context& context)
{
    if (const std::string report = backupProblemReport(database); !report.empty())
        context.err << "kvt16: " << report << "\n";
}

} // namespace kvt::cli

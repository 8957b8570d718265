#include "cli/Database.h"

#include "database/CustomerDatabaseOpener.h"
#include "database/NewSite.h"
#include "logins/LoginTableStore.h"
#include "logins/VersionInformation.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>

namespace kvt::cli {
namespace {

// Days from the OLE Automation epoch (30 December 1899) to the Unix epoch.
constexpr double kOleDaysToUnixEpoch = 25569.0;
constexpr double kSecondsPerDay = 86400.0;

std::tm localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

} // namespace

std::filesystem::path databasePath(const Arguments& args, const Context& context)
{
    if (const auto named = args.option(kDbOption))
        return *named;
    return context.dataFolder / CustomerDatabase::kFileName;
}

OleDateSource localOleClock()
{
    return [] {
        const auto now = std::chrono::system_clock::now();
        const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        ::localtime_r(&seconds, &local);
        // The wall-clock reading, not UTC: OLE dates hold local time.
        const double localSeconds = static_cast<double>(seconds) + static_cast<double>(local.tm_gmtoff);
        return kOleDaysToUnixEpoch + localSeconds / kSecondsPerDay;
    };
}

std::string localTimeStamp()
{
    const std::tm local = localNow();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::unique_ptr<CustomerDatabase> openDatabase(const Arguments& args, Context& context, DatabaseLocking locking)
{
    const std::filesystem::path path = databasePath(args, context);
    try {
        if (!path.parent_path().empty())
            std::filesystem::create_directories(path.parent_path());
        OpenedCustomerDatabase opened = openCustomerDatabase(path, localOleClock(), localTimeStamp(), locking);
        if (const std::string report = opened.opening.report(path); !report.empty())
            context.err << "kvt16: " << report << "\n";
        const DatabaseOpenOutcome outcome = opened.opening.outcome;
        if (outcome == DatabaseOpenOutcome::Created || outcome == DatabaseOpenOutcome::StartedAnew) {
            // As the desktop program's first start: "default", then "preferences".
            SiteDetails site;
            PanelDefinition panel;
            runNewSiteSteps(*opened.database, site, panel);
            loadLoginTable(*opened.database, programVersionInformation(), context.defaultLogin);
            reportBackupProblem(*opened.database, context);
        }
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

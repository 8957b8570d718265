/*
 * Runs the two command groups that work on the company database: one creates or migrates its
 * schema, the other exchanges data with it. Both check the login before they connect, so a refused
 * login does not open a connection. Work on the databases is wrapped in companyCall, and the
 * outcome is reported as text or, for the exchange, as JSON.
 */
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/CompanyConnection.h"
#include "cli/Database.h"
#include "cli/GroupUsage.h"
#include "cli/HistoryText.h"
#include "cli/LoginCheck.h"
#include "company/CompanyExchange.h"
#include "company/CompanySchema.h"
#include "company/CompanySync.h"
#include "history/SiteHistory.h"
#include "util/Latin1.h"

#include <nlohmann/json.hpp>

namespace kvt::cli {
namespace {

// Adds the login options and the company option to a command's own, so both commands accept the
// same set.
Arguments::Spec companySpec(Arguments::Spec spec) { return withCompanyOption(withLoginOptions(std::move(spec))); }

int companyInit(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, companySpec({kCompanyUsage, 0, 0, {}, {}}));
    requireLogin(args, context, RightsRequirement::anyOf({Right::CreateModifyLogins}));
    const auto connection = connectToCompany(args, context);
    // Read before the migration, as afterwards the old version could no longer be reported. The
    // migration call is made even when the versions already agree.
    const int before = companyCall([&] { return companySchemaVersion(*connection); });
    companyCall([&] { bringCompanySchemaUpToDate(*connection); });
    if (before == kCompanySchemaVersion)
        context.out << "schema version " << before << ": up to date\n";
    else
        context.out << "schema version " << before << " -> " << kCompanySchemaVersion << "\n";
    return kExitOk;
}

void printReport(const SyncReport& report, bool json, std::ostream& out)
{
    if (json) {
        // Starts as an explicit array so that a run without conflicts prints [] and not null.
        nlohmann::json conflicts = nlohmann::json::array();
        for (const SyncConflict& c : report.conflicts)
            conflicts.push_back({{"site", c.site}, {"keptVersion", c.keptVersion}, {"otherRecord", c.otherRecord}});
        out << nlohmann::json{{"up",
                               {{"records", report.recordsUp},
                                {"sites", report.sitesUp},
                                {"eventFiles", report.eventFilesUp}}},
                              {"down", {{"sites", report.sitesDown}, {"records", report.recordsDown}}},
                              {"conflicts", conflicts},
                              {"notes", report.notes}}
                   .dump()
            << "\n";
        return;
    }
    for (const std::string& line : syncReportLines(report))
        out << line << "\n";
}

} // namespace

int runCompanyCommand(const std::vector<std::string>& words, Context& context)
{
    if (words.empty())
        throw UsageError("missing command", kCompanyUsage);
    if (words[0] == "--help")
        throw HelpRequested(kCompanyUsage);
    if (words[0] == "init")
        return companyInit(std::vector<std::string>(words.begin() + 1, words.end()), context);
    throw UsageError("unknown command company " + words[0], kCompanyUsage);
}

int runSyncCommand(const std::vector<std::string>& words, Context& context)
{
    if (!words.empty() && words[0] == "--help")
        throw HelpRequested(kSyncUsage);
    Arguments args(words, companySpec({kSyncUsage, 0, 0, {"--json"}, {}}));
    const auto database = openDatabase(args, context);
    // Here the login is checked against the opened customer database, so that has to be opened
    // first; init passes no database.
    requireLogin(args, context, *database,
                 RightsRequirement::anyOf({Right::ViewConfiguration, Right::ChangeConfiguration}));
    SyncRequest request{context.dataFolder, args.option(kLoginOption).value_or(""), historyNow(),
                        eventFilesInDatabase(*database)};
    const auto connection = connectToCompany(args, context);
    SiteHistory history(context.dataFolder);
    // The return type is spelled out because a lambda would otherwise deduce a plain value and
    // drop the reference. The database belongs to history, which must outlive local.
    HistoryDatabase& local = companyCall([&]() -> HistoryDatabase& { return history.database(historyNow()); });
    const SyncReport report = companyCall([&] { return synchronise(*connection, local, request); });
    // Notes go to the error stream in both modes, so with --json the output stays a single JSON
    // document.
    for (const std::string& note : report.notes)
        context.err << "kvt16: " << note << "\n";
    printReport(report, args.flag("--json"), context.out);
    // Conflicts do not stop the report. They only change the status to 3, which lets a script tell
    // them from a failure, status 1.
    return report.conflicts.empty() ? kExitOk : kExitDiffer;
}

} // namespace kvt::cli

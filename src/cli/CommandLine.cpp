/*
 * Turns the words of a command line into an exit status. The first word picks the group and the
 * remaining words go to that group's function, which does its own parsing. Failures travel as
 * exceptions up to runCommandLine, the one place here that turns them into text and a status.
 * Results that are not failures, such as kExitDiffer, come back as plain return values.
 */
#include "cli/CliError.h"
#include "cli/CommandLineHelp.h"
#include "cli/Commands.h"
#include "cli/DbCommands.h"
#include "cli/PanelCommands.h"
#include "cli/SimCommand.h"

namespace kvt::cli {
namespace {

const char* const kUsage =
    "usage: kvt16 site new|show|set|convert|diff ...\n"
    "       kvt16 image encode|decode ...\n"
    "       kvt16 events show FILE [--csv]\n"
    "       kvt16 panel info|read|write|events|clear-events|clock|monitor ...\n"
    "       kvt16 sim --link PATH ...\n"
    "       kvt16 db ls|get|put|rm|mkdir ...\n"
    "       kvt16 report SITE --pdf OUT [--sections LIST]\n"
    "       kvt16 history ls|show|get|diff ...\n"
    "       kvt16 company init ...\n"
    "       kvt16 sync [--json] ...\n"
    "       kvt16 doctor --port DEVICE|URL ...\n"
    "Every command takes --data DIR, the data folder (else $KVT16_DATA, else $XDG_DATA_HOME/kvt16i).\n"
    "Run 'kvt16 GROUP --help' for the commands of a group.";

int dispatch(const std::vector<std::string>& words, Context& context)
{
    if (words.empty())
        throw UsageError("missing command", kUsage);
    // Only a leading --help gives the full help. In "kvt16 db --help" the word is passed on in
    // rest, and the group answers it.
    if (words[0] == "--help")
        throw HelpRequested(commandLineHelp());
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (words[0] == "site")
        return runSiteCommand(rest, context);
    if (words[0] == "image")
        return runImageCommand(rest, context);
    if (words[0] == "events")
        return runEventsCommand(rest, context);
    if (words[0] == "panel")
        return runPanelCommand(rest, context);
    if (words[0] == "sim")
        return runSimCommand(rest, context);
    if (words[0] == "db")
        return runDbCommand(rest, context);
    if (words[0] == "report")
        return runReportCommand(rest, context);
    if (words[0] == "history")
        return runHistoryCommand(rest, context);
    if (words[0] == "company")
        return runCompanyCommand(rest, context);
    if (words[0] == "sync")
        return runSyncCommand(rest, context);
    if (words[0] == "doctor")
        return runDoctorCommand(rest, context);
    throw UsageError("unknown command " + words[0], kUsage);
}

} // namespace

int runCommandLine(const std::vector<std::string>& words, Context& context)
{
    try {
        return dispatch(words, context);
    } catch (const HelpRequested& help) {
        // Requested help is a success and goes to the normal output, so it can be piped. The line
        // end is added here, so the help text must not bring its own.
        context.out << help.what() << "\n";
        return kExitOk;
    } catch (const UsageError& e) {
        // e.usage() belongs to the level that threw, so the reader sees the lines of the command
        // that was misused.
        context.err << "kvt16: " << e.what() << "\n" << e.usage() << "\n";
        return kExitUsage;
    } catch (const CommandError& e) {
        context.err << "kvt16: " << e.what() << "\n";
        return kExitFailed;
    } catch (const std::exception& e) {
        // Must stay the last handler: the three types above derive from std::exception too and
        // would be swallowed here, losing their own statuses.
        context.err << "kvt16: " << e.what() << "\n";
        return kExitFailed;
    }
}

} // namespace kvt::cli

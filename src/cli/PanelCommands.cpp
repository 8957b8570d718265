/*
 * Carries out the panel commands. Each one parses its words against panelSpec, lets
 * preparePanelCommand check the options and the login and load the site, and then has run hold one
 * panel session. What follows run happens only on success, because run throws when the session
 * reports a failure: printing, saving files and, for read, write and clock, adding a history
 * record. The order matters: faulty options are reported before a password is asked for, and no
 * link is opened before the login has passed.
 */
#include "cli/PanelCommands.h"

#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/GroupUsage.h"
#include "cli/HistoryRecording.h"
#include "cli/LoginCheck.h"
#include "cli/PanelConnection.h"
#include "cli/SiteIo.h"
#include "database/EventFile.h"
#include "events/EventList.h"
#include "link/CertificateTrust.h"
#include "link/LinkUrl.h"
#include "monitor/LiveStateValues.h"
#include "protocol/PanelIdentity.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <initializer_list>

namespace kvt::cli {
namespace {

// Where no location is given, event files carry this title, as the desktop program's do.
const char* const kDefaultEventLocation = "16 Zone Panel Events";
// The marker file in the data folder that switches on the line trace, written beside it.
const char* const kTraceMarker = "trace";

// Builds the words a panel command accepts: its own flags and options, the connection ones shared
// by all of them and the login ones. The two zeros allow no positional words. For events, --out
// joins --port, --site, --phone, --ca, --fingerprint, --login and --db, eight options in all, with
// --modem as the one flag.
Arguments::Spec panelSpec(const std::string& usage, std::set<std::string> flags = {},
                          std::set<std::string> options = {})
{
    flags.insert("--modem");
    options.insert({"--port", "--site", "--phone", "--ca", "--fingerprint"});
    return withLoginOptions({usage, 0, 0, std::move(flags), std::move(options)});
}

// A network address in --port is checked before anything else happens, and so are the TLS options
// that go with it.
void checkNetworkOptions(const Arguments& args, PanelConnectionOptions& options)
{
    const auto ca = args.option("--ca");
    const auto fingerprint = args.option("--fingerprint");
    std::optional<LinkUrl> url;
    if (looksLikeLinkUrl(options.device)) {
        const LinkUrlParse parsed = parseLinkUrl(options.device);
        if (!parsed.url)
            throw UsageError("--port " + options.device + ": " + parsed.error, args.usage());
        url = parsed.url;
    }
    // url is empty for a serial device, so a certificate option is refused there as well as on a
    // network address without TLS.
    if ((ca || fingerprint) && !(url && url->tls))
        throw UsageError("--ca and --fingerprint go with a tls+tcp:// or tls+rfc2217:// port", args.usage());
    if (ca && fingerprint)
        throw UsageError("--ca or --fingerprint, not both", args.usage());
    if (ca)
        options.caFile = *ca;
    if (fingerprint) {
        options.fingerprint = normaliseFingerprint(*fingerprint);
        if (!options.fingerprint)
            throw UsageError("--fingerprint: 32 hexadecimal pairs (AB:CD:...) expected", args.usage());
    }
}

struct PanelCommand {
    PanelConnectionOptions options;
    LoadedSite site;
};

// Checks the words first, then the login: every panel command needs a login holding all the
// rights listed, and the operator's rights then decide, as in the desktop program, what the
// connection may do.
PanelCommand preparePanelCommand(const Arguments& args, Context& context, std::initializer_list<Right> needed)
{
    PanelCommand command;
    command.options.device = args.required("--port");
    checkNetworkOptions(args, command.options);
    // Read before the login although it is used only after it, so that a missing --site is
    // reported before the password question.
    const std::string sitePath = args.required("--site");
    command.options.modem = args.flag("--modem");
    const auto phone = args.option("--phone");
    if (phone && !command.options.modem)
        throw UsageError("--phone goes with --modem", args.usage());

    // Throws unless the login holds every right in needed. The connection gets all the rights the
    // operator holds, not just the needed ones.
    command.options.rights = OperatorRights(requireLogin(args, context, RightsRequirement::allOf(needed)).Rights);
    std::error_code ec;
    // With the error code, a marker that cannot be looked up counts as absent and leaves the trace
    // off instead of ending the command.
    if (!context.dataFolder.empty() && std::filesystem::exists(context.dataFolder / kTraceMarker, ec))
        command.options.tracePath = context.dataFolder / kLineTraceFileName;
    command.site = loadSite(sitePath, context);
    // Replaces the number in the loaded copy only; SITE itself is not written here.
    if (phone)
        command.site.details.phone = *phone;
    return command;
}

// The session changes command: after a read, command.site holds what came from the panel, which is
// why callers save or record it afterwards.
PanelSessionResult run(PanelCommand& command, Context& context, PanelSession::Operation operation, int snapshots = 1,
                       const std::function<void(const LiveState&)>& onSnapshot = {})
{
    PanelSessionResult result =
        runPanelSession(command.options, command.site, operation, snapshots, context.err, onSnapshot);
    // Turning the failure into an exception lets callers go on without testing for it, and keeps a
    // failed session from being saved or recorded.
    if (result.failure)
        throw CommandError(*result.failure);
    return result;
}

int panelInfo(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, panelSpec("usage: kvt16 panel info --port DEVICE --site SITE [--modem [--phone NUMBER]]"));
    PanelCommand command = preparePanelCommand(args, context, {Right::InitiateCommunications});
    const PanelSessionResult result = run(command, context, PanelSession::Operation::Info);
    const PanelIdentity& id = *result.identity;
    context.out << "type " << int{id.type} << "\n"
                << "version " << formatPanelVersion(id.version) << "\n"
                << "checks: " << formatBlockChecks(id.checks) << "\n"
                << "code: " << (result.codeAccepted ? "accepted" : "not accepted") << "\n"
                << "clock: " << result.panelClock.value_or("") << "\n";
    return kExitOk;
}

int panelRead(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words,
                   panelSpec("usage: kvt16 panel read --out OUT --port DEVICE --site SITE [--modem [--phone NUMBER]]",
                             {}, {"--out"}));
    const std::string out = args.required("--out");
    PanelCommand command =
        preparePanelCommand(args, context, {Right::InitiateCommunications, Right::DownloadFromPanel});
    const PanelSessionResult result = run(command, context, PanelSession::Operation::Read);
    // Saved before it is recorded: if saving throws, the history gets no entry for this read.
    saveSite(out, command.site, context);
    recordPanelTransfer(context, args, TransferKind::Read, command.site, result);
    return kExitOk;
}

int panelWrite(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words, panelSpec("usage: kvt16 panel write --port DEVICE --site SITE [--modem [--phone NUMBER]]"));
    PanelCommand command = preparePanelCommand(args, context, {Right::InitiateCommunications, Right::UploadToPanel});
    const PanelSessionResult result = run(command, context, PanelSession::Operation::Write);
    context.out << "checks: " << formatBlockChecks(result.panelChecks.value_or(BlockChecks{})) << "\n";
    // No saveSite comes before this, so what the session changes in command.site reaches the
    // history but not the SITE file.
    recordPanelTransfer(context, args, TransferKind::Write, command.site, result);
    return kExitOk;
}

int panelEvents(const std::vector<std::string>& words, Context& context)
{
    Arguments args(
        words, panelSpec("usage: kvt16 panel events --out FILE --port DEVICE --site SITE [--modem [--phone NUMBER]]",
                         {}, {"--out"}));
    const std::string out = args.required("--out");
    try {
        // Called only for its exception: a file name it rejects is reported as a usage error
        // before the login and the session, not after the events have been fetched.
        eventFileKind(out);
    } catch (const std::exception& e) {
        throw UsageError(e.what(), args.usage());
    }
    PanelCommand command = preparePanelCommand(args, context, {Right::InitiateCommunications, Right::GetEvents});
    const PanelSessionResult result = run(command, context, PanelSession::Operation::ReadEvents);
    const std::string& location = command.site.details.location;
    try {
        saveEventFile(out, location.empty() ? kDefaultEventLocation : location, result.events,
                      context.diagnosticDumps());
    } catch (const std::exception& e) {
        throw CommandError(out + ": " + e.what());
    }
    // The raw buffer is decoded here just to count the events; the file above was written from the
    // buffer itself.
    EventList list;
    list.Decode(result.events);
    context.out << "events: " << list.count() << "\n";
    return kExitOk;
}

int panelClearEvents(const std::vector<std::string>& words, Context& context)
{
    Arguments args(words,
                   panelSpec("usage: kvt16 panel clear-events --port DEVICE --site SITE [--modem [--phone NUMBER]]"));
    PanelCommand command =
        preparePanelCommand(args, context, {Right::InitiateCommunications, Right::GetEvents, Right::DeleteEvents});
    run(command, context, PanelSession::Operation::ClearEvents);
    context.out << "events cleared\n";
    return kExitOk;
}

int panelClock(const std::vector<std::string>& words, Context& context)
{
    Arguments args(
        words,
        panelSpec("usage: kvt16 panel clock --set --port DEVICE --site SITE [--modem [--phone NUMBER]]", {"--set"}));
    if (!args.flag("--set"))
        throw UsageError("--set is required", args.usage());
    PanelCommand command = preparePanelCommand(args, context, {Right::InitiateCommunications, Right::UpdatePanelClock});
    const PanelSessionResult result = run(command, context, PanelSession::Operation::SetClock);
    context.out << "clock: " << result.panelClock.value_or("") << "\n";
    recordPanelTransfer(context, args, TransferKind::Clock, command.site, result);
    return kExitOk;
}

nlohmann::json toJson(const LiveValue& value)
{
    // The JSON type follows the alternative held, so a bool, say, would become true or false and
    // not text.
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

int parseCount(const std::string& text, const std::string& usage)
{
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars takes no leading blank or plus sign and stops at the first character that does
    // not fit. So 5x fails because a character is left over, 0 and -3 fail the lower bound, and
    // empty text or a number too large for int sets error.
    if (error != std::errc() || end != text.data() + text.size() || count < 1)
        throw UsageError("--count needs a whole number of at least 1, not " + text, usage);
    return count;
}

int panelMonitor(const std::vector<std::string>& words, Context& context)
{
    Arguments args(
        words, panelSpec("usage: kvt16 panel monitor [--count N] --port DEVICE --site SITE [--modem [--phone NUMBER]]",
                         {}, {"--count"}));
    const int count = args.option("--count") ? parseCount(*args.option("--count"), args.usage()) : 1;
    PanelCommand command = preparePanelCommand(args, context, {Right::InitiateCommunications, Right::PanelMonitor});
    run(command, context, PanelSession::Operation::Monitor, count, [&context](const LiveState& state) {
        // Starting from an empty object makes a state without values print as {} and not as null.
        nlohmann::json snapshot = nlohmann::json::object();
        for (const auto& [name, value] : liveStateValues(state))
            snapshot[name] = toJson(value);
        // endl flushes, so a program reading the output gets each snapshot as it arrives, one JSON
        // object to a line.
        context.out << snapshot.dump() << std::endl;
    });
    return kExitOk;
}

} // namespace

int runPanelCommand(const std::vector<std::string>& words, Context& context)
{
    if (words.empty())
        throw UsageError("missing command", kPanelUsage);
    if (words[0] == "--help")
        throw HelpRequested(kPanelUsage);
    // words has at least one element here, so a bare command name is valid and leaves rest empty.
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    if (words[0] == "info")
        return panelInfo(rest, context);
    if (words[0] == "read")
        return panelRead(rest, context);
    if (words[0] == "write")
        return panelWrite(rest, context);
    if (words[0] == "events")
        return panelEvents(rest, context);
    if (words[0] == "clear-events")
        return panelClearEvents(rest, context);
    if (words[0] == "clock")
        return panelClock(rest, context);
    if (words[0] == "monitor")
        return panelMonitor(rest, context);
    throw UsageError("unknown command panel " + words[0], kPanelUsage);
}

} // namespace kvt::cli

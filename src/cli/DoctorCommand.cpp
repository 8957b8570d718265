/*
 * Runs the link check and prints each step as it is reported. The options and a panel definition,
 * loaded from --site or filled with defaults, go into a LinkDoctorSession, which works under a Qt
 * event loop until its finish callback runs. The exit status then follows from the recorded steps.
 */
#include "cli/Arguments.h"
#include "cli/CliError.h"
#include "cli/Commands.h"
#include "cli/CoreApplication.h"
#include "cli/GroupUsage.h"
#include "cli/SiteIo.h"
#include "platform/LinkDoctorSession.h"
#include "platform/QtSettingsStore.h"
#include "platform/SystemLocalClock.h"

#include <nlohmann/json.hpp>

#include <QEventLoop>

namespace kvt::cli {

namespace {

// Without an indent dump() writes no line breaks, so --json gives one object per line.
std::string jsonLine(const DoctorStep& step)
{
    return nlohmann::json{{"step", step.step}, {"ok", step.ok}, {"detail", step.detail}, {"advice", step.advice}}
        .dump();
}

} // namespace

int runDoctorCommand(const std::vector<std::string>& words, Context& context)
{
    if (!words.empty() && words[0] == "--help")
        throw HelpRequested(kDoctorUsage);
    Arguments args(words, {kDoctorUsage,
                           0,
                           0,
                           {"--modem", "--loopback", "--json"},
                           {"--port", "--site", "--phone", "--ca", "--fingerprint"}});
    LinkDoctorOptions options;
    options.port = args.required("--port");
    options.modem = args.flag("--modem");
    options.phone = args.option("--phone");
    if (options.phone && !options.modem)
        throw UsageError("--phone goes with --modem", args.usage());
    options.loopback = args.flag("--loopback");
    options.caFile = args.option("--ca").value_or("");
    options.fingerprint = args.option("--fingerprint");
    const bool json = args.flag("--json");

    LoadedSite site;
    if (const auto sitePath = args.option("--site")) {
        site = loadSite(*sitePath, context);
        options.site = true;
    } else {
        // The session takes a panel definition in either case, so defaults fill it when no site is
        // named.
        site.panel.SetAllDefaults(true);
    }

    // Must exist before the session and the event loop; declared first, it is also destroyed after
    // them.
    const auto application = ensureApplication();
    QtSettingsStore store; // the stored modem settings
    SystemLocalClock clock;
    LinkDoctorSession doctor(options, store, clock, site.panel, site.details);
    // Set before start so that the first step is not missed. The flush in std::endl shows each
    // line while the next step is still waiting on the link.
    doctor.run().setStepHandler(
        [&](const DoctorStep& step) { context.out << (json ? jsonLine(step) : formatDoctorLine(step)) << std::endl; });
    QEventLoop loop;
    bool finished = false;
    doctor.start([&] {
        finished = true;
        loop.quit();
    });
    // The callback may run before start returns. No loop is running for quit() to end then, and
    // exec() would wait for a second call that does not come.
    if (!finished)
        loop.exec();

    if (doctor.run().passed())
        return kExitOk;
    const auto& steps = doctor.run().steps();
    // The check stops at the first failed step, so that step is the last one recorded. With no
    // steps, or a last step that is ok, there is no failure to quote and a general message is
    // given.
    if (steps.empty() || steps.back().ok)
        throw CommandError("the link check ended without an answer from the panel");
    throw CommandError(steps.back().step + ": " + steps.back().detail);
}

} // namespace kvt::cli

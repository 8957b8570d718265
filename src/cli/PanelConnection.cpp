/*
 * Holds one panel session from opening the link to collecting its results. It sets up the ports,
 * settings and link, then the protocol on the link and the session on the protocol, and runs a Qt
 * event loop in which a tick source drives both. The session's finished handler ends the loop,
 * after which the outcome is copied into the result. The function blocks until then.
 */
#include "cli/PanelConnection.h"

#include "cli/CoreApplication.h"
#include "link/PanelLink.h"
#include "link/TextLineTrace.h"
#include "platform/NetworkSerialPort.h"
#include "platform/QtSerialPort.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtTickSource.h"
#include "platform/SystemLocalClock.h"
#include "protocol/PanelProtocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <fstream>
#include <memory>

namespace kvt::cli {

namespace {

// Before the protocol takes the link over, what the link cautions about goes out with the progress.
class CautionPrinter : public LinkObserver {
public:
    explicit CautionPrinter(std::ostream& out) : out_(out) {}
    void caution(const LinkMessage& message) override { out_ << "kvt16: " << message.text << std::endl; }

private:
    std::ostream& out_;
};

} // namespace

PanelSessionResult runPanelSession(const PanelConnectionOptions& options, LoadedSite& site,
                                   PanelSession::Operation operation, int snapshots, std::ostream& progress,
                                   const std::function<void(const LiveState&)>& onSnapshot)
{
    const auto application = ensureApplication();
    const LinkMode mode = options.modem ? LinkMode::Modem : LinkMode::Direct;
    PanelSessionResult result;

    QtSerialPort port;
    QtSettingsStore store; // the stored modem and dialler settings, and the accepted certificates
    NetworkSerialPort network;
    network.options().caFile = options.caFile;
    network.options().expectedFingerprint = options.fingerprint;
    network.options().pins = &store;
    PanelLink link(port, store);
    CautionPrinter cautions(progress);
    link.setObserver(&cautions);
    link.setNetworkPort(&network);
    link.load();
    // Must follow load, so that the device given on the command line wins over the stored one.
    link.overridePort(mode, options.device);

    std::ofstream traceFile;
    std::unique_ptr<TextLineTrace> trace;
    QElapsedTimer elapsed;
    elapsed.start();
    if (options.tracePath) {
        // Truncating means the file holds the trace of the latest run only.
        traceFile.open(*options.tracePath, std::ios::out | std::ios::trunc);
        trace = std::make_unique<TextLineTrace>(traceFile);
        link.setTrace(trace.get(), [&elapsed] { return std::chrono::milliseconds{elapsed.elapsed()}; });
    }
    // A link that does not open returns with only the failure set.
    if (auto error = link.open()) {
        result.failure = *error;
        return result;
    }

    SystemLocalClock clock;
    PanelProtocol protocol(link, site.panel, site.details, clock);
    protocol.setRights(options.rights);
    protocol.setTimeZoneRules(localTimeZoneRules());

    PanelSession session(protocol, mode, operation, snapshots);
    QEventLoop loop;
    session.setProgressHandler([&progress](const std::string& line) { progress << line << std::endl; });
    if (onSnapshot)
        session.setSnapshotHandler(onSnapshot);
    session.setFinishedHandler([&loop] { loop.quit(); });
    QtTickSource ticks([&] {
        protocol.tick();
        session.tick();
    });
    link.setTickRestart([&ticks] { return ticks.restart(); });

    // quit has no effect before exec, so the loop is entered only when begin reports a session
    // under way; otherwise nothing would end it.
    if (session.begin()) {
        ticks.start();
        loop.exec();
        ticks.stop();
    }
    // The callback refers to ticks, which is destroyed before link because it was declared later,
    // so it is removed first.
    link.setTickRestart({});
    link.close();

    result.failure = session.failure();
    result.identity = session.identity();
    result.codeAccepted = session.codeAccepted();
    result.panelClock = session.panelClock();
    result.events = session.events();
    // panelChecks stays empty when the protocol holds no identity.
    if (protocol.identity())
        result.panelChecks = protocol.identity()->checks;
    return result;
}

} // namespace kvt::cli

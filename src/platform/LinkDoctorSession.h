#pragma once
// The link doctor on this machine, for the command line and the Test Link window alike: which
// checks apply to the port (a serial device or a link URL) and the options, the machine's probes
// and ports behind them, and the 55 ms tick that drives them from the event loop.

#include "link/DoctorRun.h"
#include "link/LoopbackCheck.h"
#include "link/ModemCheck.h"
#include "platform/NetworkSerialPort.h"
#include "platform/QtSerialPort.h"
#include "platform/QtTickSource.h"
#include "protocol/LocalClock.h"
#include "protocol/PanelAnswerCheck.h"
#include "util/SettingsStore.h"

#include <QElapsedTimer>

#include <memory>
#include <optional>
#include <string>

namespace kvt {

struct LinkDoctorOptions {
    std::string port; // a device path, "COMn" or a link URL
    bool modem = false;
    std::optional<std::string> phone;
    bool loopback = false;
    bool site = false; // the site given is the one whose security code is checked
    std::string caFile;
    std::optional<std::string> fingerprint;
};

class LinkDoctorSession {
public:
    // `panel` and `details` are the site (the factory defaults when none was given); they, the
    // store and the clock must outlive the session.
    LinkDoctorSession(LinkDoctorOptions options, SettingsStore& store, const LocalClock& clock, PanelDefinition& panel,
                      SiteDetails& details);
    ~LinkDoctorSession();
    LinkDoctorSession(const LinkDoctorSession&) = delete;
    LinkDoctorSession& operator=(const LinkDoctorSession&) = delete;

    DoctorRun& run() { return run_; }
    // Starts the checks; the steps arrive through the run's step handler, the end through
    // `finished`, both from the event loop.
    void start(std::function<void()> finished);

private:
    void addSerialChecks();
    void addNetworkChecks(const LinkUrl& url);
    std::vector<DoctorStep> openNetwork(const LinkUrl& url);
    SerialPort& linkPort();
    int32_t linkBaud() const;

    LinkDoctorOptions options_;
    SettingsStore& store_;
    const LocalClock& clock_;
    SiteDetails& details_;
    QtSerialPort serial_;
    NetworkSerialPort network_;
    bool networkLink_ = false;
    QElapsedTimer elapsed_;
    std::unique_ptr<LoopbackCheck> loopback_;
    std::unique_ptr<ModemCheck> modem_;
    std::unique_ptr<PanelAnswerCheck> panel_;
    DoctorRun run_;
    QtTickSource ticks_;
};

} // namespace kvt

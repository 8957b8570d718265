#pragma once
// The link doctor's last checks: the panel answers the identify command (its type, version and
// the time to the reply) and, when a site is given, accepts its security code. It runs the
// protocol engine's own connection (the command line's panel info) and reads its results.

#include "link/DoctorRun.h"
#include "link/LineTrace.h"
#include "link/PanelLink.h"
#include "link/SerialPort.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"
#include "protocol/LocalClock.h"
#include "protocol/PanelProtocol.h"
#include "protocol/PanelSession.h"
#include "util/SettingsStore.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kvt {

// The time from the identify request to the panel's reply, as the link's frames pass: the
// protocol waits a second before its first request, which is not the panel's doing.
class IdentifyReplyTimer : public LineTrace {
public:
    void writeMasked(TraceDirection direction, std::span<const uint8_t> bytes, std::span<const ByteRange> secret,
                     std::chrono::milliseconds time) override;
    std::optional<std::chrono::milliseconds> replyTime() const { return replyTime_; }

private:
    std::optional<std::chrono::milliseconds> lastSent_;
    std::optional<std::chrono::milliseconds> replyTime_;
};

class PanelAnswerCheck {
public:
    using Milliseconds = std::function<std::chrono::milliseconds()>;

    struct Options {
        std::string device; // a device path, "COMn" or a link URL
        bool modem = false;
        bool checkCode = false; // the site's code is the one to check
    };

    // `site` and `details` hold the site whose code is offered (the factory defaults when there
    // is none); on a modem link `details.phone` is the number dialled. Everything passed in must
    // outlive the check.
    PanelAnswerCheck(SerialPort& port, SerialPort* networkPort, SettingsStore& store, const LocalClock& clock,
                     PanelDefinition& site, SiteDetails& details, Options options, Milliseconds elapsed);
    ~PanelAnswerCheck();
    PanelAnswerCheck(const PanelAnswerCheck&) = delete;
    PanelAnswerCheck& operator=(const PanelAnswerCheck&) = delete;

    void start(DoctorRun::Done done);
    void tick();
    DoctorRun::Check check();

private:
    void finished();

    SerialPort& port_;
    SerialPort* networkPort_;
    SettingsStore& store_;
    const LocalClock& clock_;
    PanelDefinition& site_;
    SiteDetails& details_;
    Options options_;
    Milliseconds elapsed_;
    std::unique_ptr<PanelLink> link_;
    std::unique_ptr<PanelProtocol> protocol_;
    std::unique_ptr<PanelSession> session_;
    IdentifyReplyTimer replyTimer_;
    DoctorRun::Done done_;
};

} // namespace kvt

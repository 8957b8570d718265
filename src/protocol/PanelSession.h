#pragma once
// One connection for one operation, as the command line runs it: connect (Start, or Dial on a
// modem link), wait for the panel to identify itself and for its clock, check the security code,
// carry out the operation, end the connection with the end-of-connection command and, on a modem
// link, wait for the modem to hang up. Progress goes out as lines of text; the result stays here.
//
// The protocol has no time-out of its own while it repeats the identify command (direct mode) or
// waits for the panel's first frame after the call (modem mode); the session allows the
// link-lost time for that, then gives up with "the panel did not answer".

#include "events/EventBufferLayout.h"
#include "link/PortSettings.h"
#include "monitor/LiveState.h"
#include "protocol/MonitorViews.h"
#include "protocol/PanelProtocol.h"
#include "protocol/ProtocolObserver.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kvt {

class PanelSession : public ProtocolObserver, public LinkObserver, private RealTimeMonitorView {
public:
    enum class Operation {
        Info,
        Read,
        Write,
        ReadEvents,
        ClearEvents,
        SetClock,
        Monitor,
    };
    using ProgressHandler = std::function<void(const std::string& line)>;
    using SnapshotHandler = std::function<void(const LiveState& state)>;
    using FinishedHandler = std::function<void()>;

    // Becomes the protocol's observer and its link observer. `snapshots` is the number of live
    // states a Monitor session takes.
    PanelSession(PanelProtocol& protocol, LinkMode mode, Operation operation, int snapshots = 1);
    ~PanelSession() override;
    PanelSession(const PanelSession&) = delete;
    PanelSession& operator=(const PanelSession&) = delete;

    void setProgressHandler(ProgressHandler handler) { progress_ = std::move(handler); }
    void setSnapshotHandler(SnapshotHandler handler) { snapshotHandler_ = std::move(handler); }
    // Called once, when the session has finished.
    void setFinishedHandler(FinishedHandler handler) { finishedHandler_ = std::move(handler); }

    // Starts the connection; false (with the failure) when it cannot start.
    bool begin();
    // After each tick of the protocol: the session's own limits.
    void tick();

    bool finished() const { return phase_ == Phase::Finished; }
    bool succeeded() const { return finished() && !failure(); }
    // Why the session failed, once it has finished.
    std::optional<std::string> failure() const;

    const std::optional<PanelIdentity>& identity() const { return identity_; }
    bool codeAccepted() const { return codeAccepted_; }
    // The panel's clock as last read, "dd/mm/yyyy hh:mm:ss".
    const std::optional<std::string>& panelClock() const { return clock_; }
    const EventBuffer& events() const { return events_; }
    int snapshotsTaken() const { return snapshotsTaken_; }

    // ProtocolObserver
    void meterChanged(int percent) override;
    void panelVersionChanged(const std::optional<std::string>& text) override;
    void message(const LinkMessage& message) override;
    void dialFinished(const DialProgress& progress) override;
    void identified(const PanelIdentity& identity) override;
    void panelClockRead(const PanelClock& clock) override;
    void readCompleted() override { operationDone(); }
    void writeCompleted() override;
    void eventsRead(const EventBuffer& buffer) override;
    void eventsCleared() override { operationDone(); }
    void protocolFault(const std::string& reason) override;
    void connectionEnded() override;

    // LinkObserver
    void statusChanged(const LinkStatus& status) override;
    void dialProgress(const DialProgress& progress) override;
    void hungUp(ModemDialogue::HangupOutcome outcome) override;

private:
    enum class Phase {
        Idle,
        Dialling,    // modem: the dialler is at work (it has limits of its own)
        Identifying, // waiting for the identify reply
        Clock,       // waiting for the clock that follows identification
        Operating,
        Ending,    // the end of the connection has been asked for
        HangingUp, // modem: the connection has ended, the modem hangs up
        Finished,
    };

    void Refresh(const LiveState& state) override;
    void ActionDone() override {}

    void startOperation();
    void operationDone();
    void fail(const std::string& reason);
    void end();
    void say(const std::string& line);
    void finish();

    PanelProtocol& protocol_;
    LinkMode mode_;
    Operation operation_;
    int snapshotsWanted_;
    ProgressHandler progress_;
    SnapshotHandler snapshotHandler_;
    FinishedHandler finishedHandler_;

    Phase phase_ = Phase::Idle;
    int32_t waited_ = 0;
    bool done_ = false;
    bool ended_ = false;
    bool hungUp_ = false;
    std::optional<std::string> failure_;
    std::optional<PanelIdentity> identity_;
    bool codeAccepted_ = false;
    std::optional<std::string> clock_;
    EventBuffer events_{};
    int snapshotsTaken_ = 0;
    int shownPercent_ = -1;
    std::string shownState_;
};

} // namespace kvt

#pragma once
// The panel protocol: a strict question-and-answer exchange driven by the program. At every tick
// of the poll timer exactly one frame goes out; the panel answers each with one frame. The
// protocol identifies the panel, checks the security code, reads and writes the memory image
// (only what differs), reads and clears the event buffer, reads and sets the clock and feeds the
// live monitors. It owns the link state (command letters, flags, transfer cursor, the panel's
// identity, clock record, event buffer, live-state record) and the three timers, counted in the
// 55 ms ticks it is given. What the main window shows comes out as state and notifications.

#include "events/EventBufferLayout.h"
#include "image/Panel06.h"
#include "link/FrameReceiver.h"
#include "link/LinkObserver.h"
#include "link/PanelLink.h"
#include "logins/OperatorRights.h"
#include "model/PanelDefinition.h"
#include "model/SiteDetails.h"
#include "monitor/ActionRecord.h"
#include "monitor/ClockRecord.h"
#include "monitor/LiveStateLayout.h"
#include "protocol/CodeAcceptance.h"
#include "protocol/ConnectionCommands.h"
#include "protocol/LocalClock.h"
#include "protocol/MonitorFeed.h"
#include "protocol/PanelIdentity.h"
#include "protocol/PanelIndicators.h"
#include "protocol/ProtocolObserver.h"
#include "protocol/ProtocolTexts.h"
#include "protocol/ProtocolTimers.h"
#include "protocol/Transfer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace kvt {

class PanelProtocol : public LinkObserver {
public:
    enum class StartResult {
        Started,
        NotAvailable,  // no open link, or Dial/Start is not enabled
        NoPhoneNumber, // modem mode: the link showed its message
        NotReady,      // modem mode: the modem cannot dial now
    };

    // The link, the site and the clock must outlive the protocol. The protocol becomes the link's
    // observer and data handler; link events are passed on to setLinkObserver's observer.
    PanelProtocol(PanelLink& link, PanelDefinition& site, SiteDetails& details, const LocalClock& clock,
                  ProtocolTexts texts = {});
    ~PanelProtocol() override;
    PanelProtocol(const PanelProtocol&) = delete;
    PanelProtocol& operator=(const PanelProtocol&) = delete;

    void setObserver(ProtocolObserver* observer)
    {
        observer_ = observer;
        indicators_.setObserver(observer);
    }
    void setLinkObserver(LinkObserver* observer) { linkObserver_ = observer; }
    // The logged-in operator: Dial and Hangup by right 0 when a link mode is set, the
    // Communications menu by right 19, and the connected rules.
    void setRights(const OperatorRights& rights);
    // Read at start-up and after each language change; the clock command sends them.
    void setTimeZoneRules(const TimeZoneRules& rules) { timeZoneRules_ = rules; }

    // ---- operator commands (false: not enabled, nothing done) ----
    StartResult start(); // Dial (modem) or Start (direct)
    void hangup();       // Hangup or Stop
    // The program closes: the link stops at once, without the end-of-connection command.
    void closeProgram();
    bool fromPanel();
    bool toPanel(); // after the operator confirmed
    bool synchClock();
    bool obtainEvents();
    bool update();

    // ---- the live windows and the event viewer ----
    // Sets NextCommand and abandons the operation in progress: `F` and `f` of the event viewer,
    // `p` of the real-time monitor, `K` and `L` of the keypad monitor, `M`.
    bool requestCommand(char letter);
    bool requestAction(const ActionRecord& record);
    bool requestKeypadStatus(uint8_t keypad);
    // The event viewer's Clear: asks the panel to clear and empties the buffer's status byte.
    bool clearPanelEvents();
    bool openRealTimeMonitor(RealTimeMonitorView& view);
    bool openKeypadMonitor(KeypadMonitorView& view);
    void closeMonitor();

    // ---- the main window's other hand-offs ----
    // New, a load from the recently-used list, an import: the acceptance is earned again.
    void configurationReplaced();
    // The Load command: the acceptance is cleared, the connected rules are not run.
    void configurationLoaded() { code_.clearAcceptance(); }
    // After the editor hub closes, after Save, an MRU load or an import.
    void dialogClosed();

    // One tick of 55 ms: the link's modem dialogue, then the poll, link-lost and idle timers.
    void tick();

    // ---- state ----
    char nextCommand() const { return next_; }
    char activeCommand() const { return active_; }
    bool connected() const { return connected_; }
    bool codeAccepted() const { return code_.accepted(); }
    bool linkStopped() const { return stopped_; }
    bool referenceValid() const { return referenceValid_; }
    uint32_t panelCode() const { return code_.panelCode(); }
    const std::optional<PanelIdentity>& identity() const { return identity_; }
    const Panel06* image() const { return image_.get(); }
    const Transfer& transfer() const { return transfer_; }
    const ProtocolTimers& timers() const { return timers_; }
    const EventBuffer& eventBuffer() const { return eventBuffer_; }
    const std::optional<ClockRecord>& clockRecord() const { return clockRecord_; }
    const std::array<uint8_t, livestate::kSize>& liveRecord() const { return monitors_.liveRecord(); }
    const ConnectionCommands& commands() const { return commands_; }
    const PanelIndicators& indicators() const { return indicators_; }

    // ---- LinkObserver: the dialler's outcome; everything is passed on ----
    void statusChanged(const LinkStatus& status) override;
    void message(const LinkMessage& message) override;
    void dialProgress(const DialProgress& progress) override;
    void hungUp(ModemDialogue::HangupOutcome outcome) override;
    // The device went away: a connection ends at once (a dial ends through its own outcome).
    void deviceLost() override;
    void caution(const LinkMessage& message) override;
    void lightsChanged(const LineLightState& state) override;

private:
    // the tick and the frames it sends
    void runTick();
    void startOperation(char letter);
    Frame frameFor(char letter);
    Frame readStep();
    Frame writeStep();
    Frame eventReadStep();
    void send(const Frame& frame);
    void onIdle();
    void tellInterruptedWrite();

    // the reply dispatcher (PanelProtocolReplies.cpp)
    void onFrame(const Frame& frame);
    void dispatch(const Frame& frame);
    void onIdentify(const Frame& frame);
    void onReadReply(const Frame& frame);
    void onWriteReply(const Frame& frame);
    void onSecurityCodeReply(const Frame& frame);
    void onClockReply(const Frame& frame);
    void readCompletion();
    void eventCompletion();
    void fault(const std::string& reason);
    void traceUnit(std::span<const uint8_t> bytes, FrameReceiver::Unit unit);

    // the connection
    void onDialConnected();
    void endConnection();
    void stopConnection();
    void evaluateConnectedRules();
    bool directMode() const { return link_.mode() == LinkMode::Direct; }
    bool allowed(char letter) const;
    bool ask(char letter);
    bool securityCodeFits();
    void commandsChanged();

    PanelLink& link_;
    PanelDefinition& site_;
    SiteDetails& details_;
    const LocalClock& clock_;
    ProtocolTexts texts_;
    ProtocolObserver* observer_ = nullptr;
    LinkObserver* linkObserver_ = nullptr;
    OperatorRights rights_;
    TimeZoneRules timeZoneRules_;
    FrameReceiver receiver_;

    char next_ = 0;
    char active_ = 0;
    bool connected_ = false;
    bool stopped_ = true; // no connection until Start or Dial
    bool referenceValid_ = false;
    bool dialling_ = false;
    uint32_t endings_ = 0; // connections ended, so a tick knows when its own handler ended one
    CodeAcceptance code_;
    std::optional<PanelIdentity> identity_;
    std::unique_ptr<Panel06> image_;
    Transfer transfer_;
    ProtocolTimers timers_;
    TickTimer noAnswer_; // from Start in direct mode to the panel's first answer
    EventBuffer eventBuffer_{};
    std::optional<ClockRecord> clockRecord_;
    MonitorFeed monitors_;

    ConnectionCommands commands_;
    PanelIndicators indicators_;
};

} // namespace kvt

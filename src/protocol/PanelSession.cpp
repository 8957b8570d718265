/*
 * Drives a single operation against the panel as a state machine fed by protocol and link
 * callbacks, with tick() supplying the time limits. The phases run from dialling or identifying
 * through the first clock reading to the operation, then to ending and, on a modem link, hanging
 * up. Nearly every callback checks or moves phase_, and waited_ counts the ticks since the last
 * phase change or sign of progress. The first failure recorded by a callback is kept, and finish()
 * is the single exit. Call begin() once, then tick() after each protocol tick.
 */
#include "protocol/PanelSession.h"

#include "link/DialProgress.h"
#include "protocol/ProtocolTimers.h"

namespace kvt {

namespace {

// How long the session waits for the panel where the protocol itself would wait for ever, and
// how long an operation may go without any progress.
constexpr int32_t kAnswerLimit = ticks::kLinkLost;
constexpr int kProgressStep = 10;

} // namespace

// Registers itself with the protocol, which must therefore outlive the session, as the destructor
// calls it again. A snapshot count below 1 is raised to 1, so a Monitor session always waits for a
// live state.
PanelSession::PanelSession(PanelProtocol& protocol, LinkMode mode, Operation operation, int snapshots)
    : protocol_(protocol), mode_(mode), operation_(operation), snapshotsWanted_(snapshots < 1 ? 1 : snapshots)
{
    protocol_.setObserver(this);
    protocol_.setLinkObserver(this);
}

PanelSession::~PanelSession()
{
    protocol_.setObserver(nullptr);
    protocol_.setLinkObserver(nullptr);
}

std::optional<std::string> PanelSession::failure() const
{
    if (failure_)
        return failure_;
    // Covers a connection that ended with no recorded reason: finished without done_ is still a
    // failure.
    if (finished() && !done_)
        return std::string("the connection to the panel ended before the operation was done");
    return std::nullopt;
}

bool PanelSession::begin()
{
    // Set before start(), so a callback made during that call finds the right phase.
    phase_ = mode_ == LinkMode::Modem ? Phase::Dialling : Phase::Identifying;
    waited_ = 0;
    switch (protocol_.start()) {
    case PanelProtocol::StartResult::Started: return true;
    case PanelProtocol::StartResult::NotAvailable: failure_ = "the link to the panel is not open"; break;
    case PanelProtocol::StartResult::NoPhoneNumber: failure_ = "there is no phone number to dial"; break;
    case PanelProtocol::StartResult::NotReady: failure_ = "the modem is not ready to dial"; break;
    }
    // Runs the finished handler before begin() returns false, so the handler must cope with a
    // session that never connected.
    finish();
    return false;
}

void PanelSession::tick()
{
    switch (phase_) {
    case Phase::Identifying:
        if (++waited_ > kAnswerLimit)
            fail("the panel did not answer");
        break;
    case Phase::Clock:
    case Phase::Operating:
        if (++waited_ > kAnswerLimit)
            fail("the panel stopped answering");
        break;
    case Phase::Ending:
    case Phase::HangingUp:
        // The protocol's own timers end the connection and the modem's the hang-up; this is a
        // last resort against a link that reports neither.
        if (++waited_ > 2 * kAnswerLimit)
            finish();
        break;
    case Phase::Idle:
    case Phase::Dialling:
    case Phase::Finished: break;
    }
}

void PanelSession::startOperation()
{
    // The phase changes first because operationDone() ignores calls made outside Operating; Info
    // completes right here.
    phase_ = Phase::Operating;
    waited_ = 0;
    bool started = true;
    switch (operation_) {
    case Operation::Info: operationDone(); return;
    case Operation::Read: started = protocol_.fromPanel(); break;
    case Operation::Write: started = protocol_.toPanel(); break;
    case Operation::ReadEvents: started = protocol_.obtainEvents(); break;
    case Operation::ClearEvents: started = protocol_.clearPanelEvents(); break;
    case Operation::SetClock: started = protocol_.synchClock(); break;
    case Operation::Monitor: started = protocol_.openRealTimeMonitor(*this); break;
    }
    if (!started)
        fail("the operation is not enabled");
}

void PanelSession::operationDone()
{
    // Drops completions that arrive before the operation starts or after the session has begun to
    // end.
    if (phase_ != Phase::Operating)
        return;
    done_ = true;
    if (operation_ == Operation::Monitor)
        protocol_.closeMonitor();
    end();
}

void PanelSession::fail(const std::string& reason)
{
    if (!failure_)
        failure_ = reason;
    end();
}

// Asks for the hang-up at most once, and not at all after the connection has ended.
void PanelSession::end()
{
    if (ended_ || phase_ == Phase::Ending || phase_ == Phase::HangingUp || phase_ == Phase::Finished)
        return;
    // Set before hangup(), so that a connectionEnded() raised inside that call is not overwritten
    // by Ending.
    phase_ = Phase::Ending;
    waited_ = 0;
    protocol_.hangup();
}

void PanelSession::finish()
{
    if (phase_ == Phase::Finished)
        return;
    // Set before the handler runs, so finished() is already true there and a nested finish() does
    // nothing.
    phase_ = Phase::Finished;
    if (finishedHandler_)
        finishedHandler_();
}

void PanelSession::say(const std::string& line)
{
    if (progress_)
        progress_(line);
}

// ---- what the protocol reports -------------------------------------------------------------------

void PanelSession::meterChanged(int percent)
{
    if (phase_ != Phase::Operating)
        return;
    waited_ = 0;
    // Integer division rounds down to a multiple of ten: 47 gives 40, so 40 to 49 print one line.
    // shownPercent_ starts at -1, which lets 0% print too.
    const int step = percent / kProgressStep * kProgressStep;
    if (step != shownPercent_) {
        shownPercent_ = step;
        say(std::to_string(step) + "%");
    }
}

void PanelSession::panelVersionChanged(const std::optional<std::string>& text)
{
    if (text)
        say(*text);
}

void PanelSession::message(const LinkMessage& message)
{
    if (!failure_)
        failure_ = message.text;
    say(message.text);
}

void PanelSession::dialFinished(const DialProgress& progress)
{
    if (progress.stage == DialStage::Connected) {
        phase_ = Phase::Identifying;
        waited_ = 0;
        return;
    }
    if (!failure_)
        failure_ = "dialling failed: " + describeDialProgress(progress);
    // Finishes directly: with no call made there is no connection to end.
    finish();
}

void PanelSession::identified(const PanelIdentity& identity)
{
    identity_ = identity;
    codeAccepted_ = protocol_.codeAccepted();
    phase_ = Phase::Clock;
    waited_ = 0;
    // Info goes on without an accepted code, as it needs only the identity and the clock.
    if (!codeAccepted_ && operation_ != Operation::Info)
        fail("the panel did not accept the security code");
}

// The first reading after identification starts the operation. For SetClock the second one
// completes it, because the protocol reads the clock back after setting it; clock_ then holds the
// panel's new time.
void PanelSession::panelClockRead(const PanelClock& clock)
{
    clock_ = formatPanelClock(clock);
    if (phase_ == Phase::Clock)
        startOperation();
    else if (operation_ == Operation::SetClock)
        operationDone();
}

void PanelSession::writeCompleted() { operationDone(); }

void PanelSession::eventsRead(const EventBuffer& buffer)
{
    events_ = buffer;
    operationDone();
}

// Only records the reason; the protocol ends the connection itself and connectionEnded() moves the
// phase.
void PanelSession::protocolFault(const std::string& reason)
{
    if (!failure_)
        failure_ = reason;
}

void PanelSession::connectionEnded()
{
    ended_ = true;
    waited_ = 0;
    // The modem may report its hang-up before or after this call. hungUp_ remembers an early
    // report, so the session does not wait for a second one.
    if (mode_ == LinkMode::Modem && !hungUp_)
        phase_ = Phase::HangingUp;
    else
        finish();
}

void PanelSession::Refresh(const LiveState& state)
{
    if (phase_ != Phase::Operating)
        return;
    waited_ = 0;
    ++snapshotsTaken_;
    // Called before the count is tested, so the last wanted snapshot is delivered too.
    if (snapshotHandler_)
        snapshotHandler_(state);
    if (snapshotsTaken_ >= snapshotsWanted_)
        operationDone();
}

// ---- what the link reports -----------------------------------------------------------------------

void PanelSession::statusChanged(const LinkStatus& status)
{
    const std::string& state = status.panel(StatusPanel::State);
    // Repeats of the same state are silent; an empty state is remembered but not printed, so the
    // same text can be printed again after it.
    if (state != shownState_) {
        shownState_ = state;
        if (!state.empty())
            say(state);
    }
}

void PanelSession::dialProgress(const DialProgress& progress) { say(describeDialProgress(progress)); }

void PanelSession::hungUp(ModemDialogue::HangupOutcome)
{
    hungUp_ = true;
    if (phase_ == Phase::HangingUp)
        finish();
}

} // namespace kvt

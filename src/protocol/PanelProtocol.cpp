// The request half of the protocol engine: the operator's commands, the ticks and the frames they
// send, and the connection's start and end. The replies are dispatched in PanelProtocolReplies.cpp.

#include "protocol/PanelProtocol.h"

#include "link/FrameLayout.h"
#include "link/FrameWriter.h"
#include "protocol/ChangeMask.h"
#include "protocol/CommandLetter.h"
#include "protocol/RequestFrames.h"
#include "protocol/SecretBytes.h"
#include "util/Placeholder.h"

namespace kvt {

using namespace command;

PanelProtocol::PanelProtocol(PanelLink& link, PanelDefinition& site, SiteDetails& details, const LocalClock& clock,
                             ProtocolTexts texts)
    : link_(link), site_(site), details_(details), clock_(clock), texts_(std::move(texts)),
      receiver_([this](const Frame& f) { onFrame(f); })
{
    receiver_.setUnitObserver(
        [this](std::span<const uint8_t> bytes, FrameReceiver::Unit unit) { traceUnit(bytes, unit); });
    link_.setObserver(this);
    link_.setDataHandler([this](std::span<const uint8_t> bytes, bool carrier) { receiver_.feed(bytes, carrier); });
}

PanelProtocol::~PanelProtocol()
{
    link_.setDataHandler({});
    link_.setObserver(nullptr);
}

void PanelProtocol::setRights(const OperatorRights& rights)
{
    rights_ = rights;
    applyLoginRules(commands_, rights_, link_.connectionCommandsAvailable());
    evaluateConnectedRules();
}

// ---- operator commands ------------------------------------------------------------------------

PanelProtocol::StartResult PanelProtocol::start()
{
    if (!link_.isOpen() || !link_.connectionCommandsAvailable() || !commands_.dial)
        return StartResult::NotAvailable;
    // A new connection starts with identification; whatever was under way is dropped with the
    // panel image it worked on.
    connected_ = false;
    referenceValid_ = false;
    stopped_ = false;
    active_ = kNoCommand;
    evaluateConnectedRules();

    if (directMode()) {
        link_.setStatusText(StatusPanel::State, texts_.connecting);
        applyConnectionStarted(commands_, false);
        next_ = kIdentify;
        timers_.poll.arm(ticks::kFirstIdentify);
        noAnswer_.arm(ticks::kNoAnswer);
        commandsChanged();
        return StartResult::Started;
    }

    if (details_.phone.empty()) // the link says so; nothing else happens
        return link_.dial(details_.phone) == PanelLink::DialStart::NoPhoneNumber ? StartResult::NoPhoneNumber
                                                                                 : StartResult::NotReady;
    timers_.disarmAll();
    switch (link_.dial(details_.phone)) {
    case PanelLink::DialStart::NoPhoneNumber: return StartResult::NoPhoneNumber;
    case PanelLink::DialStart::NotReady: return StartResult::NotReady;
    case PanelLink::DialStart::Started: break;
    }
    dialling_ = true;
    return StartResult::Started;
}

void PanelProtocol::hangup()
{
    applyHangupPressed(commands_);
    commandsChanged();
    timers_.idle.arm(ticks::kHangupIdle);
    if (connected_) {
        // The panel's answer to the end-of-connection command ends it; without one, the link-lost timer.
        timers_.linkLost.arm(ticks::kEndingLinkLost);
        next_ = kEndConnection;
    } else {
        endConnection();
    }
}

void PanelProtocol::closeProgram()
{
    stopConnection();
    // Closing the link removes all three timer triggers: no late tick may end a closed link again.
    timers_.disarmAll();
    link_.close();
}

bool PanelProtocol::fromPanel() { return ask(kReadMemory); }

bool PanelProtocol::toPanel()
{
    if (!allowed(kWriteMemory) || !securityCodeFits())
        return false;
    indicators_.press(SpeedButton::ToPanel);
    next_ = kWriteMemory;
    return true;
}

bool PanelProtocol::synchClock() { return ask(kSetClock); }

bool PanelProtocol::obtainEvents() { return ask(kReadEvents); }

// The operation starts at the next tick after the one under way.
bool PanelProtocol::ask(char letter)
{
    if (!allowed(letter))
        return false;
    next_ = letter;
    return true;
}

bool PanelProtocol::update()
{
    if (!commands_.update)
        return false;
    evaluateConnectedRules();
    if (!code_.accepted() || !securityCodeFits())
        return false;
    next_ = kSetSecurityCode;
    return true;
}

// A write ends by setting the code: one of more than eight digits could not be sent, so the
// write is refused before any byte of it goes to the panel.
bool PanelProtocol::securityCodeFits()
{
    if (code_.panelCode() <= kSecurityCodeMax)
        return true;
    if (observer_)
        observer_->message({texts_.codeTooLongCaption, texts_.codeTooLongText, MessageIcon::Exclamation, {}});
    return false;
}

// ---- the live windows and the event viewer ------------------------------------------------------

bool PanelProtocol::allowed(char letter) const
{
    return operationAllowed(commands_, rights_, connected_ && code_.accepted(), letter);
}

bool PanelProtocol::requestCommand(char letter)
{
    if (!allowed(letter))
        return false;
    next_ = letter;
    active_ = kNoCommand;
    return true;
}

bool PanelProtocol::requestAction(const ActionRecord& record)
{
    if (!allowed(kAction))
        return false;
    monitors_.setAction(record);
    return requestCommand(kAction);
}

bool PanelProtocol::requestKeypadStatus(uint8_t keypad)
{
    if (!allowed(kKeypadStatus) || !monitors_.setKeypad(keypad))
        return false;
    return requestCommand(kKeypadStatus);
}

bool PanelProtocol::clearPanelEvents()
{
    if (!requestCommand(kClearEvents))
        return false;
    eventBuffer_[eventbuf::kStatusOffset] = 0;
    return true;
}

bool PanelProtocol::openRealTimeMonitor(RealTimeMonitorView& view)
{
    if (!commands_.realTime)
        return false;
    monitors_.openRealTime(view);
    next_ = kLiveState;
    return true;
}

bool PanelProtocol::openKeypadMonitor(KeypadMonitorView& view)
{
    if (!commands_.keypadActivity)
        return false;
    monitors_.openKeypad(view);
    next_ = kKeyHistory;
    return true;
}

void PanelProtocol::closeMonitor()
{
    monitors_.close();
    next_ = kNoCommand;
    active_ = kNoCommand;
}

void PanelProtocol::configurationReplaced()
{
    code_.clearAcceptance();
    evaluateConnectedRules();
}

void PanelProtocol::dialogClosed()
{
    if (connected_ && directMode() && !stopped_)
        timers_.poll.arm(ticks::kResend);
}

// ---- ticks --------------------------------------------------------------------------------------

void PanelProtocol::tick()
{
    link_.tick();
    const bool poll = timers_.poll.countDown();
    const bool lost = timers_.linkLost.countDown();
    const bool idle = timers_.idle.countDown();
    if (noAnswer_.countDown() && !connected_ && !stopped_)
        link_.setStatusText(StatusPanel::State, fillPlaceholder(texts_.noAnswer, link_.shownPortName()));
    // A timer re-armed by an earlier handler of this tick, or one whose connection has just
    // ended, does not fire any more.
    const uint32_t endings = endings_;
    if (poll)
        runTick();
    if (lost && !timers_.linkLost.armed() && endings == endings_) {
        tellInterruptedWrite();
        endConnection();
    }
    if (idle && !timers_.idle.armed() && endings == endings_)
        onIdle();
}

void PanelProtocol::onIdle()
{
    if (!connected_) {
        endConnection();
        return;
    }
    timers_.linkLost.arm(ticks::kEndingLinkLost);
    active_ = kNoCommand;
    next_ = kEndConnection;
    runTick();
}

// A write cut short by a lost line leaves the panel with part of it: the technician hears how far
// it got and how the next connection finds out where the panel stands.
void PanelProtocol::tellInterruptedWrite()
{
    if (active_ != kWriteMemory || !observer_)
        return;
    const std::string written = std::to_string(transfer_.done()) + " of " + std::to_string(transfer_.total());
    observer_->message(
        {texts_.writeInterruptedCaption, fillPlaceholder(texts_.writeInterrupted, written), MessageIcon::Warning, {}});
}

void PanelProtocol::runTick()
{
    try {
        if (active_ == kNoCommand) {
            indicators_.press(SpeedButton::None);
            if (!connected_) {
                active_ = kIdentify;
                transfer_.clear();
            } else {
                const char letter = next_;
                startOperation(letter);
                active_ = letter;
                next_ = kNoCommand;
            }
            indicators_.setMeter(0);
        }
        if (active_ != kNoCommand)
            timers_.idle.arm(code_.accepted() ? ticks::kIdleCodeAccepted : ticks::kIdle);
        send(frameFor(active_));
    } catch (const std::exception& e) {
        // A reply's lengths, or a clock record the time-zone rules cannot make.
        fault(e.what());
        return;
    }
    if (directMode() && !stopped_)
        timers_.poll.arm(ticks::kResend); // an unanswered frame goes again
}

void PanelProtocol::startOperation(char letter)
{
    const PanelIdentity& id = *identity_;
    indicators_.press(speedButtonFor(letter, rights_));
    switch (letter) {
    case kReadMemory:
        image_->Encode();
        markBlocksToRead(*image_, details_.blockChecks, id.checks);
        transfer_.start(id.imageAddress, id.imageLength, image_->working(), image_->changeMask());
        break;
    case kWriteMemory:
        image_->Encode();
        markChangesToWrite(*image_, details_.blockChecks, id.checks, referenceValid_);
        transfer_.start(id.imageAddress, id.imageLength, image_->working(), image_->changeMask());
        break;
    case kReadEvents: transfer_.start(id.eventAddress, static_cast<uint16_t>(eventBuffer_.size()), eventBuffer_); break;
    default: transfer_.clear(); break;
    }
}

Frame PanelProtocol::frameFor(char letter)
{
    switch (letter) {
    case kNoCommand: return plainRequest(kIdlePoll);
    case kReadMemory: return readStep();
    case kWriteMemory: return writeStep();
    case kReadEvents: return eventReadStep();
    case kSetSecurityCode: return securityCodeRequest(code_.panelCode());
    case kSetClock: return clockRequest(buildClockRecord(clock_.now(), timeZoneRules_));
    case kAction: return actionRequest(monitors_.action());
    case kKeypadStatus: return keypadStatusRequest(monitors_.keypad());
    default: return plainRequest(letter);
    }
}

Frame PanelProtocol::readStep()
{
    transfer_.skipUnmarked();
    if (transfer_.complete()) {
        indicators_.setMeter(100);
        readCompletion();
        active_ = kNoCommand;
        return plainRequest(kIdlePoll);
    }
    // The bytes after the first one to read are asked for even where their mask is 0.
    const uint8_t count = transfer_.nextCount(frame::kMaxData);
    transfer_.requested(count);
    return readRequest(transfer_.address(), count);
}

Frame PanelProtocol::writeStep()
{
    transfer_.skipUnmarked();
    if (transfer_.complete()) {
        // The security code follows at every tick until the panel answers it.
        indicators_.setMeter(100);
        referenceValid_ = true;
        image_->reference() = image_->working();
        return securityCodeRequest(code_.panelCode());
    }
    const uint8_t count = transfer_.nextCount(frame::kMaxWriteData);
    transfer_.requested(count);
    return writeRequest(transfer_.address(), transfer_.pendingBytes(count));
}

Frame PanelProtocol::eventReadStep()
{
    const uint8_t count = transfer_.nextCount(frame::kMaxData);
    transfer_.requested(count);
    return readRequest(transfer_.address(), count);
}

void PanelProtocol::send(const Frame& frame)
{
    const std::vector<uint8_t> bytes = buildFrame(frame);
    const std::vector<ByteRange> secret = secretBytes(frame::Direction::ToPanel, frame.command, bytes.size());
    link_.send(bytes, secret);
}

// ---- the connection -----------------------------------------------------------------------------

void PanelProtocol::statusChanged(const LinkStatus& status)
{
    if (linkObserver_)
        linkObserver_->statusChanged(status);
}

void PanelProtocol::message(const LinkMessage& message)
{
    if (linkObserver_)
        linkObserver_->message(message);
}

void PanelProtocol::dialProgress(const DialProgress& progress)
{
    if (linkObserver_)
        linkObserver_->dialProgress(progress);
    if (!dialling_ || (progress.stage != DialStage::Connected && progress.stage != DialStage::Failed))
        return;
    dialling_ = false;
    if (progress.stage == DialStage::Connected)
        onDialConnected();
    if (observer_)
        observer_->dialFinished(progress);
}

void PanelProtocol::hungUp(ModemDialogue::HangupOutcome outcome)
{
    if (linkObserver_)
        linkObserver_->hungUp(outcome);
}

void PanelProtocol::caution(const LinkMessage& message)
{
    if (linkObserver_)
        linkObserver_->caution(message);
}

void PanelProtocol::lightsChanged(const LineLightState& state)
{
    if (linkObserver_)
        linkObserver_->lightsChanged(state);
}

void PanelProtocol::deviceLost()
{
    if (linkObserver_)
        linkObserver_->deviceLost();
    // Nothing more can arrive over a line that is gone; waiting for the link-lost timer would only
    // keep the operator waiting. The connection is never opened again by itself: a write started
    // afresh could write a block twice.
    if (!stopped_ && !dialling_) {
        tellInterruptedWrite();
        endConnection();
    }
}

// No timer is armed: the exchange starts with the first good frame the panel sends.
void PanelProtocol::onDialConnected()
{
    link_.setStatusText(StatusPanel::State, texts_.onLine);
    applyConnectionStarted(commands_, true);
    next_ = kIdentify;
    commandsChanged();
}

// The first half of ending a connection, which closing the program does too.
void PanelProtocol::stopConnection()
{
    active_ = kNoCommand;
    if (link_.mode() != LinkMode::None)
        timers_.poll.disarm();
    noAnswer_.disarm();
    connected_ = false;
    referenceValid_ = false;
    code_.reset();
    next_ = kNoCommand;
    stopped_ = true;
    ++endings_;
    evaluateConnectedRules();
    indicators_.setVersionText(std::nullopt);
    indicators_.press(SpeedButton::None);
    indicators_.setMeter(0);
}

void PanelProtocol::endConnection()
{
    stopConnection();
    dialling_ = false;
    if (directMode()) {
        link_.setStatusText(StatusPanel::State, texts_.disconnected);
    } else {
        link_.hangUp();
        link_.setStatusText(StatusPanel::State, texts_.offLine);
    }
    timers_.disarmAll();
    applyConnectionEnded(commands_, rights_, link_.connectionCommandsAvailable());
    commandsChanged();
    if (observer_)
        observer_->connectionEnded();
}

void PanelProtocol::evaluateConnectedRules()
{
    if (connected_) {
        code_.evaluate(details_.securityCode);
    } else {
        transfer_.clear(); // it may point into the image
        image_.reset();
        code_.clearAcceptance();
    }
    applyConnectedRules(commands_, rights_, connected_, code_.accepted());
    commandsChanged();
}

void PanelProtocol::commandsChanged()
{
    if (observer_)
        observer_->commandsChanged(commands_);
}

} // namespace kvt

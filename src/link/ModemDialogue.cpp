#include "link/ModemDialogue.h"

#include "link/EscapeGuard.h"
#include "link/PortSettings.h"

#include <algorithm>

namespace kvt {

namespace {

// Silence longer than any guard time; the count stops there.
constexpr int32_t kLongSilence = 1 << 20;

} // namespace

ModemDialogue::ModemDialogue(Writer write)
    : sender_([this, write = std::move(write)](std::span<const uint8_t> bytes) {
          write(bytes);
          lineWritten(bytes.size());
      }),
      silentTicks_(kLongSilence)
{
    setModemInfo(info_);
}

void ModemDialogue::setModemInfo(const ModemInfo& info)
{
    info_ = info;
    escapeGuardTicks_ = kvt::escapeGuardTicks(escapeGuardMilliseconds(info_.configCmd));
}

bool ModemDialogue::dialInProgress() const
{
    return state_ == State::Dialling || state_ == State::WaitingToRedial || pendingDial_.has_value();
}

int32_t ModemDialogue::maxAttempts() const { return std::max<int32_t>(1, dialer_.maxDialTries); }

void ModemDialogue::start()
{
    if (state_ != State::Stopped)
        return;
    state_ = State::Idle;
    silentTicks_ = kLongSilence;
}

void ModemDialogue::stop() { shutDown(DialOutcome::Cancelled); }

void ModemDialogue::deviceLost() { shutDown(DialOutcome::DeviceLost); }

void ModemDialogue::shutDown(DialOutcome dialOutcome)
{
    const bool dialling = dialInProgress();
    sender_.clear();
    lines_.clear();
    pendingInitialise_ = false;
    pendingDial_.reset();
    modemSilent_ = false; // whatever is on the port next time has to answer for itself
    state_ = State::Stopped;
    if (dialling)
        reportDial(DialStage::Failed, ModemResponse::None, {}, dialOutcome);
}

// ---- sending commands ---------------------------------------------------------------------

void ModemDialogue::send(ModemCommand command, int32_t answerTicks)
{
    lines_.clear();
    if (sender_.send(std::move(command), answerTicks) == ModemCommandSender::Event::Sent)
        runPending();
}

void ModemDialogue::lineWritten(size_t byteCount)
{
    silentTicks_ = std::min(silentTicks_, 0) - lineTicks(byteCount, kModemBaud);
}

void ModemDialogue::tick()
{
    if (silentTicks_ < kLongSilence)
        ++silentTicks_;
    switch (sender_.tick()) {
    case ModemCommandSender::Event::Sent: runPending(); break;
    case ModemCommandSender::Event::TimedOut: onTimeout(); break;
    case ModemCommandSender::Event::None: break;
    }

    if (state_ == State::WaitingToRedial) {
        if (redialLeft_ > 0)
            --redialLeft_;
        if (redialLeft_ == 0 && !sender_.sending()) {
            startAttempt();
        } else if (secondsToRedial() != shownSecondsToRedial_) {
            shownSecondsToRedial_ = secondsToRedial();
            reportDial(DialStage::WaitingToRedial);
        }
    }
}

size_t ModemDialogue::receive(std::span<const uint8_t> bytes)
{
    size_t taken = 0;
    while (taken < bytes.size() && takesReceivedBytes()) {
        if (auto line = lines_.take(bytes[taken++]))
            onLine(*line);
    }
    return taken;
}

void ModemDialogue::onLine(const std::string& line)
{
    // Only the answer to a command that has gone out completely counts: an OK to the escape of a
    // hang-up arrives during its pause and must not be taken for the OK to ATH0.
    if (sender_.sending() || !sender_.awaitingAnswer())
        return;
    const ModemResponse response = matchModemResponse(line, info_);
    switch (state_) {
    case State::Initialising:
        if (response == ModemResponse::Ok || response == ModemResponse::Error)
            modemSilent_ = false;
        if (response == ModemResponse::Ok) {
            sender_.answered();
            if (initStep_ == InitStep::Init)
                runInitStep(InitStep::Config);
            else
                finishInitialise(true);
        } else if (response == ModemResponse::Error) {
            sender_.answered();
            finishInitialise(false);
        }
        break;
    case State::Dialling: onDialAnswer(response, line); break;
    case State::HangingUp:
        if (response == ModemResponse::Ok) {
            sender_.answered();
            state_ = State::Idle;
            if (listener_.hungUp)
                listener_.hungUp(HangupOutcome::HungUp);
            runPending();
        } else if (response == ModemResponse::Error) {
            sender_.answered();
            hangupFailed();
        }
        break;
    default: break;
    }
}

void ModemDialogue::onTimeout()
{
    switch (state_) {
    case State::Initialising:
        modemSilent_ = true;
        finishInitialise(false);
        break;
    case State::Dialling:
        // The attempt is over, the dial is not: stop the modem dialling and count a failed attempt.
        reportDial(DialStage::NoAnswer);
        send(parseModemCommand(info_.cancelDialCmd), 0);
        attemptFailed();
        break;
    case State::HangingUp: hangupFailed(); break;
    default: break;
    }
}

// ---- initialising -------------------------------------------------------------------------

void ModemDialogue::initialise()
{
    switch (state_) {
    case State::Stopped: return;
    case State::Dialling:
    case State::WaitingToRedial:
        pendingInitialise_ = true;
        cancelDial();
        return;
    case State::Online:
    case State::HangingUp: pendingInitialise_ = true; return;
    case State::Idle:
        if (sender_.sending()) {
            pendingInitialise_ = true;
            return;
        }
        break;
    case State::Initialising: break;
    }
    pendingInitialise_ = false;
    modemSilent_ = false;
    state_ = State::Initialising;
    runInitStep(InitStep::Init);
}

// The initialisation command resets the modem to its stored profile, so the configuration is
// sent after it, where the reset cannot undo it. An empty command is skipped.
void ModemDialogue::runInitStep(InitStep step)
{
    initStep_ = step;
    const std::string& text = step == InitStep::Init ? info_.initCmd : info_.configCmd;
    ModemCommand command = parseModemCommand(text);
    if (command.empty()) {
        if (step == InitStep::Init)
            runInitStep(InitStep::Config);
        else
            finishInitialise(true);
        return;
    }
    send(std::move(command), kOkTimeoutTicks);
}

void ModemDialogue::finishInitialise(bool ok)
{
    state_ = State::Idle;
    if (listener_.initialised)
        listener_.initialised(ok);
    if (modemSilent_)
        refusePendingDial();
    runPending();
}

// A dial waited for this initialisation and the modem said nothing at all (switched off,
// unplugged, the wrong port): dialling it would only wait out every attempt's time-out.
void ModemDialogue::refusePendingDial()
{
    if (!pendingDial_)
        return;
    number_ = *pendingDial_;
    pendingDial_.reset();
    attempt_ = 0;
    reportDial(DialStage::Failed, ModemResponse::None, {}, DialOutcome::ModemNotAnswering);
}

// ---- dialling -----------------------------------------------------------------------------

bool ModemDialogue::dial(std::string_view number)
{
    switch (state_) {
    case State::Idle:
        if (!sender_.sending())
            break;
        [[fallthrough]];
    case State::Initialising:
    case State::HangingUp: pendingDial_ = std::string(number); return true;
    default: return false;
    }
    if (modemSilent_) {
        // It did not answer its last initialisation: it must now, before anything is dialled.
        pendingDial_ = std::string(number);
        initialise();
        return true;
    }
    number_ = std::string(number);
    attempt_ = 0;
    startAttempt();
    return true;
}

void ModemDialogue::startAttempt()
{
    ++attempt_;
    state_ = State::Dialling;
    reportDial(DialStage::Dialling);
    send(dialCommand(info_.dialCmd, number_, info_.dialSuffix), kConnectTimeoutTicks);
}

void ModemDialogue::onDialAnswer(ModemResponse response, const std::string& line)
{
    auto abortOption = [](ModemResponse r) -> std::optional<AbortOn> {
        switch (r) {
        case ModemResponse::Voice: return AbortOn::Voice;
        case ModemResponse::Busy: return AbortOn::Busy;
        case ModemResponse::NoCarrier: return AbortOn::NoCarrier;
        case ModemResponse::NoDialTone: return AbortOn::NoDialTone;
        case ModemResponse::Error: return AbortOn::Error;
        default: return std::nullopt;
        }
    };

    if (response == ModemResponse::Connect) {
        sender_.answered();
        state_ = State::Online;
        reportDial(DialStage::Connected, response, line);
        return;
    }
    const auto option = abortOption(response);
    if (!option)
        return; // OK, RING, echoes: still waiting for the call's answer
    sender_.answered();
    if (dialer_.aborts(*option)) {
        finishDial(DialOutcome::Aborted, response, line);
        return;
    }
    reportDial(DialStage::Answered, response, line);
    attemptFailed();
}

void ModemDialogue::attemptFailed()
{
    if (attempt_ >= maxAttempts()) {
        finishDial(DialOutcome::NoMoreTries);
        return;
    }
    state_ = State::WaitingToRedial;
    redialLeft_ = secondsToTicks(dialer_.retryWaitSeconds);
    shownSecondsToRedial_ = secondsToRedial();
    reportDial(DialStage::WaitingToRedial);
}

void ModemDialogue::cancelDial()
{
    if (state_ == State::Dialling || state_ == State::WaitingToRedial) {
        sendCancel();
        reportDial(DialStage::Failed, ModemResponse::None, {}, DialOutcome::Cancelled);
    } else if (pendingDial_) {
        pendingDial_.reset();
        reportDial(DialStage::Failed, ModemResponse::None, {}, DialOutcome::Cancelled);
    }
}

void ModemDialogue::finishDial(DialOutcome outcome, ModemResponse response, const std::string& line)
{
    state_ = State::Idle;
    reportDial(DialStage::Failed, response, line, outcome);
    runPending();
}

void ModemDialogue::reportDial(DialStage stage, ModemResponse response, const std::string& line, DialOutcome outcome)
{
    if (!listener_.dialProgress)
        return;
    DialProgress p;
    p.stage = stage;
    p.number = number_;
    p.attempt = attempt_;
    p.maxAttempts = maxAttempts();
    p.response = response;
    p.responseText = line.empty() ? std::string(responseText(response, info_)) : line;
    p.secondsToRedial = stage == DialStage::WaitingToRedial ? secondsToRedial() : 0;
    p.outcome = outcome;
    listener_.dialProgress(p);
}

int32_t ModemDialogue::secondsToRedial() const
{
    constexpr int32_t kTicksPerTenSeconds = secondsToTicks(10);
    return (redialLeft_ * 10 + kTicksPerTenSeconds - 1) / kTicksPerTenSeconds;
}

// ---- hanging up ---------------------------------------------------------------------------

void ModemDialogue::hangUp()
{
    switch (state_) {
    case State::Stopped:
    case State::HangingUp: return;
    case State::Dialling:
    case State::WaitingToRedial:
        cancelDial();
        if (listener_.hungUp)
            listener_.hungUp(HangupOutcome::Cancelled);
        return;
    default: startHangup(); return;
    }
}

void ModemDialogue::startHangup()
{
    const bool onCall = state_ == State::Online;
    state_ = State::HangingUp;
    ModemCommand command = parseModemCommand(info_.hangupCmd);
    if (command.empty()) {
        hangupFailed();
        return;
    }
    // On a call the escape must come after silence, or the modem passes it on as data.
    if (onCall)
        command = guardEscape(std::move(command), escapeGuardTicks_, silentTicks_, kModemBaud);
    send(std::move(command), kOkTimeoutTicks);
}

// The modem did not take the hang-up and may still hold the call: only letting go of the line
// ends it now, which the listener does.
void ModemDialogue::hangupFailed()
{
    sender_.clear();
    lines_.clear();
    state_ = State::Idle;
    if (listener_.hungUp)
        listener_.hungUp(HangupOutcome::LineDropped);
    runPending();
}

// The cancel-dial command expects no answer; when it has gone the modem is idle again.
void ModemDialogue::sendCancel()
{
    state_ = State::Idle;
    send(parseModemCommand(info_.cancelDialCmd), 0);
}

// Requests that came while the modem was busy go ahead once it is idle.
void ModemDialogue::runPending()
{
    if (state_ != State::Idle || sender_.sending())
        return;
    if (pendingInitialise_) {
        initialise();
        return;
    }
    if (pendingDial_) {
        const std::string number = *pendingDial_;
        pendingDial_.reset();
        dial(number);
    }
}

} // namespace kvt

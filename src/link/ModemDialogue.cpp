#include "link/ModemDialogue.h"

#include <algorithm>

namespace kvt {

ModemDialogue::ModemDialogue(Writer write) : sender_(std::move(write)) {}

int32_t ModemDialogue::maxAttempts() const
{
    return std::max<int32_t>(1, dialer_.maxDialTries);
}

void ModemDialogue::start()
{
    if (state_ == State::Stopped)
        state_ = State::Idle;
}

void ModemDialogue::stop()
{
    const bool dialling = state_ == State::Dialling || state_ == State::WaitingToRedial || pendingDial_;
    sender_.clear();
    lines_.clear();
    pendingInitialise_ = false;
    pendingDial_.reset();
    state_ = State::Stopped;
    if (dialling)
        reportDial(DialStage::Failed, ModemResponse::None, {}, DialOutcome::Cancelled);
}

// ---- sending commands ---------------------------------------------------------------------

void ModemDialogue::send(ModemCommand command, int32_t answerTicks)
{
    lines_.clear();
    if (sender_.send(std::move(command), answerTicks) == ModemCommandSender::Event::Sent)
        runPending();
}

void ModemDialogue::tick()
{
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
    case State::Dialling:
        onDialAnswer(response, line);
        break;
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
    case State::Initialising: finishInitialise(false); break;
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
    runPending();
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
    state_ = State::HangingUp;
    ModemCommand command = parseModemCommand(info_.hangupCmd);
    if (command.empty()) {
        hangupFailed();
        return;
    }
    send(std::move(command), kOkTimeoutTicks);
}

void ModemDialogue::hangupFailed()
{
    sendCancel();
    if (listener_.hungUp)
        listener_.hungUp(HangupOutcome::Cancelled);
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

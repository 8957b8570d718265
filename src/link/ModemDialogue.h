#pragma once
// The Hayes modem dialogue: initialising the modem, dialling with retries, hanging up. It writes
// command strings through the writer it is given, reads the modem's answers from the bytes it is
// handed and measures every pause and time-out in the ticks it is given; it never waits itself.
//
// Time-outs (after a command has been sent completely): 5 s for the OK to an initialisation or
// hang-up command, 60 s for the answer to a dial command. An attempt without an answer is
// cancelled with the cancel-dial command and counts as a failed attempt.
//
// A modem that did not answer its initialisation at all is initialised again before a dial; when
// it still says nothing the dial ends at once, without a dial command. On a call the hang-up
// string goes out only after the escape's guard time of silence on the line; when no OK follows
// it the listener hears LineDropped, and the line must be let go (DTR dropped, port closed).

#include "link/DialProgress.h"
#include "link/DialerSettings.h"
#include "link/ModemCommand.h"
#include "link/ModemCommandSender.h"
#include "link/ModemInfo.h"
#include "link/ModemLineReader.h"
#include "link/ModemResponse.h"
#include "link/Ticks.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kvt {

class ModemDialogue {
public:
    using Writer = std::function<void(std::span<const uint8_t>)>;

    enum class State {
        Stopped,         // not started: the port is closed or the link is not a modem link
        Idle,            // in command mode, nothing asked
        Initialising,    // sending the initialisation and configuration commands
        Dialling,        // a dial attempt is waiting for its answer
        WaitingToRedial, // between two attempts
        Online,          // connected: the line carries frames now
        HangingUp,       // sending the hang-up command and waiting for its OK
    };

    enum class HangupOutcome {
        HungUp,      // the modem confirmed the hang-up
        Cancelled,   // a dial was in progress: it was cancelled instead
        LineDropped, // the modem did not confirm the hang-up (or there was no line to hang up):
                     // the line is let go instead
    };

    struct Listener {
        std::function<void(bool ok)> initialised; // once after each initialisation
        std::function<void(const DialProgress&)> dialProgress;
        std::function<void(HangupOutcome)> hungUp;
    };

    static constexpr int32_t kOkTimeoutTicks = secondsToTicks(5);
    static constexpr int32_t kConnectTimeoutTicks = secondsToTicks(60);

    explicit ModemDialogue(Writer write);

    void setListener(Listener listener) { listener_ = std::move(listener); }
    void setModemInfo(const ModemInfo& info);
    const ModemInfo& modemInfo() const { return info_; }
    // The dialler's tries, retry wait and abort options; used from the next dial on.
    void setDialerSettings(const DialerSettings& settings) { dialer_ = settings; }
    const DialerSettings& dialerSettings() const { return dialer_; }

    void start();
    // Forgets everything in progress without sending anything; a dial in progress ends cancelled.
    void stop();
    // The serial device has gone: as stop(), but a dial in progress ends with DeviceLost.
    void deviceLost();

    // Sends the initialisation command, then the configuration command, each awaiting OK, and
    // reports the result once. Waits for a connection to be hung up first.
    void initialise();
    // Starts dialling the number (after an initialisation or cancel still in progress).
    // False when the modem is stopped, already dialling or on line.
    bool dial(std::string_view number);
    void cancelDial();
    // While dialling, hang-up is not possible and the dial is cancelled instead.
    void hangUp();

    void tick();
    // Bytes that went out on the line besides the dialogue's own (the protocol's frames): the
    // escape's guard time counts from when the last of them has left at the modem baud.
    void lineWritten(size_t byteCount);
    // Takes the modem's answers from the bytes and returns how many it took: once a call is
    // connected the rest of the bytes belong to the line.
    size_t receive(std::span<const uint8_t> bytes);

    State state() const { return state_; }
    // Received bytes belong to the dialogue, not to the frame receiver.
    bool takesReceivedBytes() const { return state_ != State::Stopped && state_ != State::Online; }
    // A dial has been asked for and has neither connected nor ended yet.
    bool dialInProgress() const;
    // The last initialisation got no answer at all (no OK, no ERROR) within its time.
    bool modemSilent() const { return modemSilent_; }
    // Ticks of silence the hang-up keeps before the escape.
    int32_t escapeGuardTicks() const { return escapeGuardTicks_; }
    int32_t maxAttempts() const;

private:
    enum class InitStep { Init, Config };

    void send(ModemCommand command, int32_t answerTicks);
    void shutDown(DialOutcome dialOutcome);
    void onLine(const std::string& line);
    void onTimeout();

    void runInitStep(InitStep step);
    void finishInitialise(bool ok);
    void refusePendingDial();

    void startAttempt();
    void onDialAnswer(ModemResponse response, const std::string& line);
    void attemptFailed();
    void finishDial(DialOutcome outcome, ModemResponse response = ModemResponse::None, const std::string& line = {});
    void reportDial(DialStage stage, ModemResponse response = ModemResponse::None, const std::string& line = {},
                    DialOutcome outcome = DialOutcome::Connected);
    int32_t secondsToRedial() const;

    void startHangup();
    void hangupFailed();
    void sendCancel();
    void runPending();

    ModemCommandSender sender_;
    Listener listener_;
    ModemInfo info_ = defaultModemInfo();
    int32_t escapeGuardTicks_ = 0;
    // Ticks since the last byte written has left the line; negative while bytes are still going out.
    int32_t silentTicks_ = 0;
    bool modemSilent_ = false;
    DialerSettings dialer_;
    State state_ = State::Stopped;
    ModemLineReader lines_;

    InitStep initStep_ = InitStep::Init;

    std::string number_;
    int32_t attempt_ = 0;
    int32_t redialLeft_ = 0;
    int32_t shownSecondsToRedial_ = 0;

    bool pendingInitialise_ = false;
    std::optional<std::string> pendingDial_;
};

} // namespace kvt

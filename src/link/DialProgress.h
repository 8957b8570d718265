#pragma once
// What the dialler reports while it dials, for the dial-progress dialog and the command line.

#include "link/ModemResponse.h"

#include <cstdint>
#include <string>

namespace kvt {

enum class DialStage {
    Dialling,        // an attempt has started
    Answered,        // the modem answered an attempt without connecting (response says how)
    NoAnswer,        // the modem said nothing within the time allowed; the dial was cancelled
    WaitingToRedial, // waiting before the next attempt (secondsToRedial counts down)
    Connected,       // the call is up
    Failed,          // dialling ended without a connection (outcome says why)
};

enum class DialOutcome {
    Connected,
    Aborted,           // an answer whose abort option is set
    NoMoreTries,       // every allowed attempt failed
    Cancelled,         // the operator cancelled, or the link was closed
    ModemNotAnswering, // the modem answered no initialisation, so nothing was dialled
    DeviceLost,        // the serial device went away
};

struct DialProgress {
    DialStage stage = DialStage::Dialling;
    std::string number;
    int32_t attempt = 0;
    int32_t maxAttempts = 0;
    ModemResponse response = ModemResponse::None;
    std::string responseText; // the modem's line that gave the response
    int32_t secondsToRedial = 0;
    DialOutcome outcome = DialOutcome::Connected; // meaningful at Connected and Failed
};

// One line of text for the progress, for example "Dialing 5551234 (attempt 2 of 10)".
std::string describeDialProgress(const DialProgress& progress);

} // namespace kvt

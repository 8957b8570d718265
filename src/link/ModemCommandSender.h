#pragma once
#include "link/ModemCommand.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace kvt {

// Sends one modem command at a time: writes its runs of bytes, waits out its pauses in ticks and,
// once the last byte is out, counts down the time allowed for the modem's answer.
class ModemCommandSender {
public:
    using Writer = std::function<void(std::span<const uint8_t>)>;

    enum class Event {
        None,
        Sent,     // a command that expects no answer has gone out completely
        TimedOut, // the time for the answer has run out
    };

    explicit ModemCommandSender(Writer write) : write_(std::move(write)) {}

    // Starts a command, dropping whatever was in progress; answerTicks 0 means no answer is awaited.
    Event send(ModemCommand command, int32_t answerTicks);
    Event tick();
    void clear();

    // Still writing: the command's pauses are not over yet.
    bool sending() const { return sending_; }
    bool awaitingAnswer() const { return answerLeft_ > 0; }
    void answered() { answerLeft_ = 0; }

private:
    Event pump();

    Writer write_;
    ModemCommand command_;
    size_t nextStep_ = 0;
    bool sending_ = false;
    int32_t pauseLeft_ = 0;
    int32_t answerTicks_ = 0;
    int32_t answerLeft_ = 0;
};

} // namespace kvt

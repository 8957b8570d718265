/*
 * Plays a command's steps out against a tick count. Starting a command writes at once up to its
 * first pause; later ticks count that pause down, resume the writing and, after the last step,
 * count down the answer time. The two countdowns never run together.
 */
#include "link/ModemCommandSender.h"

namespace kvt {

ModemCommandSender::Event ModemCommandSender::send(ModemCommand command, int32_t answerTicks)
{
    command_ = std::move(command);
    nextStep_ = 0;
    pauseLeft_ = 0;
    answerTicks_ = answerTicks;
    answerLeft_ = 0;
    sending_ = true;
    return pump();
}

ModemCommandSender::Event ModemCommandSender::tick()
{
    if (pauseLeft_ > 0)
        return --pauseLeft_ == 0 ? pump() : Event::None;
    if (answerLeft_ > 0)
        return --answerLeft_ == 0 ? Event::TimedOut : Event::None;
    return Event::None;
}

void ModemCommandSender::clear()
{
    command_.clear();
    nextStep_ = 0;
    sending_ = false;
    pauseLeft_ = 0;
    answerTicks_ = 0;
    answerLeft_ = 0;
}

// Writes steps up to the next pause; after the last one the answer is awaited.
ModemCommandSender::Event ModemCommandSender::pump()
{
    while (nextStep_ < command_.size()) {
        // The index moves on before any return, so resuming after a pause starts at the following
        // step.
        const ModemCommandStep& step = command_[nextStep_++];
        if (!step.send.empty())
            write_(std::span(reinterpret_cast<const uint8_t*>(step.send.data()), step.send.size()));
        if (step.pauseTicks > 0) {
            pauseLeft_ = step.pauseTicks;
            return Event::None;
        }
    }
    // A pause that ends the command has been waited out by now, so the answer time starts after
    // it.
    sending_ = false;
    if (answerTicks_ > 0) {
        answerLeft_ = answerTicks_;
        return Event::None;
    }
    return Event::Sent;
}

} // namespace kvt

/*
 * Carries bytes between the program's port and the far end through two queues, one for each
 * direction, in which every byte bears its arrival time. Writes and the far end's sender only
 * queue; deliverUntil() later moves the virtual time on and calls the receivers. runTicks()
 * alternates delivery with the ticks of both ends, so nothing arrives unless the caller runs it.
 */
#include "sim/SimulatedLine.h"

#include <vector>

namespace kvt {

std::optional<std::string> SimulatedLine::ProgramPort::open(const std::string&, int32_t)
{
    open_ = true;
    dtr = true;
    return std::nullopt;
}

void SimulatedLine::ProgramPort::close()
{
    // A second close does not tell the far end again.
    if (!open_)
        return;
    open_ = false;
    line_.farEnd_.lineDropped();
}

void SimulatedLine::ProgramPort::lose()
{
    if (!open_)
        return;
    // Closing comes first, so the lost handler finds the port closed and may open it again.
    close();
    if (lostHandler_)
        lostHandler_();
}

void SimulatedLine::ProgramPort::write(std::span<const uint8_t> bytes)
{
    if (open_)
        line_.queue(line_.toFar_, line_.toFarPacing_, bytes);
}

SimulatedLine::SimulatedLine(LineEndpoint& farEnd, int32_t baud)
    : farEnd_(farEnd), port_(*this), toFarPacing_(baud), toProgramPacing_(baud)
{
    farEnd_.setSender([this](std::span<const uint8_t> bytes) { queue(toProgram_, toProgramPacing_, bytes); });
    farEnd_.setCloser([this] { loseDevice(); });
}

void SimulatedLine::loseDevice()
{
    toFar_.clear();
    toProgram_.clear();
    port_.lose();
}

void SimulatedLine::queue(std::deque<Pending>& to, LinePacing& pacing, std::span<const uint8_t> bytes)
{
    // Each byte queues behind the one before, which keeps the queue sorted by time. At 300 baud,
    // three bytes written at 0 arrive at about 33, 67 and 100 ms.
    for (uint8_t b : bytes)
        to.push_back({pacing.arrival(now_), b});
}

// Hands over the bytes that have arrived by `until`, in the order of their arrival; bytes that
// arrive at the same moment go in one delivery.
void SimulatedLine::deliverUntil(int64_t until)
{
    // Both queues are looked at afresh on each pass, because a receiver may queue an answer that
    // is itself due by `until`. On a tie the far end's bytes go first.
    for (;;) {
        std::deque<Pending>* from = nullptr;
        if (!toFar_.empty() && toFar_.front().at <= until)
            from = &toFar_;
        if (!toProgram_.empty() && toProgram_.front().at <= until &&
            (from == nullptr || toProgram_.front().at < from->front().at))
            from = &toProgram_;
        if (from == nullptr)
            return;
        now_ = std::max(now_, from->front().at);
        std::vector<uint8_t> chunk;
        // The bytes leave the queue before the receiver is called, since it may add to the queues
        // or clear them.
        while (!from->empty() && from->front().at <= now_) {
            chunk.push_back(from->front().byte);
            from->pop_front();
        }
        if (from == &toFar_)
            farEnd_.receive(chunk);
        else if (port_.isOpen() && port_.handler_)
            port_.handler_(chunk);
    }
}

void SimulatedLine::runTicks(int64_t count)
{
    for (int64_t i = 0; i < count; ++i) {
        const int64_t boundary = (ticks_ + 1) * kTickNanoseconds;
        deliverUntil(boundary);
        now_ = boundary;
        ++ticks_;
        if (programTick_)
            programTick_();
        farEnd_.tick();
        // Sends out what the ticks themselves queued; at baud 0 it is due at once and arrives
        // within the same tick.
        deliverUntil(now_);
    }
}

bool SimulatedLine::runUntil(const std::function<bool()>& done, int64_t maxTicks)
{
    for (int64_t i = 0; i < maxTicks; ++i) {
        if (done())
            return true;
        runTicks(1);
    }
    // The last tick may have fulfilled the condition, so it is checked once more.
    return done();
}

} // namespace kvt

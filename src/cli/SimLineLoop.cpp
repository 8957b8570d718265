/*
 * Moves bytes between the master side of a pseudo-terminal and a simulated far end at the pace of
 * a serial line. Bytes from either side wait in a queue with their arrival times; each round of
 * the loop hands over what is due, runs the ticks, and sleeps in poll until the next arrival, tick
 * or descriptor event. Times are nanoseconds since construction.
 */
#include "cli/SimLineLoop.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <vector>

namespace kvt::cli {

namespace {

constexpr int64_t kTickNanoseconds = 55'000'000;
constexpr int64_t kNanosecondsPerMillisecond = 1'000'000;
constexpr size_t kReadChunk = 4096;

// The steady clock keeps the pacing and the ticks unaffected when the time of day is changed.
int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

SimLineLoop::SimLineLoop(int masterFd, LineEndpoint& farEnd, int32_t baud)
    : master_(masterFd), farEnd_(farEnd), toFar_(baud), toProgram_(baud), start_(steadyNanoseconds())
{
    // Both callbacks hold `this`, so the far end must not send or close once the loop is gone.
    farEnd_.setSender([this](std::span<const uint8_t> bytes) {
        const int64_t now = elapsedNanoseconds();
        for (uint8_t b : bytes)
            sending_.push_back({toProgram_.arrival(now), b});
    });
    farEnd_.setCloser([this] { farEndClosed_ = true; });
}

int64_t SimLineLoop::elapsedNanoseconds() const { return steadyNanoseconds() - start_; }

int64_t SimLineLoop::elapsedMilliseconds() const { return elapsedNanoseconds() / kNanosecondsPerMillisecond; }

void SimLineLoop::run(int stopFd)
{
    int64_t nextTick = kTickNanoseconds;
    for (;;) {
        int64_t now = elapsedNanoseconds();
        deliverArrived(now);
        writeArrived(now);
        // Catches up after a delay: at 120 ms with nextTick at 55, two ticks run and nextTick
        // becomes 165. Adding the period, rather than restarting from now, keeps the ticks from
        // drifting.
        while (now >= nextTick) {
            farEnd_.tick();
            nextTick += kTickNanoseconds;
            // The master is left out of poll while the program is away, so its return is looked
            // for here, once a tick.
            if (programAway_ && programIsBack())
                programAway_ = false;
        }
        if (farEndClosed_)
            return;
        // Deliveries and ticks may have queued new bytes and taken time, so the clock is read
        // again before writing and computing the timeout.
        now = elapsedNanoseconds();
        writeArrived(now);

        std::array<pollfd, 2> fds{{{stopFd, POLLIN, 0}, {master_, POLLIN, 0}}};
        // While no program holds the device the master reports a hang-up at once: do not wait on it.
        const nfds_t count = programAway_ ? 1 : 2;
        const int ready = ::poll(fds.data(), count, timeoutMilliseconds(now, nextTick));
        // An interrupted poll goes on: revents are still zero, so the checks below do nothing and
        // the next round starts.
        if (ready < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN)
            return;
        if (count == 2 && fds[1].revents != 0) {
            const bool open = (fds[1].revents & POLLIN) ? readProgram(elapsedNanoseconds()) : true;
            if (!open || (fds[1].revents & (POLLHUP | POLLERR)))
                programLetGo();
        }
    }
}

bool SimLineLoop::readProgram(int64_t now)
{
    std::array<uint8_t, kReadChunk> buffer;
    const ssize_t n = ::read(master_, buffer.data(), buffer.size());
    if (n > 0) {
        for (ssize_t i = 0; i < n; ++i)
            arriving_.push_back({toFar_.arrival(now), buffer[static_cast<size_t>(i)]});
        return true;
    }
    // Having nothing to read, or being interrupted, does not mean the program has gone; end of
    // file and other errors do.
    return n < 0 && (errno == EAGAIN || errno == EINTR);
}

void SimLineLoop::deliverArrived(int64_t now)
{
    std::vector<uint8_t> chunk;
    while (!arriving_.empty() && arriving_.front().at <= now) {
        chunk.push_back(arriving_.front().byte);
        arriving_.pop_front();
    }
    if (!chunk.empty())
        farEnd_.receive(chunk);
}

void SimLineLoop::writeArrived(int64_t now)
{
    std::vector<uint8_t> chunk;
    // Due bytes are copied, not removed, because the device may take only part of them: if 6 of 10
    // are written, the other 4 stay at the front for the next try.
    for (auto it = sending_.begin(); it != sending_.end() && it->at <= now; ++it)
        chunk.push_back(it->byte);
    if (chunk.empty() || programAway_)
        return;
    const ssize_t n = ::write(master_, chunk.data(), chunk.size());
    if (n > 0)
        sending_.erase(sending_.begin(), sending_.begin() + n);
}

// The program closed the device: like a dropped DTR, the far end lets go of the call, and what
// was under way on the line is lost.
void SimLineLoop::programLetGo()
{
    // The queues, the pacing and the device are cleared before lineDropped, so that whatever the
    // far end sends in answer starts on an empty line and is not thrown away.
    programAway_ = true;
    arriving_.clear();
    sending_.clear();
    toFar_.reset();
    toProgram_.reset();
    ::tcflush(master_, TCIOFLUSH);
    farEnd_.lineDropped();
}

// The master stops reporting a hang-up once some program has the device open again.
bool SimLineLoop::programIsBack() const
{
    pollfd fd{master_, POLLIN, 0};
    return ::poll(&fd, 1, 0) >= 0 && (fd.revents & POLLHUP) == 0;
}

int SimLineLoop::timeoutMilliseconds(int64_t now, int64_t nextTick) const
{
    int64_t next = nextTick;
    if (!arriving_.empty())
        next = std::min(next, arriving_.front().at);
    // Left out while the program is away: these bytes cannot be written then, and once due they
    // would wake the loop every millisecond.
    if (!sending_.empty() && !programAway_)
        next = std::min(next, sending_.front().at);
    // Bytes already due but not taken by the device (its buffer is full) are tried again shortly.
    const int64_t wait = std::max<int64_t>(next - now, next < now ? kNanosecondsPerMillisecond : 0);
    // Rounded up to whole milliseconds: 1.2 ms gives 2. Rounding down would wake poll before the
    // event is due and make the loop spin.
    return static_cast<int>((wait + kNanosecondsPerMillisecond - 1) / kNanosecondsPerMillisecond);
}

} // namespace kvt::cli

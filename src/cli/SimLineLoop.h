#pragma once
// The simulated panel's side of the pseudo-terminal in real time: bytes in both directions take
// their time on the line at the baud rate, as they would on a serial cable, and the far end gets
// a tick every 55 ms. When the program closes the device, the far end is told that the line has
// been let go (a modem hangs up), and the loop waits for the next program to open it. When the far
// end closes the line itself (a modem set to drop the call), the loop ends, and the device must go.

#include "sim/LineEndpoint.h"
#include "sim/LinePacing.h"

#include <cstdint>
#include <deque>

namespace kvt::cli {

class SimLineLoop {
public:
    SimLineLoop(int masterFd, LineEndpoint& farEnd, int32_t baud);
    SimLineLoop(const SimLineLoop&) = delete;
    SimLineLoop& operator=(const SimLineLoop&) = delete;

    // Runs until `stopFd` becomes readable or the far end closes the line.
    void run(int stopFd);
    bool farEndClosed() const { return farEndClosed_; }

    // Time since the loop was made, for the trace.
    int64_t elapsedMilliseconds() const;

private:
    struct Pending {
        int64_t at;
        uint8_t byte;
    };

    int64_t elapsedNanoseconds() const;
    void deliverArrived(int64_t now);
    void writeArrived(int64_t now);
    bool readProgram(int64_t now);
    void programLetGo();
    bool programIsBack() const;
    int timeoutMilliseconds(int64_t now, int64_t nextTick) const;

    int master_;
    LineEndpoint& farEnd_;
    LinePacing toFar_;
    LinePacing toProgram_;
    std::deque<Pending> arriving_; // read from the program, on their way to the far end
    std::deque<Pending> sending_;  // from the far end, on their way to the program
    int64_t start_;
    bool programAway_ = false;
    bool farEndClosed_ = false;
};

} // namespace kvt::cli

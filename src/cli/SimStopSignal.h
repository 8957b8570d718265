#pragma once
// SIGINT and SIGTERM, turned into a readable file descriptor that an event loop can wait on.
// The previous handlers come back when this object goes.

#include <csignal>

namespace kvt::cli {

class SimStopSignal {
public:
    SimStopSignal();
    ~SimStopSignal();
    SimStopSignal(const SimStopSignal&) = delete;
    SimStopSignal& operator=(const SimStopSignal&) = delete;

    // Readable once a stop signal has arrived.
    int fd() const;

private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

} // namespace kvt::cli

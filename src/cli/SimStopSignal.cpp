/*
 * Turns SIGINT and SIGTERM into a byte in a pipe whose read end can be polled. The pipe is shared
 * by the whole process, because a signal handler gets no object, so only one SimStopSignal may
 * live at a time.
 */
#include "cli/SimStopSignal.h"

#include "cli/CliError.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace kvt::cli {

namespace {

std::array<int, 2> stopPipe{-1, -1};

extern "C" void onStopSignal(int)
{
    const char one = 1;
    [[maybe_unused]] const auto written = ::write(stopPipe[1], &one, 1);
}

} // namespace

SimStopSignal::SimStopSignal()
{
    if (::pipe(stopPipe.data()) != 0)
        throw CommandError("cannot make a pipe for the stop signals");
    // The handler must not block on a full pipe; a full pipe is readable anyway, so a byte that
    // does not fit is no loss.
    for (int fd : stopPipe)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previousInt_);
    ::sigaction(SIGTERM, &action, &previousTerm_);
}

// The old handlers return before the pipe is closed, so onStopSignal is not left installed with
// closed descriptors.
SimStopSignal::~SimStopSignal()
{
    ::sigaction(SIGINT, &previousInt_, nullptr);
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::close(stopPipe[0]);
    ::close(stopPipe[1]);
    stopPipe = {-1, -1};
}

int SimStopSignal::fd() const { return stopPipe[0]; }

} // namespace kvt::cli

#pragma once
// Runs a piece of a test in a forked child, for what must not touch the test process itself: a
// limit on file sizes, a process that races another. The child's exit status is its verdict.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <functional>

namespace kvt::test {

// Starts `body` in a child that ends with exit status 0 when it returns true, 1 otherwise.
inline pid_t startChild(const std::function<bool()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body() ? 0 : 1);
    return child;
}

// True when the child ended with exit status 0.
inline bool childSucceeded(pid_t child)
{
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `body` in a child whose files cannot grow past `maxBytes` (a full disk, as a write sees it).
inline bool succeedsWithFileSizeLimit(rlim_t maxBytes, const std::function<bool()>& body)
{
    return childSucceeded(startChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{maxBytes, maxBytes};
        return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && body();
    }));
}

} // namespace kvt::test

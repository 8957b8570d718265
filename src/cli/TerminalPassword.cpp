/*
 * Reads one line from the terminal while a guard object keeps echo off. The prompt goes to
 * standard error, so that standard output stays free for results.
 */
#include "cli/TerminalPassword.h"

#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace kvt::cli {
namespace {

// The longest password line read; the login prompt keeps only its first 10 characters anyway.
constexpr std::size_t kMaxLine = 1024;

// Switches echo off for its lifetime.
class EchoOff {
public:
    EchoOff()
    {
        // On failure active_ stays false, and the destructor then leaves the terminal alone.
        if (::tcgetattr(STDIN_FILENO, &saved_) != 0)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (active_)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    // A copy would restore the terminal a second time.
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;
    bool active() const { return active_; }

private:
    termios saved_{};
    bool active_ = false;
};

} // namespace

std::optional<std::string> askPasswordOnTerminal(const std::string& prompt)
{
    if (!::isatty(STDIN_FILENO))
        return std::nullopt;
    std::cerr << prompt << std::flush;
    std::string line;
    {
        EchoOff quiet;
        if (!quiet.active())
            return std::nullopt;
        // Characters beyond kMaxLine are still read, so the tail of an overlong line isn't left
        // for the next reader.
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
            if (line.size() < kMaxLine)
                line.push_back(static_cast<char>(c));
    }
    // The user's Enter was not echoed either.
    std::cerr << "\n";
    return line;
}

} // namespace kvt::cli

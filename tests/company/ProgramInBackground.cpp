/*
 * Runs the program on a second thread and holds the constructor back until the child shows up in
 * /proc, so that a caller can signal it from then on. The thread stores the result before it sets
 * ended_, and finish() joins the thread before reading the result, so no lock is needed. The
 * search takes the first child that matches, so a test process should have one such program
 * running at a time.
 */
#include "ProgramInBackground.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace kvt::test {
namespace {

// A child of this process running kvt16 (its name is the child's until it has started kvt16), or 0.
pid_t kvt16Child()
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // "pid (name) state ppid ...", the name in parentheses possibly holding any character.
        const auto open = line.find('(');
        // Searched from the end: in "12 (a) b) S 7" the name is "a) b", and the state starts after
        // the last parenthesis.
        const auto close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        rest >> state >> parent;
        if (parent == ::getpid() && line.substr(open + 1, close - open - 1) == "kvt16" && state != "Z")
            return static_cast<pid_t>(std::stol(name));
    }
    return 0;
}

} // namespace

ProgramInBackground::ProgramInBackground(std::vector<std::string> args, std::filesystem::path folder)
    : thread_([this, args = std::move(args), folder = std::move(folder)] {
          result_ = runProgram(args, folder);
          ended_ = true;
      })
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ended_ && std::chrono::steady_clock::now() < deadline) {
        pid_ = kvt16Child();
        if (pid_ != 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

ProgramInBackground::~ProgramInBackground()
{
    if (!ended_)
        kill(SIGKILL);
    if (thread_.joinable())
        thread_.join();
}

void ProgramInBackground::kill(int signal)
{
    // A pid of 0 would signal the test's own process group, and after the end the number may
    // belong to another process.
    if (pid_ != 0 && !ended_)
        ::kill(pid_, signal);
}

ProgramResult ProgramInBackground::finish()
{
    if (thread_.joinable())
        thread_.join();
    return result_;
}

} // namespace kvt::test

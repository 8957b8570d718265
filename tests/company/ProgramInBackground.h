#pragma once
// kvt16 run as runProgram runs it (ChildProgram.h), on a thread of its own, so that the test can
// watch it and signal it meanwhile. Its process is found among this process's children by name.

#include "ChildProgram.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace kvt::test {

class ProgramInBackground {
public:
    ProgramInBackground(std::vector<std::string> args, std::filesystem::path folder);
    // Kills the program if it still runs.
    ~ProgramInBackground();
    ProgramInBackground(const ProgramInBackground&) = delete;
    ProgramInBackground& operator=(const ProgramInBackground&) = delete;

    // 0 when the program ended, or never started, before it was seen.
    pid_t pid() const { return pid_; }
    bool ended() const { return ended_; }
    void kill(int signal);
    // Waits for the end; the exit code is -1 after a kill.
    ProgramResult finish();

private:
    std::atomic<bool> ended_{false};
    ProgramResult result_;
    std::thread thread_;
    pid_t pid_ = 0;
};

} // namespace kvt::test

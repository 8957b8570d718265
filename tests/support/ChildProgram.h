#pragma once
// The built kvt16 program as a child process: run to its end with a time limit, or started in the
// background (a simulated panel) and stopped with a signal.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace kvt::test {

struct ProgramResult {
    int exitCode = -1; // -1 when it had to be killed or did not exit normally
    std::string out;
    std::string err;
};

// Runs kvt16 with `args` in `folder`, which is also its data folder, and returns what it printed;
// killed after `limit`.
ProgramResult runProgram(const std::vector<std::string>& args, const std::filesystem::path& folder,
                         std::chrono::seconds limit = std::chrono::seconds(60));

// `kvt16 sim --link LINK ...` in the background, ready once the link is there.
class SimulatedPanelProcess {
public:
    SimulatedPanelProcess(const std::filesystem::path& folder, const std::string& link,
                          const std::vector<std::string>& options = {});
    ~SimulatedPanelProcess();
    SimulatedPanelProcess(const SimulatedPanelProcess&) = delete;
    SimulatedPanelProcess& operator=(const SimulatedPanelProcess&) = delete;

    bool ready() const { return ready_; }
    // Sends the signal and waits for the exit; the exit code, or -1.
    int stop(int signal);

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

} // namespace kvt::test

#pragma once
// What the link benchmarks share: the scenarios, the protocol's schedule for each (the same
// protocol engine and simulated panel on a virtual clock, where nothing but the protocol's own
// timers and the line take time), and `kvt16` and `kvt16 sim` run as processes in a folder of the
// run's own.

#include "database/SiteFile.h"
#include "link/PanelLink.h"
#include "link/PortSettings.h"
#include "model/SiteAssignment.h"
#include "protocol/PanelProtocol.h"
#include "protocol/PanelSession.h"
#include "sim/FactoryImage.h"
#include "sim/SimulatedLine.h"
#include "sim/SimulatedPanel.h"
#include "util/FileIo.h"
#include "util/MemorySettingsStore.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace kvt::bench {

namespace fs = std::filesystem;

enum class Scenario { FullRead, NothingToRead, OneByteWrite };

// ---- the schedule ---------------------------------------------------------------------------------

class FixedClock : public LocalClock {
public:
    LocalDateTime now() const override { return {2024, 1, 1, 12, 0, 0}; }
};

// Every block of the factory image changed in one byte, so that every check value differs.
inline ImageBytes panelImage(Scenario scenario)
{
    ImageBytes image = factoryDefaultImage();
    if (scenario == Scenario::FullRead)
        for (const auto& block : image::kBlocks)
            image[block.offset] ^= 0x01;
    return image;
}

inline std::vector<std::string> siteChanges(Scenario scenario)
{
    if (scenario == Scenario::OneByteWrite)
        return {"Zone_Class[4].VoiceMessage=17"};
    return {};
}

inline PanelSession::Operation operationOf(Scenario scenario)
{
    return scenario == Scenario::OneByteWrite ? PanelSession::Operation::Write : PanelSession::Operation::Read;
}

struct Schedule {
    double seconds = 0; // from Start to the end of the connection; 0 when it could not be run
    int requests = 0;   // the frames the program sent meanwhile
};

// The scenario on the virtual clock.
inline Schedule protocolSchedule(Scenario scenario)
{
    SimulatedPanelConfig config;
    config.clock = FixedClock().now();
    SimulatedPanel panel(config, panelImage(scenario), EventBuffer{});
    SimulatedLine line(panel, kDirectBaud);
    int requests = 0;
    panel.setFrameObserver([&requests](TraceDirection direction, std::span<const uint8_t>, std::span<const ByteRange>) {
        if (direction == TraceDirection::Received)
            ++requests;
    });
    MemorySettingsStore store;
    PanelLink link(line.programPort(), store);
    link.load();
    link.overridePort(LinkMode::Direct, "/dev/simulated");
    link.open();

    PanelDefinition site;
    SiteDetails details;
    site.SetAllDefaults(true);
    for (const auto& change : siteChanges(scenario))
        applyAssignment(change, details, site);
    FixedClock clock;
    PanelProtocol protocol(link, site, details, clock);
    std::array<uint8_t, OperatorRights::kFlagCount> all;
    all.fill(1);
    protocol.setRights(OperatorRights(all));

    PanelSession session(protocol, LinkMode::Direct, operationOf(scenario));
    int64_t finishedAt = 0;
    session.setFinishedHandler([&] { finishedAt = line.nanoseconds(); });
    line.setProgramTick([&] {
        protocol.tick();
        session.tick();
    });
    if (!session.begin() || !line.runUntil([&] { return session.finished(); }, 100000) || session.failure())
        return {};
    return {static_cast<double>(finishedAt) / 1e9, requests};
}

inline double scheduleSeconds(Scenario scenario) { return protocolSchedule(scenario).seconds; }

// ---- the real thing -------------------------------------------------------------------------------

inline fs::path kvt16Program()
{
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path() / "kvt16";
}

// A new database's first login (the setting's default value).
inline constexpr const char* kLogin = "VIZUZ";
inline constexpr const char* kPassword = "DUSK";

// KVT16_BENCH_SHORT: one run of each scenario, as the test command checks that they still work.
inline int iterations(int full) { return std::getenv("KVT16_BENCH_SHORT") != nullptr ? 1 : full; }

inline pid_t startProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& folder)
{
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    const int none = ::open("/dev/null", O_RDWR);
    if (none < 0 || ::chdir(folder.c_str()) != 0)
        ::_exit(127);
    ::dup2(none, 0);
    ::dup2(none, 1);
    ::dup2(none, 2);
    // A customer database of the run's own, whose first login the panel commands need.
    ::setenv("KVT16_DATA", folder.c_str(), 1);
    ::setenv("KVT16_PASSWORD", kPassword, 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

inline int waitFor(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The serial port locks a device by its base name: a name of this run's own.
inline std::string linkName() { return "panel" + std::to_string(::getpid()); }

// `kvt16 sim` in the background for one run of the scenario.
class SimulatedPanelProcess {
public:
    SimulatedPanelProcess(const fs::path& program, const fs::path& folder)
        : pid_(startProgram(program, {"sim", "--link", linkName(), "--image", "panel.bin"}, folder))
    {
        for (int i = 0; i < 500 && !fs::is_symlink(folder / linkName()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~SimulatedPanelProcess()
    {
        ::kill(pid_, SIGTERM);
        waitFor(pid_);
    }

private:
    pid_t pid_;
};

// A folder of the run's own holding the panel's memory (panel.bin, for `kvt16 sim --image`) and
// the site (site.C16) of the scenario.
inline fs::path prepareRunFolder(Scenario scenario, const std::string& prefix)
{
    const fs::path folder = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
    fs::create_directories(folder);
    writeFileAtomically(folder / "panel.bin", panelImage(scenario));
    SiteDetails details;
    PanelDefinition site;
    site.SetAllDefaults(true);
    for (const auto& change : siteChanges(scenario))
        applyAssignment(change, details, site);
    saveSiteFile(folder / "site.C16", details, site);
    return folder;
}

// `kvt16 panel read` or `panel write` of the scenario on `port`.
inline std::vector<std::string> panelArguments(Scenario scenario, const std::string& port)
{
    if (scenario == Scenario::OneByteWrite)
        return {"panel", "write", "--port", port, "--site", "site.C16", "--login", kLogin};
    return {"panel", "read", "--port", port, "--site", "site.C16", "--out", "out.C16", "--login", kLogin};
}

// Runs `kvt16 args` in `folder` as one iteration, its wall time the iteration's time; false (the
// benchmark skipped with `failure`) when the command failed.
inline bool timedRun(benchmark::State& state, const fs::path& program, const std::vector<std::string>& args,
                     const fs::path& folder, const char* failure, double& total)
{
    const auto start = std::chrono::steady_clock::now();
    const int code = waitFor(startProgram(program, args, folder));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (code != 0) {
        state.SkipWithError(failure);
        return false;
    }
    state.SetIterationTime(seconds);
    total += seconds;
    return true;
}

// The mean wall time of the runs against the protocol's schedule.
inline void countAgainstSchedule(benchmark::State& state, double schedule, double total, int runs)
{
    state.counters["schedule_s"] = schedule;
    state.counters["wall_s"] = total / runs;
    state.counters["ratio"] = total / runs / schedule;
}

} // namespace kvt::bench

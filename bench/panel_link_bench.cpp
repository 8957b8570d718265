// The link against its own schedule: `kvt16 panel` talking to `kvt16 sim` over a real
// pseudo-terminal, timed on the wall clock, compared with the protocol's schedule for the same
// operation, that is its poll delays plus the bytes' time on the line at 9600 baud. The schedule
// comes from the same protocol engine and simulated panel run on a virtual clock, where nothing
// but the protocol's own timers and the line take time. A ratio near 1 means the program adds no
// waiting of its own; what it adds beyond the schedule is its start and exit.
//
// Scenarios: a full FROM Panel read (every block differs: 1797 bytes in 29 requests), a read with
// nothing to transfer, and a TO Panel write of one changed byte (in a new connection there is no
// reference copy, so its whole block goes: the last block, 90 bytes in 3 writes).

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

namespace {

using namespace kvt;
namespace fs = std::filesystem;

enum class Scenario { FullRead, NothingToRead, OneByteWrite };

// ---- the schedule ---------------------------------------------------------------------------------

class FixedClock : public LocalClock {
public:
    LocalDateTime now() const override { return {2024, 1, 1, 12, 0, 0}; }
};

// Every block of the factory image changed in one byte, so that every check value differs.
ImageBytes panelImage(Scenario scenario)
{
    ImageBytes image = factoryDefaultImage();
    if (scenario == Scenario::FullRead)
        for (const auto& block : image::kBlocks)
            image[block.offset] ^= 0x01;
    return image;
}

std::vector<std::string> siteChanges(Scenario scenario)
{
    if (scenario == Scenario::OneByteWrite)
        return {"Zone_Class[4].VoiceMessage=17"};
    return {};
}

PanelSession::Operation operationOf(Scenario scenario)
{
    return scenario == Scenario::OneByteWrite ? PanelSession::Operation::Write : PanelSession::Operation::Read;
}

// Seconds from Start to the end of the connection, on the virtual clock.
double scheduleSeconds(Scenario scenario)
{
    SimulatedPanelConfig config;
    config.clock = FixedClock().now();
    SimulatedPanel panel(config, panelImage(scenario), EventBuffer{});
    SimulatedLine line(panel, kDirectBaud);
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
        return 0;
    return static_cast<double>(finishedAt) / 1e9;
}

// ---- the real thing -------------------------------------------------------------------------------

fs::path kvt16Program()
{
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path() / "kvt16";
}

// A new database's first login (the setting's default value).
constexpr const char* kLogin = "VIZUZ";
constexpr const char* kPassword = "DUSK";

// KVT16_BENCH_SHORT: one run of each scenario, as the test command checks that they still work.
int iterations(int full) { return std::getenv("KVT16_BENCH_SHORT") != nullptr ? 1 : full; }

pid_t startProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& folder)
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

int waitFor(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The serial port locks a device by its base name: a name of this run's own.
std::string linkName() { return "panel" + std::to_string(::getpid()); }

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

void BM_PanelLink(benchmark::State& state, Scenario scenario)
{
    const fs::path program = kvt16Program();
    if (!fs::exists(program)) {
        state.SkipWithError("kvt16 is not built beside this benchmark");
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("kvt16-link-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    writeFileAtomically(folder / "panel.bin", panelImage(scenario));
    {
        SiteDetails details;
        PanelDefinition site;
        site.SetAllDefaults(true);
        for (const auto& change : siteChanges(scenario))
            applyAssignment(change, details, site);
        saveSiteFile(folder / "site.C16", details, site);
    }
    const double schedule = scheduleSeconds(scenario);
    if (schedule <= 0) {
        state.SkipWithError("the schedule could not be worked out");
        return;
    }

    const std::vector<std::string> args =
        scenario == Scenario::OneByteWrite
            ? std::vector<std::string>{"panel",  "write",    "--port",  "./" + linkName(),
                                       "--site", "site.C16", "--login", kLogin}
            : std::vector<std::string>{"panel",    "read",  "--port",  "./" + linkName(), "--site",
                                       "site.C16", "--out", "out.C16", "--login",         kLogin};
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        // A fresh panel for each run, so that a write finds the same differences every time.
        SimulatedPanelProcess sim(program, folder);
        const auto start = std::chrono::steady_clock::now();
        const int code = waitFor(startProgram(program, args, folder));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (code != 0) {
            state.SkipWithError("kvt16 panel failed");
            break;
        }
        state.SetIterationTime(seconds);
        total += seconds;
        ++runs;
    }
    fs::remove_all(folder);
    if (runs == 0)
        return;
    state.counters["schedule_s"] = schedule;
    state.counters["wall_s"] = total / runs;
    state.counters["ratio"] = total / runs / schedule;
}

BENCHMARK_CAPTURE(BM_PanelLink, full_read, Scenario::FullRead)
    ->UseManualTime()
    ->Iterations(iterations(2))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanelLink, nothing_to_read, Scenario::NothingToRead)
    ->UseManualTime()
    ->Iterations(iterations(5))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PanelLink, one_byte_write, Scenario::OneByteWrite)
    ->UseManualTime()
    ->Iterations(iterations(5))
    ->Unit(benchmark::kMillisecond);

} // namespace

// A panel behind an IP-to-serial converter against the same panel on the serial line: `kvt16 panel`
// against `kvt16 sim`, over its pseudo-terminal directly, through the real ser2net as raw TCP, and
// through ser2net behind a relay that adds 50 ms each way (a 100 ms round trip). A full FROM Panel
// read on all three; a connection with nothing to read and a one-byte write directly and through
// ser2net. Each is timed on the wall clock beside the protocol's own schedule for it.
// Goals: through ser2net within 1.05x the direct read; with the round trip, within the schedule
// plus one round trip per request the program sends (counted in the schedule's run).

#include "DelayingRelay.h"
#include "PanelRun.h"
#include "Ser2netProcess.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace kvt;
using namespace kvt::bench;

enum class Path { Direct, Ser2net, Ser2netWithRoundTrip };

constexpr auto kOneWay = std::chrono::milliseconds(50);

void BM_NetworkLink(benchmark::State& state, Path path, Scenario scenario)
{
    const fs::path program = kvt16Program();
    if (!fs::exists(program)) {
        state.SkipWithError("kvt16 is not built beside this benchmark");
        return;
    }
    const fs::path folder = prepareRunFolder(scenario, "kvt16-network-bench-");
    const Schedule schedule = protocolSchedule(scenario);
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SimulatedPanelProcess sim(program, folder);
        std::unique_ptr<test::Ser2netProcess> converter;
        std::unique_ptr<test::DelayingRelay> relay;
        std::string port = "./" + linkName();
        if (path != Path::Direct) {
            converter = std::make_unique<test::Ser2netProcess>(folder, fs::read_symlink(folder / linkName()));
            if (!converter->ready()) {
                state.SkipWithError("ser2net did not start (scripts/setup installs it)");
                break;
            }
            uint16_t tcpPort = converter->rawPort();
            if (path == Path::Ser2netWithRoundTrip) {
                relay = std::make_unique<test::DelayingRelay>(tcpPort, kOneWay);
                tcpPort = relay->port();
            }
            port = "tcp://127.0.0.1:" + std::to_string(tcpPort);
        }
        state.ResumeTiming();
        if (!timedRun(state, program, panelArguments(scenario, port), folder, "kvt16 panel failed", total))
            break;
        ++runs;
    }
    fs::remove_all(folder);
    if (runs == 0)
        return;
    countAgainstSchedule(state, schedule.seconds, total, runs);
    if (path == Path::Ser2netWithRoundTrip) {
        state.counters["requests"] = schedule.requests;
        state.counters["goal_s"] =
            schedule.seconds + schedule.requests * 2 * std::chrono::duration<double>(kOneWay).count();
    }
}

// The full read on every path; the shorter operations directly and through ser2net.
const bool registered = [] {
    const struct {
        const char* name;
        Path path;
        Scenario scenario;
    } runs[] = {
        {"direct_pty", Path::Direct, Scenario::FullRead},
        {"ser2net_raw_tcp", Path::Ser2net, Scenario::FullRead},
        {"ser2net_100ms_round_trip", Path::Ser2netWithRoundTrip, Scenario::FullRead},
        {"direct_pty_nothing_to_read", Path::Direct, Scenario::NothingToRead},
        {"ser2net_raw_tcp_nothing_to_read", Path::Ser2net, Scenario::NothingToRead},
        {"direct_pty_one_byte_write", Path::Direct, Scenario::OneByteWrite},
        {"ser2net_raw_tcp_one_byte_write", Path::Ser2net, Scenario::OneByteWrite},
    };
    for (const auto& run : runs)
        benchmark::RegisterBenchmark((std::string("BM_NetworkLink/") + run.name).c_str(), BM_NetworkLink, run.path,
                                     run.scenario)
            ->UseManualTime()
            ->Iterations(iterations(3))
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace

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

#include "PanelRun.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kvt;
using namespace kvt::bench;

void BM_PanelLink(benchmark::State& state, Scenario scenario)
{
    const fs::path program = kvt16Program();
    if (!fs::exists(program)) {
        state.SkipWithError("kvt16 is not built beside this benchmark");
        return;
    }
    const fs::path folder = prepareRunFolder(scenario, "kvt16-link-bench-");
    const double schedule = scheduleSeconds(scenario);
    if (schedule <= 0) {
        state.SkipWithError("the schedule could not be worked out");
        return;
    }
    const std::vector<std::string> args = panelArguments(scenario, "./" + linkName());
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        // A fresh panel for each run, so that a write finds the same differences every time.
        SimulatedPanelProcess sim(program, folder);
        if (!timedRun(state, program, args, folder, "kvt16 panel failed", total))
            break;
        ++runs;
    }
    fs::remove_all(folder);
    if (runs > 0)
        countAgainstSchedule(state, schedule, total, runs);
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

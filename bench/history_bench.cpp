// The site history's two figures against their goal of 5 ms each: recording one transfer, and
// listing one site's records, both when the history holds 10 000 records of 200 sites. Opening
// the file (with its integrity check) is measured apart, as kvt16 pays it once per command.
#include "history/ConfigurationSnapshot.h"
#include "history/SiteHistory.h"
#include "model/SiteAssignment.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace kvt;

constexpr int kSites = 200;
constexpr int kRecords = 10'000;
constexpr HistoryTime kStart{std::chrono::seconds(1'700'000'000)};

struct Site {
    explicit Site(int entryDelay = 30)
    {
        panel.SetAllDefaults(true);
        details.location = "Benchmark Site";
        applyAssignment("Zone_Class[2].EntryDelay=" + std::to_string(entryDelay), details, panel);
    }
    SiteDetails details;
    PanelDefinition panel;
};

std::string siteName(int n) { return "Site " + std::to_string(n % kSites); }

CompletedTransfer transfer(int n)
{
    CompletedTransfer t;
    t.time = kStart + std::chrono::seconds(n);
    t.operatorName = "VIZUZ";
    t.kind = n % 2 == 0 ? TransferKind::Read : TransferKind::Write;
    t.siteName = siteName(n);
    t.panelVersion = 620;
    return t;
}

// The filled history, made once per run in a folder of its own. Its records are appended one
// transaction each, as the programs append them; their changes are made up, not computed.
const std::filesystem::path& filledFolder()
{
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / "kvt16-history-bench";
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        const Site site;
        const auto snapshot = snapshotConfiguration(site.details, site.panel);
        HistoryDatabase history(path / HistoryDatabase::kFileName, kStart);
        const ChangeFinder madeUp = [](std::span<const uint8_t>) {
            return std::vector<std::string>{"Zone_Class[2].EntryDelay: 20 -> 30"};
        };
        for (int n = 0; n < kRecords; ++n) {
            const CompletedTransfer t = transfer(n);
            history.append(
                {{t.time, t.operatorName, t.kind, t.siteName, "Benchmark Site", t.panelVersion, {}}, snapshot}, madeUp);
        }
        return path;
    }();
    return folder;
}

// The desktop program's way: the history open, one completed transfer recorded, its changes
// found against the site's previous configuration. Each record differs from the site's one
// before, so every one is compared field by field.
void BM_RecordOneTransfer(benchmark::State& state)
{
    SiteHistory history(filledFolder());
    const Site sites[] = {Site(31), Site(32)};
    int n = kRecords;
    for (auto _ : state) {
        const Site& site = sites[(n / kSites) % 2];
        const HistoryOutcome outcome = history.record(transfer(n++), site.details, &site.panel);
        if (!outcome.kept())
            state.SkipWithError(outcome.failure.c_str());
    }
}
BENCHMARK(BM_RecordOneTransfer)->Unit(benchmark::kMillisecond);

void BM_ListOneSite(benchmark::State& state)
{
    HistoryDatabase history(filledFolder() / HistoryDatabase::kFileName, kStart);
    int n = 0;
    for (auto _ : state) {
        const auto records = history.list(siteName(n++));
        benchmark::DoNotOptimize(records.data());
        if (records.size() < kRecords / kSites)
            state.SkipWithError("a site's records are missing");
    }
}
BENCHMARK(BM_ListOneSite)->Unit(benchmark::kMillisecond);

// kvt16's way: every command opens the file and checks its integrity first.
void BM_OpenWithIntegrityCheck(benchmark::State& state)
{
    for (auto _ : state) {
        HistoryDatabase history(filledFolder() / HistoryDatabase::kFileName, kStart);
        benchmark::DoNotOptimize(&history);
    }
}
BENCHMARK(BM_OpenWithIntegrityCheck)->Unit(benchmark::kMillisecond);

} // namespace

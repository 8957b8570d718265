// The company database at scale, on a private PostgreSQL cluster: a generated company (sites,
// each with a history), then one laptop's synchronisation of 100 new history records, listing
// sites by a name prefix, and one site's history. KVT16_BENCH_SHORT=1 makes the company small.
#include "PostgresCluster.h"

#include "company/CompanyHistory.h"
#include "company/CompanySchema.h"
#include "company/CompanySites.h"
#include "company/CompanySync.h"
#include "history/ConfigurationSnapshot.h"
#include "history/HistoryExchange.h"
#include "model/SiteAssignment.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace kvt;

constexpr HistoryTime kStart{std::chrono::seconds(1'700'000'000)};
constexpr int kChangedRecords = 100;

bool shortRun() { return std::getenv("KVT16_BENCH_SHORT") != nullptr; }
int siteCount() { return shortRun() ? 20 : 2000; }
int recordsPerSite() { return shortRun() ? 2 : 20; }

std::string siteName(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "Site %04d", n);
    return name;
}

std::vector<uint8_t> configuration(int n)
{
    auto site = std::make_unique<std::pair<SiteDetails, PanelDefinition>>();
    site->second.SetAllDefaults(true);
    site->first.location = "Location " + std::to_string(n);
    applyAssignment("Zone_Class[2].EntryDelay=" + std::to_string(n % 200), site->first, site->second);
    return snapshotConfiguration(site->first, site->second);
}

TravellingRecord record(const std::string& uid, const std::string& site, int n, const std::vector<uint8_t>& bytes)
{
    TravellingRecord r;
    r.uid = uid;
    r.facts.time = kStart + std::chrono::seconds(n);
    r.facts.operatorName = "BENCH";
    r.facts.kind = TransferKind::Read;
    r.facts.site = site;
    r.facts.location = "Location";
    r.facts.panelVersion = 620;
    r.configuration = bytes;
    r.changes = {"Zone_Class[2].EntryDelay: 20 -> 30"};
    return r;
}

// The cluster and its generated company, made once per run.
struct Company {
    Company()
    {
        if (!cluster.failure().empty())
            return;
        database = cluster.createDatabase();
        PgConnection connection(cluster.conninfo(database));
        bringCompanySchemaUpToDate(connection);
        std::vector<TravellingRecord> records;
        for (int s = 0; s < siteCount(); ++s) {
            LocalSite site;
            site.file.name = siteName(s);
            site.configuration = configuration(s);
            uploadSite(connection, site, 0, "BENCH", kStart);
            for (int r = 0; r < recordsPerSite(); ++r) {
                records.push_back(
                    record("gen-" + std::to_string(s) + "-" + std::to_string(r), site.name(), r, site.configuration));
                if (r > 0) // as in a real history, most records are reads without changes kept
                    records.back().configuration.reset();
            }
            if (records.size() >= 1000) {
                sendHistoryRecords(connection, records);
                records.clear();
            }
        }
        sendHistoryRecords(connection, records);
    }

    kvt::test::PostgresCluster cluster;
    std::string database;
};

Company& company()
{
    static Company made;
    return made;
}

void BM_Sync100ChangedRecords(benchmark::State& state)
{
    Company& c = company();
    if (!c.cluster.failure().empty())
        return state.SkipWithError(c.cluster.failure().c_str());
    const auto folder = std::filesystem::temp_directory_path() / "kvt16-company-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    PgConnection connection(c.cluster.conninfo(c.database));
    HistoryDatabase history(folder / HistoryDatabase::kFileName, kStart);
    const SyncRequest request{folder, "BENCH", kStart, {}};
    synchronise(connection, history, request); // the laptop catches up with the company first
    const auto bytes = configuration(1);
    int batch = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<TravellingRecord> made;
        for (int r = 0; r < kChangedRecords; ++r)
            made.push_back(
                record("local-" + std::to_string(batch) + "-" + std::to_string(r), siteName(r % 10), r, bytes));
        ++batch;
        // Made here: recorded locally as the programs record them, ready to go up.
        for (const auto& m : made)
            history.append({m.facts, m.configuration}, [](std::span<const uint8_t>) {
                return std::vector<std::string>{"Zone_Class[2].EntryDelay: 20 -> 30"};
            });
        state.ResumeTiming();
        const SyncReport report = synchronise(connection, history, request);
        if (report.recordsUp != kChangedRecords)
            state.SkipWithError("the records did not all go up");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Sync100ChangedRecords)->Unit(benchmark::kMillisecond);

void BM_ListSitesByPrefix(benchmark::State& state)
{
    Company& c = company();
    if (!c.cluster.failure().empty())
        return state.SkipWithError(c.cluster.failure().c_str());
    PgConnection connection(c.cluster.conninfo(c.database));
    for (auto _ : state)
        benchmark::DoNotOptimize(sitesByPrefix(connection, "site 001"));
}
BENCHMARK(BM_ListSitesByPrefix)->Unit(benchmark::kMillisecond);

void BM_OneSitesHistory(benchmark::State& state)
{
    Company& c = company();
    if (!c.cluster.failure().empty())
        return state.SkipWithError(c.cluster.failure().c_str());
    PgConnection connection(c.cluster.conninfo(c.database));
    for (auto _ : state)
        benchmark::DoNotOptimize(siteHistory(connection, siteName(7)));
}
BENCHMARK(BM_OneSitesHistory)->Unit(benchmark::kMillisecond);

} // namespace

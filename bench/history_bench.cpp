// The site history's costs at three sizes, so that a cost growing faster than the file shows:
// recording one transfer (goal 5 ms), listing one site's records (goal 10 ms) and opening the
// file (kvt16 pays it once per command), with 1 000, 100 000 and 1 000 000 records of up to
// 2 000 sites. KVT16_BENCH_SHORT=1 keeps the smallest size only.
//
// The filled files are made once in the temporary folder and kept between runs, since filling a
// million records takes a while; half of the records keep a configuration, as reads and writes do.
#include "history/ConfigurationSnapshot.h"
#include "history/HistorySchema.h"
#include "history/SiteHistory.h"
#include "model/SiteAssignment.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>

namespace {

using namespace kvt;

constexpr int kMaxSites = 2000;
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

int sitesOf(int64_t records)
{
    return static_cast<int>(std::min<int64_t>(kMaxSites, std::max<int64_t>(1, records / 5)));
}
std::string siteName(int64_t n, int64_t records) { return "Site " + std::to_string(n % sitesOf(records)); }

CompletedTransfer transfer(int64_t n, int64_t records)
{
    CompletedTransfer t;
    t.time = kStart + std::chrono::seconds(n);
    t.operatorName = "VIZUZ";
    t.kind = n % 2 == 0 ? TransferKind::Read : TransferKind::Clock;
    t.siteName = siteName(n, records);
    t.panelVersion = 620;
    return t;
}

void check(int code, sqlite3* db)
{
    if (code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Rows written straight in one transaction: a million appends one transaction each would take
// longer than every measurement together. The rows are those that append() writes.
void fill(const std::filesystem::path& file, int64_t records)
{
    {
        HistoryDatabase made(file, kStart);
    } // the schema, as the programs make it
    const Site site;
    const auto snapshot = snapshotConfiguration(site.details, site.panel);
    sqlite3* db = nullptr;
    check(sqlite3_open(file.c_str(), &db), db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* record = nullptr;
    sqlite3_stmt* configuration = nullptr;
    sqlite3_stmt* change = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO transfer_record (time_utc, operator, kind, site, location, panel_version,"
                             " check1, check2, check3, check4, check5, change_count)"
                             " VALUES (?1, 'VIZUZ', ?2, ?3, 'Benchmark Site', 620, 0, 0, 0, 0, 0, ?4)",
                             -1, &record, nullptr),
          db);
    check(sqlite3_prepare_v2(db, "INSERT INTO configuration (record_id, exchange_bytes) VALUES (?1, ?2)", -1,
                             &configuration, nullptr),
          db);
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO changed_field (record_id, position, line)"
                             " VALUES (?1, 0, 'Zone_Class[2].EntryDelay: 20 -> 30')",
                             -1, &change, nullptr),
          db);
    for (int64_t n = 0; n < records; ++n) {
        const CompletedTransfer t = transfer(n, records);
        const bool keeps = keepsConfiguration(t.kind);
        sqlite3_bind_int64(record, 1, t.time.time_since_epoch().count());
        sqlite3_bind_text(record, 2, std::string(transferKindName(t.kind)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(record, 3, t.siteName.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(record, 4, keeps ? 1 : 0);
        check(sqlite3_step(record), db);
        sqlite3_reset(record);
        if (!keeps)
            continue;
        const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
        sqlite3_bind_int64(configuration, 1, id);
        sqlite3_bind_blob(configuration, 2, snapshot.data(), static_cast<int>(snapshot.size()), SQLITE_STATIC);
        check(sqlite3_step(configuration), db);
        sqlite3_reset(configuration);
        sqlite3_bind_int64(change, 1, id);
        check(sqlite3_step(change), db);
        sqlite3_reset(change);
    }
    sqlite3_finalize(record);
    sqlite3_finalize(configuration);
    sqlite3_finalize(change);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// The data folder holding a history of `records` records, made on first use and kept.
const std::filesystem::path& filledFolder(int64_t records)
{
    static std::map<int64_t, std::filesystem::path> folders;
    if (auto found = folders.find(records); found != folders.end())
        return found->second;
    const auto path = std::filesystem::temp_directory_path() /
                      ("kvt16-history-bench-" + std::to_string(records) + "-v" + std::to_string(kHistorySchemaVersion));
    const auto ready = path / "filled";
    if (!std::filesystem::exists(ready)) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        fill(path / HistoryDatabase::kFileName, records);
        std::ofstream{ready};
    }
    return folders.emplace(records, path).first->second;
}

// The desktop program's way: the history open, one completed transfer recorded, its changes
// found against the site's previous configuration. Each record differs from the site's one
// before, so every one is compared field by field.
void BM_RecordOneTransfer(benchmark::State& state)
{
    const int64_t records = state.range(0);
    SiteHistory history(filledFolder(records));
    history.database(kStart); // opened once, as the desktop program keeps it open; BM_Open times that
    const Site sites[] = {Site(31), Site(32)};
    int64_t n = records;
    for (auto _ : state) {
        CompletedTransfer t = transfer(n, records);
        t.kind = TransferKind::Write;
        const Site& site = sites[(n / sitesOf(records)) % 2];
        ++n;
        const HistoryOutcome outcome = history.record(t, site.details, &site.panel);
        if (!outcome.kept())
            state.SkipWithError(outcome.failure.c_str());
    }
}

void BM_ListOneSite(benchmark::State& state)
{
    const int64_t records = state.range(0);
    HistoryDatabase history(filledFolder(records) / HistoryDatabase::kFileName, kStart);
    int64_t n = 0;
    for (auto _ : state) {
        const auto list = history.list(siteName(n++, records));
        benchmark::DoNotOptimize(list.data());
        if (list.size() < static_cast<size_t>(records / sitesOf(records)))
            state.SkipWithError("a site's records are missing");
    }
}

// kvt16's way: every command opens the file first.
void BM_Open(benchmark::State& state)
{
    const auto file = filledFolder(state.range(0)) / HistoryDatabase::kFileName;
    for (auto _ : state) {
        HistoryDatabase history(file, kStart);
        benchmark::DoNotOptimize(&history);
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Arg(1'000);
    if (std::getenv("KVT16_BENCH_SHORT") == nullptr)
        b->Arg(100'000)->Arg(1'000'000);
}

BENCHMARK(BM_RecordOneTransfer)->Apply(sizes);
BENCHMARK(BM_ListOneSite)->Apply(sizes);
BENCHMARK(BM_Open)->Apply(sizes);

} // namespace

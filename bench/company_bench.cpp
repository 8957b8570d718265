// The company database at scale, on a private PostgreSQL cluster (loopback): a generated company of
// 50 technicians and N sites with 100 history records each, and a laptop that has caught up with
// it by a real first synchronisation. Measured: synchronising the laptop when 100 records were made
// on it, listing the sites whose name begins with a prefix, and one site's history.
//
// The company is made on the server by set-based statements (INSERT ... SELECT over
// generate_series) in the shape the program stores: half of the records keep a configuration, as
// reads and writes do, and the configurations are a hundred variants. How long the generation and
// the laptop's first synchronisation took, and the sizes, are printed on the error stream.
//
// At 200, 2 000 and 20 000 sites; the test command's short run (KVT16_BENCH_SHORT set) takes 20
// sites with 5 records each.
#include "PostgresCluster.h"

#include "company/CompanyHistory.h"
#include "company/CompanySchema.h"
#include "company/CompanySites.h"
#include "company/CompanySync.h"
#include "history/ConfigurationSnapshot.h"
#include "history/HistoryExchange.h"
#include "model/SiteAssignment.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace kvt;

constexpr HistoryTime kStart{std::chrono::seconds(1'700'000'000)};
constexpr int kTechnicians = 50;
constexpr int kVariants = 100;
constexpr int kChangedRecords = 100;

bool shortRun() { return std::getenv("KVT16_BENCH_SHORT") != nullptr; }
int recordsPerSite() { return shortRun() ? 5 : 100; }

// The generated names: "Site 00000", "Site 00001", ...
std::string siteName(int n)
{
    char name[32];
    std::snprintf(name, sizeof name, "Site %05d", n);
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

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The sites with their first version: $1 sites, changed by $2 technicians, configured as one of $3
// variants.
constexpr const char* kGenerateSites =
    "INSERT INTO site (name_key, name, location, phone, configuration, version, change_uid, changed_by, changed_seq)"
    " SELECT lower(g.name), g.name, 'Street ' || s || ', Town ' || s % 97, '', v.configuration, 1,"
    "        md5('site ' || s), 'TECH' || lpad((1 + s % $2::integer)::text, 2, '0'), nextval('change_seq')"
    " FROM generate_series(0, $1::integer - 1) s"
    " CROSS JOIN LATERAL (SELECT 'Site ' || lpad(s::text, 5, '0') AS name) g"
    " JOIN variant v ON v.n = s % $3::integer ORDER BY s";
constexpr const char* kGenerateVersions =
    "INSERT INTO site_version (name_key, version, configuration, change_uid, changed_by)"
    " SELECT name_key, version, configuration, change_uid, changed_by FROM site";
// Each site's records by $1 technicians, of $2 variants: $3 a site, one a day from time $4, numbered
// in the order of time as they would have arrived.
constexpr const char* kGenerateRecords =
    "INSERT INTO history_record (uid, seq, time_utc, operator, kind, site, site_key, location, panel_version,"
    "                            checks, configuration, changes)"
    " SELECT md5('record ' || s.n || ' ' || r), nextval('change_seq'), $4::bigint + r * 86400 + s.n,"
    "        'TECH' || lpad((1 + (s.n + r) % $1::integer)::text, 2, '0'),"
    "        (ARRAY['read', 'write', 'clock', 'events'])[1 + r % 4], s.name, s.name_key, s.location, 620,"
    "        ARRAY[4660, 22136, 39612, 57072, 1], CASE WHEN r % 4 < 2 THEN v.configuration END,"
    "        CASE WHEN r % 4 = 1 THEN ARRAY['Zone_Class[2].EntryDelay: 20 -> 30'] ELSE '{}' END"
    " FROM generate_series(0, $3::integer - 1) r"
    " CROSS JOIN (SELECT row_number() OVER (ORDER BY name_key) - 1 AS n, name, name_key, location FROM site) s"
    " JOIN variant v ON v.n = (s.n + r) % $2::integer ORDER BY r, s.n";

// Where a synchronisation's time goes, told by its checkpoints, in milliseconds a synchronisation:
// up to the records sent (the state read, the records stored), on to the sites fetched (the state
// written, every site file read and compared with its base, the changed sites asked for), on to the
// records fetched (the state written, the company's new records fetched and imported), and the rest
// (the state written).
class SyncPhases {
public:
    SyncCheckpoint checkpoint()
    {
        return [this](SyncPoint point) {
            if (point == SyncPoint::RecordsSent)
                lap("records_up");
            else if (point == SyncPoint::SitesFetched)
                lap("sites");
            else if (point == SyncPoint::RecordsFetched)
                lap("records_down");
        };
    }
    void start() { last_ = std::chrono::steady_clock::now(); }
    void finish() { lap("rest"); }
    double seconds(const std::string& phase) const
    {
        const auto it = spent_.find(phase);
        return it == spent_.end() ? 0 : it->second;
    }
    void report(benchmark::State& state) const
    {
        for (const auto& [name, seconds] : spent_)
            state.counters[name + "_ms"] = benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
    }

private:
    void lap(const std::string& phase)
    {
        const auto now = std::chrono::steady_clock::now();
        spent_[phase] += std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }

    std::chrono::steady_clock::time_point last_;
    std::map<std::string, double> spent_;
};

// A generated company on the shared cluster, and a laptop that caught up with it.
class Company {
public:
    Company(kvt::test::PostgresCluster& cluster, int sites) : sites_(sites)
    {
        database_ = cluster.createDatabase();
        conninfo_ = cluster.conninfo(database_);
        std::string folder = (std::filesystem::temp_directory_path() / "kvt16-company-bench-XXXXXX").string();
        if (!::mkdtemp(folder.data()))
            throw std::runtime_error("no temporary folder for the laptop");
        laptop_ = folder;
        PgConnection connection(conninfo_);
        bringCompanySchemaUpToDate(connection);

        auto start = std::chrono::steady_clock::now();
        connection.execute("CREATE TEMPORARY TABLE variant (n integer PRIMARY KEY, configuration bytea NOT NULL)");
        for (int n = 0; n < kVariants; ++n)
            connection.run("INSERT INTO variant VALUES ($1, $2)", {n, PgValue::bytes(configuration(n))});
        connection.run(kGenerateSites, {sites, kTechnicians, kVariants});
        connection.run(kGenerateVersions);
        connection.run(kGenerateRecords,
                       {kTechnicians, kVariants, recordsPerSite(), int64_t{kStart.time_since_epoch().count()}});
        // As autovacuum leaves a database that has settled.
        connection.execute("VACUUM ANALYZE");
        const double generated = secondsSince(start);

        HistoryDatabase history(laptop_ / HistoryDatabase::kFileName, kStart);
        SyncPhases phases;
        phases.start();
        const SyncReport report =
            synchronise(connection, history, SyncRequest{laptop_, "BENCH", kStart, {}}, phases.checkpoint());
        phases.finish();

        std::fprintf(stderr,
                     "company of %d sites and %d records: generated on the server in %.1f s (%s); the laptop's"
                     " first synchronisation wrote %zu sites in %.1f s and imported %zu records in %.1f s (history"
                     " file %.0f MB)\n",
                     sites, sites * recordsPerSite(), generated,
                     connection.run("SELECT pg_size_pretty(pg_database_size(current_database()))").text(0, 0).c_str(),
                     report.sitesDown, phases.seconds("sites"), report.recordsDown, phases.seconds("records_down"),
                     static_cast<double>(std::filesystem::file_size(laptop_ / HistoryDatabase::kFileName)) / 1e6);
    }
    ~Company()
    {
        std::error_code ec;
        std::filesystem::remove_all(laptop_, ec);
    }
    Company(const Company&) = delete;
    Company& operator=(const Company&) = delete;

    int sites() const { return sites_; }
    const std::string& conninfo() const { return conninfo_; }
    const std::filesystem::path& laptop() const { return laptop_; }

private:
    int sites_;
    std::string database_;
    std::string conninfo_;
    std::filesystem::path laptop_;
};

// One cluster for the run; each size's company is made on first use.
class Companies {
public:
    // Null, with the reason in the state, when the cluster did not start or the company was not made.
    Company* of(benchmark::State& state)
    {
        if (!cluster_.failure().empty()) {
            state.SkipWithError(cluster_.failure().c_str());
            return nullptr;
        }
        const int sites = static_cast<int>(state.range(0));
        auto& company = made_[sites];
        if (!company)
            company = std::make_unique<Company>(cluster_, sites);
        return company.get();
    }

private:
    kvt::test::PostgresCluster cluster_;
    std::map<int, std::unique_ptr<Company>> made_;
};

Companies& companies()
{
    static Companies all;
    return all;
}

// Runs `body` on the state's company. A failure is the benchmark's error rather than the end of
// the program, so that the cluster still stops and the laptop's folder goes.
template <typename Body>
void onCompany(benchmark::State& state, Body&& body)
{
    try {
        if (Company* company = companies().of(state))
            body(*company);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_Sync100NewRecords(benchmark::State& state)
{
    onCompany(state, [&](Company& company) {
        PgConnection connection(company.conninfo());
        HistoryDatabase history(company.laptop() / HistoryDatabase::kFileName, kStart);
        const SyncRequest request{company.laptop(), "BENCH", kStart, {}};
        const auto bytes = configuration(1);
        int made = 0;
        SyncPhases phases;
        for (auto _ : state) {
            state.PauseTiming();
            // Recorded here as the programs record them, ready to go up.
            for (int r = 0; r < kChangedRecords; ++r, ++made) {
                HistoryFacts facts;
                facts.time = kStart + std::chrono::seconds(made);
                facts.operatorName = "BENCH";
                facts.site = siteName(made % company.sites());
                facts.location = "Street";
                facts.panelVersion = 620;
                history.append({facts, bytes}, [](std::span<const uint8_t>) {
                    return std::vector<std::string>{"Zone_Class[2].EntryDelay: 20 -> 30"};
                });
            }
            state.ResumeTiming();
            phases.start();
            const SyncReport report = synchronise(connection, history, request, phases.checkpoint());
            phases.finish();
            if (report.recordsUp != kChangedRecords || report.sitesUp + report.sitesDown != 0)
                state.SkipWithError("the synchronisation did not send just the new records");
        }
        phases.report(state);
    });
}

void BM_ListSitesByNamePrefix(benchmark::State& state)
{
    onCompany(state, [&](Company& company) {
        PgConnection connection(company.conninfo());
        for (auto _ : state)
            if (sitesByPrefix(connection, "site 0001").size() != 10)
                state.SkipWithError("the prefix did not list its 10 sites");
    });
}

void BM_OneSitesHistory(benchmark::State& state)
{
    onCompany(state, [&](Company& company) {
        PgConnection connection(company.conninfo());
        for (auto _ : state)
            if (siteHistory(connection, siteName(7)).size() < static_cast<size_t>(recordsPerSite()))
                state.SkipWithError("the site's history is short");
    });
}

// 200, 2 000 and 20 000 sites; --benchmark_filter=sites:20000/ and the like run some of them only,
// and only the companies those need are made.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->ArgName("sites");
    if (shortRun())
        b->Arg(20);
    else
        b->Arg(200)->Arg(2'000)->Arg(20'000);
}

BENCHMARK(BM_Sync100NewRecords)->Apply(sizes);
BENCHMARK(BM_ListSitesByNamePrefix)->Apply(sizes);
BENCHMARK(BM_OneSitesHistory)->Apply(sizes);

} // namespace

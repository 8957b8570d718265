// Cost of opening the customer database and of storing, reading and deleting one entry, as it
// grows. The database is a container file on disk with a Configurations folder of N entries, each
// a configuration-sized payload.
//
// The sizes are a parameter: --entries=200,2000,20000 (the default); the test command's short run
// (KVT16_BENCH_SHORT set) takes 200 only.

#include "database/TAbCompoundFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// About the size of a site's configuration stream, and about as compressible.
Bytes configurationLike(unsigned seed)
{
    // A fixed seed gives the same bytes on each call, so a payload put back later equals the one
    // first stored.
    std::mt19937 generator(seed);
    Bytes bytes(4096);
    // Indices 0, 5, 10 and so on take a random byte, 820 of the 4096; the rest repeat 0 to 15 by
    // position.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (i % 5 == 0) ? static_cast<std::uint8_t>(generator()) : static_cast<std::uint8_t>(i % 16);
    return bytes;
}

std::string siteName(std::int64_t index) { return "site " + std::to_string(index); }

std::filesystem::path scratchPath(const std::string& what)
{
    // Copies of every size share the name "run", so only the random number keeps their paths
    // apart.
    return std::filesystem::temp_directory_path() /
           ("kvt16-container-bench-" + what + "-" + std::to_string(std::random_device{}()) + ".cf");
}

// Filling a database of 20 000 entries takes seconds: each size is filled once and copied.
class FilledDatabases {
public:
    ~FilledDatabases()
    {
        // The error_code overload reports a failed removal instead of throwing, which must not
        // happen in a destructor.
        std::error_code ec;
        for (const auto& [entries, path] : paths_)
            std::filesystem::remove(path, ec);
    }

    // The returned reference stays valid while other sizes are added, because std::map does not
    // move its elements.
    const std::filesystem::path& of(std::int64_t entries)
    {
        auto found = paths_.find(entries);
        if (found != paths_.end())
            return found->second;
        const auto path = scratchPath(std::to_string(entries));
        const Bytes payload = configurationLike(1);
        kvt::TAbCompoundFile container(path.string(), "KVT16I", 512);
        container.AddFolder("Configurations");
        container.SetCurrentDirectory("\\Configurations");
        for (std::int64_t i = 0; i < entries; ++i)
            container.AddFile(siteName(i), payload, static_cast<std::int32_t>(payload.size()));
        // Closed before the path is handed out, since callers copy the file from disk.
        container.Close();
        return paths_.emplace(entries, path).first->second;
    }

private:
    std::map<std::int64_t, std::filesystem::path> paths_;
};

FilledDatabases filled;

// A private copy of the filled database for one benchmark call, so that puts and deletes never
// reach the file later calls start from.
class DatabaseOnDisk {
public:
    explicit DatabaseOnDisk(std::int64_t entries) : path_(scratchPath("run")), payload_(configurationLike(1))
    {
        std::filesystem::copy_file(filled.of(entries), path_);
        container_ = std::make_unique<kvt::TAbCompoundFile>(std::string(), std::string(), 512);
        container_->Open(path_.string());
        container_->SetCurrentDirectory("\\Configurations");
    }
    ~DatabaseOnDisk()
    {
        // Destroyed by hand because members outlive the destructor's body, and the file would
        // otherwise be removed under a live container.
        container_.reset();
        std::filesystem::remove(path_);
    }

    const std::filesystem::path& path() const { return path_; }

    kvt::TAbCompoundFile& container() { return *container_; }
    void put(const std::string& name)
    {
        container_->AddFile(name, payload_, static_cast<std::int32_t>(payload_.size()));
    }

private:
    std::filesystem::path path_;
    Bytes payload_;
    std::unique_ptr<kvt::TAbCompoundFile> container_;
};

// What every command on the database does first and last: load and check the directory and
// table, then close with nothing changed.
void BM_OpenAndClose(benchmark::State& state)
{
    DatabaseOnDisk database(state.range(0));
    const std::string path = database.path().string();
    for (auto _ : state) {
        // Each iteration builds its own container; the fixture only supplies the file and removes
        // it afterwards.
        kvt::TAbCompoundFile container(std::string(), std::string(), 512);
        container.Open(path);
        benchmark::DoNotOptimize(container.rootDir().Root());
        container.Close();
    }
}

void BM_Put(benchmark::State& state)
{
    DatabaseOnDisk database(state.range(0));
    std::int64_t next = 0;
    for (auto _ : state) {
        // The "new site" prefix cannot clash with the filled "site N" names.
        const std::string name = "new site " + std::to_string(next++);
        database.put(name);
        state.PauseTiming();
        // Taken out again off the clock, so each put meets the same number of entries.
        database.container().DeleteFile(name);
        state.ResumeTiming();
    }
}

void BM_Get(benchmark::State& state)
{
    const std::int64_t entries = state.range(0);
    DatabaseOnDisk database(entries);
    std::int64_t next = 0;
    Bytes data;
    for (auto _ : state) {
        data.clear();
        // The index wraps round the filled names: with 200 entries, read 200 asks for "site 0"
        // again.
        database.container().OpenFile(siteName(next++ % entries), data);
        benchmark::DoNotOptimize(data.data());
    }
}

void BM_Delete(benchmark::State& state)
{
    const std::int64_t entries = state.range(0);
    DatabaseOnDisk database(entries);
    std::int64_t next = 0;
    for (auto _ : state) {
        const std::string name = siteName(next++ % entries);
        database.container().DeleteFile(name);
        state.PauseTiming();
        // Put back untimed under the same name, so the count holds and the name exists when the
        // index wraps.
        database.put(name);
        state.ResumeTiming();
    }
}

std::vector<std::int64_t> sizes = {200, 2000, 20000};

void databaseSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMicrosecond)->ArgName("entries");
    for (const std::int64_t entries : sizes)
        benchmark->Arg(entries);
}

// --entries=N,N,... taken out of the arguments before the benchmark library reads them.
std::vector<std::int64_t> takeSizes(int& argc, char** argv)
{
    // Left empty when nothing chose a size, which tells main to keep the defaults.
    std::vector<std::int64_t> chosen;
    if (std::getenv("KVT16_BENCH_SHORT") != nullptr)
        chosen = {200};
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::string prefix = "--entries=";
        if (argument.rfind(prefix, 0) != 0) {
            // Kept arguments slide down over the removed ones; kept never passes i, so no unread
            // argument is overwritten.
            argv[kept++] = argv[i];
            continue;
        }
        // Each --entries replaces what was chosen before, so the last one wins, also over the
        // short run's 200.
        chosen.clear();
        std::istringstream list(argument.substr(prefix.size()));
        for (std::string item; std::getline(list, item, ',');)
            chosen.push_back(std::stoll(item));
    }
    argc = kept;
    return chosen;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the registration below, which copies the sizes into each benchmark.
    if (auto chosen = takeSizes(argc, argv); !chosen.empty())
        sizes = std::move(chosen);
    // Registered here rather than by the BENCHMARK macro, which would run before main has read the
    // sizes.
    for (const auto& [name, function] : std::initializer_list<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"BM_OpenAndClose", BM_OpenAndClose}, {"BM_Put", BM_Put}, {"BM_Get", BM_Get}, {"BM_Delete", BM_Delete}})
        databaseSizes(benchmark::RegisterBenchmark(name, function));
    benchmark::Initialize(&argc, argv);
    // --entries is already gone from argv, so it is not reported as unknown here.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

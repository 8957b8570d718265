// Cost of storing, reading and deleting one entry of the customer database as it grows.
// The database is a container file on disk with a Configurations folder of N entries, each a
// configuration-sized payload.

#include "database/TAbCompoundFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// About the size of a site's configuration stream, and about as compressible.
Bytes configurationLike(unsigned seed)
{
    std::mt19937 generator(seed);
    Bytes bytes(4096);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (i % 5 == 0) ? static_cast<std::uint8_t>(generator()) : static_cast<std::uint8_t>(i % 16);
    return bytes;
}

std::string siteName(std::int64_t index) { return "site " + std::to_string(index); }

class DatabaseOnDisk {
public:
    explicit DatabaseOnDisk(std::int64_t entries)
        : path_(std::filesystem::temp_directory_path() /
                ("kvt16-container-bench-" + std::to_string(std::random_device{}()) + ".cf")),
          payload_(configurationLike(1))
    {
        container_ = std::make_unique<kvt::TAbCompoundFile>(path_.string(), "KVT16I", 512);
        container_->AddFolder("Configurations");
        container_->SetCurrentDirectory("\\Configurations");
        for (std::int64_t i = 0; i < entries; ++i)
            put(siteName(i));
    }
    ~DatabaseOnDisk()
    {
        container_.reset();
        std::filesystem::remove(path_);
    }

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

void BM_Put(benchmark::State& state)
{
    DatabaseOnDisk database(state.range(0));
    std::int64_t next = 0;
    for (auto _ : state) {
        const std::string name = "new site " + std::to_string(next++);
        database.put(name);
        state.PauseTiming();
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
        database.put(name);
        state.ResumeTiming();
    }
}

void databaseSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMicrosecond)->ArgName("entries");
    for (const int entries : {100, 500, 1000, 2000})
        benchmark->Arg(entries);
}

BENCHMARK(BM_Put)->Apply(databaseSizes);
BENCHMARK(BM_Get)->Apply(databaseSizes);
BENCHMARK(BM_Delete)->Apply(databaseSizes);

} // namespace

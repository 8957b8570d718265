// The nibble-table CRC over the sizes it meets: a full frame, the largest image block and the
// whole memory image.

#include "util/Crc16.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

void Crc16BlockOver(benchmark::State& state)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 31 + 7);
    for (auto _ : state)
        benchmark::DoNotOptimize(kvt::Crc16Block(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(Crc16BlockOver)->Arg(73)->Arg(583)->Arg(1797);

} // namespace

// The costs of the site's formats, each beside a plain copy of the same number of bytes so that
// the figures can be read as ratios on any machine.
#include "database/C16File.h"
#include "image/Panel06.h"
#include "model/ConfigurationStream.h"
#include "util/ByteReader.h"
#include "util/ByteWriter.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

using namespace kvt;

// Starting data for the encode, decode and stream benchmarks. Each builds its own before the timed
// loop, so filling in defaults is not measured. The texts are set after SetAllDefaults, so the
// defaults cannot overwrite them.
struct Site {
    Site()
    {
        panel.SetAllDefaults(true);
        details.location = "Benchmark Site";
        details.phone = "0W5551234";
        panel.misc.notes() = {"alarm company bench test", "second line"};
    }
    SiteDetails details;
    PanelDefinition panel;
};

// The baseline the other figures are read against. Both buffers are allocated and filled before
// the loop, so only the memcpy is timed, and the byte count is reported so that the result also
// shows as a rate.
void copyOf(benchmark::State& state, size_t bytes)
{
    std::vector<uint8_t> from(bytes, 0x5A), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        // Nothing reads the copy, so without this pair the compiler could drop the memcpy and time
        // an empty loop.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_CopyImage(benchmark::State& state) { copyOf(state, image::kLength); }
BENCHMARK(BM_CopyImage);

void BM_Encode(benchmark::State& state)
{
    Site site;
    Panel06 image(site.panel, site.details.blockChecks);
    for (auto _ : state) {
        image.Encode();
        benchmark::DoNotOptimize(image.working().data());
    }
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state)
{
    Site site;
    Panel06 image(site.panel, site.details.blockChecks);
    // Decode needs an encoded image to work on; doing this once outside the loop keeps its cost
    // out of the figure.
    image.Encode();
    for (auto _ : state) {
        image.Decode();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Decode);

void BM_EncodeDecode(benchmark::State& state)
{
    Site site;
    Panel06 image(site.panel, site.details.blockChecks);
    for (auto _ : state) {
        image.Encode();
        image.Decode();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EncodeDecode);

void BM_CopyStream(benchmark::State& state) { copyOf(state, PanelDefinition::kStreamRecordBytes); }
BENCHMARK(BM_CopyStream);

void BM_SaveAll(benchmark::State& state)
{
    Site site;
    for (auto _ : state) {
        // A new writer for each pass keeps every pass to one stream; its allocations are part of
        // the measured time.
        ByteWriter out;
        site.panel.SaveAll(out, false);
        benchmark::DoNotOptimize(out.data().data());
    }
}
BENCHMARK(BM_SaveAll);

void BM_LoadAll(benchmark::State& state)
{
    Site site;
    ByteWriter out;
    site.panel.SaveAll(out, false);
    for (auto _ : state) {
        // The reader is made anew so that each pass loads from the start of the same saved bytes.
        ByteReader in(out.data());
        site.panel.LoadAll(in, kConfigurationVersion);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadAll);

void BM_C16Write(benchmark::State& state)
{
    Site site;
    for (auto _ : state) {
        // Times the whole chain: payload, then the plain file around it, then the wrapping.
        auto file =
            wrapC16(buildC16Plain(kC16FormatWord, "", writeConfigurationPayload(site.details, site.panel, false)));
        benchmark::DoNotOptimize(file.data());
    }
}
BENCHMARK(BM_C16Write);

void BM_C16Read(benchmark::State& state)
{
    Site site;
    auto file = wrapC16(buildC16Plain(kC16FormatWord, "", writeConfigurationPayload(site.details, site.panel, false)));
    for (auto _ : state) {
        // Undoes the layers in the reverse order of writing. The file is built once above, so only
        // reading is timed.
        auto contents = parseC16Plain(unwrapC16(file), C16Expectation{});
        readConfigurationPayload(contents.payload, site.details, site.panel);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_C16Read);

} // namespace

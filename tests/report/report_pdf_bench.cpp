// The whole thirteen-section report of a factory-default site, drawn into a PDF.

#include "report/qt/QtReportPrinting.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

// The date is a fixed text, so the drawn content does not change from one day to the next.
kvt::ReportSnapshot wholeReport()
{
    kvt::ReportSnapshot s;
    s.panel.SetAllDefaults(true);
    s.site.location = "Smith House";
    s.dateText = "1 January 2024";
    return s;
}

void WholeReportToPdf(benchmark::State& state)
{
    // Built once outside the loop, so the time measured is that of reportPdf alone.
    const kvt::ReportSnapshot snapshot = wholeReport();
    size_t bytes = 0;
    for (auto _ : state)
        bytes = static_cast<size_t>(kvt::reportPdf(snapshot).size());
    // Reports the size of the last PDF beside the time, which shows whether a change in speed came
    // with a change in output.
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(WholeReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argv first, and the benchmark library then reads what is
    // left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

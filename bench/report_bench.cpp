#include "qt_benchmark_main.h"
#include "report/report_pdf.h"
#include "support/demo_images.h"

#include <QGuiApplication>

namespace {
// The demo installation's whole report with its logbook, as "Bericht erstellen…" makes it: content
// from the catalogue, layout and the PDF's bytes (target: under a second).
void DemoReport(benchmark::State& state) {
    const SystemModel& model = demoInstallation();
    const ReportInput input{model, QStringLiteral("demo.cfg"), QDateTime::currentDateTime(),
                            &model.logbuchdaten};
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = std::get<QByteArray>(report_pdf::render(input)).size();
    state.counters["kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(DemoReport)->Unit(benchmark::kMillisecond);

// The same with all 240 logbook entries in use: the longest table.
void DemoReportWithFullLogbook(benchmark::State& state) {
    const SystemModel& model = demoInstallation();
    logbook_decoder::Entries logbook = model.logbuchdaten;
    for (int e = 1; e <= layout::kLogbookEntries; ++e)
        for (int k = 1; k <= layout::kLogbookEntryBytes; ++k)
            logbook(e, k) = model.logbuchdaten(1 + (e - 1) % 20, k);
    const ReportInput input{model, QStringLiteral("demo.cfg"), QDateTime::currentDateTime(), &logbook};
    for (auto _ : state)
        benchmark::DoNotOptimize(std::get<QByteArray>(report_pdf::render(input)).size());
}
BENCHMARK(DemoReportWithFullLogbook)->Unit(benchmark::kMillisecond);
} // namespace

SONVERO_BENCHMARK_MAIN_WITH(QGuiApplication)

#include "bench/qt_benchmark_main.h"
#include "core/demo_installation.h"
#include "core/system_model.h"
#include "editors/stations/ksx_editor.h"
#include "editors/stations/ksxfw_editor.h"
#include "editors/units/amp_editor.h"
#include "editors/units/power_editor.h"
#include "support/recording_prompts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Opening an editor window on the demo installation, until it is laid out and shown: what the
// user waits for after choosing the menu item. Goal: median below 100 ms.
namespace {
SystemModel& demoModel() {
    static SystemModel model = [] {
        SystemModel built;
        demo::buildInstallation(built);
        return built;
    }();
    return model;
}

template <typename Editor> void OpenWindow(benchmark::State& state) {
    SystemModel& model = demoModel();
    RecordingPrompts prompts; // a warning the shown record raises must not wait for a click
    for (auto _ : state) {
        model.aktuelle_unit = 1;
        Editor editor(model);
        editor.show();
        QApplication::processEvents();
    }
}

void Repeated(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);
}

BENCHMARK_TEMPLATE(OpenWindow, AmpEditor)->Name("OpenWindow/AMP")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, PowerEditor)->Name("OpenWindow/Power")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, KsxEditor)->Name("OpenWindow/KSX200")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, KsxfwEditor)->Name("OpenWindow/KSXFW")->Apply(Repeated);
} // namespace

SONVERO_BENCHMARK_MAIN_WITH(QApplication)

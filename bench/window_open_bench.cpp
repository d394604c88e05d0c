/*
 * Times opening each editor window on the demo installation: the window is built, shown and given
 * one pass of the event loop, then destroyed at the end of the iteration. Most windows go through
 * OpenWindow on one shared model. Label and selector windows go through wrappers that fix their
 * kind, and the measurement window through a MainWindow whose session it needs. Every benchmark
 * runs 5 iterations in each of 9 repetitions and reports only the aggregates.
 */
#include "app/main_window.h"
#include "bench/qt_benchmark_main.h"
#include "core/demo/demo_installation.h"
#include "core/model/system_model.h"
#include "editors/labels/label_window.h"
#include "editors/logbook/logbook_window.h"
#include "editors/measure/measure_window.h"
#include "editors/schedules/macro_editor.h"
#include "editors/schedules/switching_time_editor.h"
#include "editors/stations/groups_editor.h"
#include "editors/stations/ksx_editor.h"
#include "editors/stations/ksxfw_editor.h"
#include "editors/stations/zone_selector_window.h"
#include "editors/units/ab_port_editor.h"
#include "editors/units/amp_editor.h"
#include "editors/units/center_input_editor.h"
#include "editors/units/installation_data_editor.h"
#include "editors/units/password_editor.h"
#include "editors/units/power_editor.h"
#include "editors/units/system_data_editor.h"
#include "support/fake_serial_device.h"
#include "support/recording_prompts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// Opening an editor window on the demo installation, until it is laid out and shown: what the
// user waits for after choosing the menu item. Goal: median below 20 ms for every window.
namespace {
// Built on the first call and kept for the whole program, so every benchmark opens its window on
// the same model, including anything an earlier window may have changed in it.
SystemModel& demoModel() {
    static SystemModel model = [] {
        SystemModel built;
        demo::buildInstallation(built);
        return built;
    }();
    return model;
}

// Kind is passed on as the editor's extra constructor arguments. The editor is a local, so its
// destruction is timed together with the opening.
template <typename Editor, typename... Kind> void OpenWindow(benchmark::State& state, Kind... kind) {
    SystemModel& model = demoModel();
    RecordingPrompts prompts; // a warning the shown record raises must not wait for a click
    for (auto _ : state) {
        // Reset before each opening so every window starts on unit 1, whatever the previous
        // iteration left there.
        model.aktuelle_unit = 1;
        Editor editor(model, kind...);
        editor.show();
        // Lets the pending show and layout work run, so the time covers the window actually
        // appearing.
        QApplication::processEvents();
    }
}

// BENCHMARK_CAPTURE needs a plain function taking the state and the captured value, so this
// wrapper fixes the editor type of OpenWindow.
void OpenLabelWindow(benchmark::State& state, LabelKind labels) {
    OpenWindow<LabelWindow>(state, labels);
}

void OpenSelectorWindow(benchmark::State& state, SelectorWindowKind kind) {
    OpenWindow<ZoneSelectorWindow>(state, kind);
}

// A window that starts transfers itself opens on the main window's session.
void OpenMeasureWindow(benchmark::State& state) {
    // The fake serial device and an empty port list give the main window a port that reaches no
    // real line.
    MainWindow main(
        std::make_unique<ComPort>(std::make_unique<FakeSerialDevice>(), PortDirectory(QStringList())));
    // Filled once before timing, on the main window's own model, which each MeasureWindow then
    // shares.
    demo::buildInstallation(main.model());
    for (auto _ : state) {
        MeasureWindow window(main.model(), main.session(), &main);
        window.show();
        QApplication::processEvents();
    }
}

// Nine repetitions of five iterations each, reported only as aggregates such as the median, which
// is the figure held against the goal.
void Repeated(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)->ReportAggregatesOnly(true);
}

// Each Name replaces the generated one, so the results carry the window's name.
BENCHMARK_TEMPLATE(OpenWindow, AmpEditor)->Name("OpenWindow/AMP")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, PowerEditor)->Name("OpenWindow/Power")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, GroupsEditor)->Name("OpenWindow/frm_gruppen")->Apply(Repeated);
BENCHMARK_CAPTURE(OpenSelectorWindow, frm_prio_ls, SelectorWindowKind::ZonePriority)
    ->Name("OpenWindow/frm_prio_ls")
    ->Apply(Repeated);
BENCHMARK_CAPTURE(OpenSelectorWindow, frm_eingangszuordnung, SelectorWindowKind::InputAssignment)
    ->Name("OpenWindow/frm_eingangszuordnung")
    ->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, MacroEditor)->Name("OpenWindow/Makros")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, SwitchingTimeEditor)->Name("OpenWindow/Gong_Schaltzeiten")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, SystemDataEditor)->Name("OpenWindow/frm_systemdaten")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, CenterInputEditor)->Name("OpenWindow/KSXZ")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, AbPortEditor)->Name("OpenWindow/ABPORT")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, InstallationDataEditor)->Name("OpenWindow/Anlagen_Daten")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, PasswordEditor)->Name("OpenWindow/frm_passwort")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, LogbookWindow)->Name("OpenWindow/Logbuch")->Apply(Repeated);
BENCHMARK(OpenMeasureWindow)->Name("OpenWindow/Messwerte_Toleranzen")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, KsxEditor)->Name("OpenWindow/KSX200")->Apply(Repeated);
BENCHMARK_TEMPLATE(OpenWindow, KsxfwEditor)->Name("OpenWindow/KSXFW")->Apply(Repeated);
BENCHMARK_CAPTURE(OpenLabelWindow, Bez_Bereich, LabelKind::Bereich)
    ->Name("OpenWindow/Bez_Bereich")
    ->Apply(Repeated);
BENCHMARK_CAPTURE(OpenLabelWindow, Bez_Eingang, LabelKind::Eingang)
    ->Name("OpenWindow/Bez_Eingang")
    ->Apply(Repeated);
BENCHMARK_CAPTURE(OpenLabelWindow, Bez_Gruppe, LabelKind::Gruppe)
    ->Name("OpenWindow/Bez_Gruppe")
    ->Apply(Repeated);
BENCHMARK_CAPTURE(OpenLabelWindow, Bez_MP3, LabelKind::Mp3)->Name("OpenWindow/Bez_MP3")->Apply(Repeated);
BENCHMARK_CAPTURE(OpenLabelWindow, Bez_Userfunktionen, LabelKind::Userfunktion)
    ->Name("OpenWindow/Bez_Userfunktionen")
    ->Apply(Repeated);
BENCHMARK_CAPTURE(OpenLabelWindow, Bez_Makro, LabelKind::Makro)
    ->Name("OpenWindow/Bez_Makro")
    ->Apply(Repeated);
BENCHMARK_CAPTURE(OpenLabelWindow, Bez_KSX, LabelKind::Ksx)->Name("OpenWindow/Bez_KSX")->Apply(Repeated);
BENCHMARK_CAPTURE(OpenLabelWindow, Bez_KSXFW, LabelKind::Ksxfw)
    ->Name("OpenWindow/Bez_KSXFW")
    ->Apply(Repeated);
} // namespace

SONVERO_BENCHMARK_MAIN_WITH(QApplication)

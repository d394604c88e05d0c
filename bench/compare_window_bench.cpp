#include "app/compare/compare_window.h"
#include "bench/qt_benchmark_main.h"
#include "core/model/packing.h"
#include "support/demo_images.h"
#include "ui/text_row_list.h"

#include <QApplication>
#include <benchmark/benchmark.h>

// What the user waits for in the compare window: the current data packed into a copy, compared with
// another whole image field by field, and the window's list built and shown. Goal: below 50 ms, also
// when every field differs.
namespace {
SystemImage otherImage(const SystemImage& original, bool everywhere) {
    SystemImage other = original;
    if (!everywhere) {
        other(34544 + 64 * 2) = 2;
        other(43792 + 16 * 4) = 8;
        other(60001) = 3;
        return other;
    }
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        other(address) = static_cast<std::uint8_t>(original(address) ^ 0x5A);
    return other;
}

void CompareAndShowTheList(benchmark::State& state, bool everywhere) {
    SystemModel model = demoInstallation();
    const SystemImage other = otherImage(model.systemdaten, everywhere);
    Comparison comparison{QStringLiteral("Manager"),
                          QStringLiteral("alt.cfg"),
                          [&other](const SystemImage& current) { return compareImages(current, other); },
                          {},
                          QStringLiteral("Keine Unterschiede.")};
    int rows = 0;
    for (auto _ : state) {
        const SystemImage current = std::get<SystemImage>(packedImage(model));
        CompareWindow window(model, current, comparison);
        window.show();
        QApplication::processEvents();
        rows = window.findChild<TextRowList*>()->rowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK_CAPTURE(CompareAndShowTheList, AFewFields, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CompareAndShowTheList, EveryField, true)->Unit(benchmark::kMillisecond);
} // namespace

SONVERO_BENCHMARK_MAIN_WITH(QApplication)

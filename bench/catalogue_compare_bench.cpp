#include "core/catalogue/catalogue.h"
#include "support/demo_images.h"

#include <benchmark/benchmark.h>

namespace {
// The demo installation with every byte a configuration file holds changed: every field differs.
SystemImage changedEverywhere(const SystemImage& original) {
    SystemImage changed = original;
    for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
        changed(address) = static_cast<std::uint8_t>(original(address) ^ 0x5A);
    return changed;
}

// The first use builds the catalogue from the window tables, once per program.
void BuildCatalogue(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogueEntries().size());
}
BENCHMARK(BuildCatalogue)->Iterations(1)->Unit(benchmark::kMillisecond);

// Two whole images that differ in every field: every entry is named with both texts.
void CompareImagesDifferingEverywhere(benchmark::State& state) {
    const SystemImage& original = demoInstallation().systemdaten;
    const SystemImage changed = changedEverywhere(original);
    std::size_t differences = 0;
    for (auto _ : state)
        differences = compareImages(original, changed).size();
    state.counters["differences"] = static_cast<double>(differences);
}
BENCHMARK(CompareImagesDifferingEverywhere)->Unit(benchmark::kMillisecond);

// Two equal images: the scan alone.
void CompareEqualImages(benchmark::State& state) {
    const SystemImage& original = demoInstallation().systemdaten;
    const SystemImage copy = original;
    for (auto _ : state)
        benchmark::DoNotOptimize(compareImages(original, copy).size());
}
BENCHMARK(CompareEqualImages)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();

/*
 * Times the two file paths of a complete installation. fillInstallation fills every address of the
 * image and unpacks its tables. LoadAndUnpack saves that once and then repeatedly reads the file
 * and applies the result to the model, while PackAndSave repeatedly saves it. Both work on a file
 * in a temporary directory that is removed when the benchmark ends.
 */
#include "core/files/config_file.h"
#include "core/model/system_model.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void fillInstallation(SystemModel& model) {
    // Each address gets a byte derived from itself, so the image is not uniform: for example 300
    // gives (2100 + 300 / 256) & 0xFF = 2101 & 0xFF = 53.
    for (int a = 0; a <= 65000; ++a)
        model.systemdaten(a) = static_cast<std::uint8_t>((a * 7 + a / 256) & 0xFF);
    tabellen_auspacken(model, false);
}

// "Öffnen" of a complete file: read, check every line, take the image over and unpack it.
void LoadAndUnpack(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anlage.cfg"));
    SystemModel model;
    fillInstallation(model);
    // A true result from save is taken as a failure, here and in PackAndSave below.
    if (config_file::save(model, path)) {
        state.SkipWithError("could not write the file to load");
        return;
    }
    for (auto _ : state) {
        std::variant<config_file::Loaded, config_file::LoadError> result =
            config_file::read(path, model.systemdaten);
        if (!std::holds_alternative<config_file::Loaded>(result)) {
            state.SkipWithError("the file did not load");
            return;
        }
        config_file::apply(model, std::get<config_file::Loaded>(result));
    }
}
BENCHMARK(LoadAndUnpack)->Unit(benchmark::kMillisecond);

// "Speichern" of a complete installation: pack the tables, write through a temporary file.
void PackAndSave(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anlage.cfg"));
    SystemModel model;
    fillInstallation(model);
    for (auto _ : state)
        if (config_file::save(model, path)) {
            state.SkipWithError("the file could not be saved");
            return;
        }
}
BENCHMARK(PackAndSave)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();

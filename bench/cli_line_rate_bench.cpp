#include "bench/qt_benchmark_main.h"
#include "cli/transfer_sizes.h"
#include "core/demo/demo_installation.h"
#include "core/files/config_file.h"
#include "core/files/whole_file.h"
#include "core/model/system_model.h"
#include "support/cli_program.h"
#include "support/simulator_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// sonvero-cli run as a program against the simulated unit at the real line rate (960 bytes/s each
// way): how far a whole run (start, port test, login, transfer, logout, exit) stays from the time
// the line itself needs, and for the write-all from that plus the pacing ticks of the sequence.
namespace {
constexpr double kLineBytesPerMs = 0.96;
constexpr int kRunTimeoutMs = 300000;
constexpr qint64 kAck = 4;
constexpr qint64 kControl = 5;
// Login (six digits) and logout, each with its answer.
constexpr qint64 kSessionBytes = (2 + 2 + 6 + 1) + kAck + kControl + kAck;

// Steps of the write-all sequence that wait for a tick after the frame before them: every data frame
// and the end step. The end step follows the tolerances after the slow interval.
constexpr int kPacedFrames = 2 + 71 + 4;
constexpr double kTickMs = 500;
constexpr double kSlowTickMs = 2000;

void report(benchmark::State& state, double totalMs, double wireMs, double ticksMs) {
    state.SetIterationTime(totalMs / 1000);
    state.counters["total_s"] = totalMs / 1000;
    state.counters["wire_s"] = wireMs / 1000;
    state.counters["total_per_wire"] = totalMs / wireMs;
    if (ticksMs > 0)
        state.counters["tick_allowance_s"] = ticksMs / 1000;
    state.counters["over_wire_and_ticks_s"] = (totalMs - wireMs - ticksMs) / 1000;
}

// One run of the tool against a fresh simulated unit; the elapsed time, or nothing when it failed.
std::optional<double> timedRun(benchmark::State& state, const QStringList& arguments) {
    SimulatorProcess simulator({QStringLiteral("--line-rate")});
    if (!simulator.started()) {
        state.SkipWithError("Die simulierte Zentrale startet nicht.");
        return std::nullopt;
    }
    QElapsedTimer clock;
    clock.start();
    const ProgramRun run = runProgram(QStringList{QStringLiteral("--port"), simulator.linkPath()} + arguments,
                                      QString::fromLatin1(demo::kLevel4Code), kRunTimeoutMs);
    const double totalMs = clock.nsecsElapsed() / 1e6;
    if (!run.finished || run.exitCode != 0) {
        state.SkipWithError(run.errors.toLocal8Bit().constData());
        return std::nullopt;
    }
    return totalMs;
}

void cliReadAtLineRate(benchmark::State& state) {
    QTemporaryDir folder;
    for (auto _ : state) {
        const std::optional<double> totalMs =
            timedRun(state, {QStringLiteral("read"), QStringLiteral("-o"),
                             folder.filePath(QStringLiteral("anlage.cfg"))});
        if (!totalMs)
            return;
        const qint64 bytes = kSessionBytes + 2 * kControl + transfer_sizes::readAll();
        report(state, *totalMs, bytes / kLineBytesPerMs, 0);
    }
}

void cliWriteAtLineRate(benchmark::State& state) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("anlage.cfg"));
    SystemModel installation;
    demo::buildInstallation(installation);
    if (saveWholeFile(file, config_file::format(installation.systemdaten))) {
        state.SkipWithError("Die Konfigurationsdatei kann nicht geschrieben werden.");
        return;
    }
    for (auto _ : state) {
        const std::optional<double> totalMs = timedRun(state, {QStringLiteral("write"), file});
        if (!totalMs)
            return;
        const qint64 bytes = kSessionBytes + transfer_sizes::writeAll(false) + kPacedFrames * kAck;
        report(state, *totalMs, bytes / kLineBytesPerMs, kPacedFrames * kTickMs + kSlowTickMs);
    }
}

BENCHMARK(cliReadAtLineRate)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(cliWriteAtLineRate)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace

SONVERO_BENCHMARK_MAIN_WITH(QCoreApplication)

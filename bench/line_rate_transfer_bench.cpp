#include "bench/qt_benchmark_main.h"
#include "core/demo/demo_installation.h"
#include "core/model/image_layout.h"
#include "core/protocol/frames.h"
#include "core/protocol/qt_timeline.h"
#include "support/simulated_manager.h"
#include "support/simulator_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <optional>

// Read-all and write-all against the simulated unit at the real line rate (960 bytes/s each way):
// how far the transfers stay from the line's own time, and how long the program's event loop is
// ever kept from running (a stall freezes the window).
namespace {
constexpr double kLineBytesPerMs = 0.96;

// The longest time between two turns of the event loop while it is watched.
class StallWatch {
public:
    StallWatch() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longestMs_ = std::max(longestMs_, clock_.nsecsElapsed() / 1e6 - kTickMs);
            clock_.restart();
        });
        clock_.start();
        timer_.start(kTickMs);
    }
    double longestMs() const { return longestMs_; }

private:
    static constexpr int kTickMs = 1;
    QTimer timer_;
    QElapsedTimer clock_;
    double longestMs_ = 0;
};

// Bytes the write-all sequence puts on the line: every frame once, and the unit's acknowledgements.
qint64 writeAllLineBytes() {
    const int ack = 4;
    qint64 bytes = 5 + 2 * 5; // start, end twice
    for (frames::Code code : {frames::befehl_cu1, frames::befehl_cu2, frames::befehl_makros,
                              frames::befehl_rufgruppen, frames::befehl_gongzeiten, frames::befehl_messwerte})
        bytes += 2 + frames::requestPayloadLength(code) + 1 + ack;
    for (int row = 1; row < layout::kMemoryBlocks; ++row)
        bytes += 3 + frames::unitRowCells(row, false) + 1 + ack;
    return bytes;
}

void report(benchmark::State& state, double totalMs, double wireMs, double stallMs) {
    state.SetIterationTime(totalMs / 1000);
    state.counters["total_s"] = totalMs / 1000;
    state.counters["wire_s"] = wireMs / 1000;
    state.counters["total_per_wire"] = totalMs / wireMs;
    state.counters["over_wire_s"] = (totalMs - wireMs) / 1000;
    state.counters["longest_stall_ms"] = stallMs;
}

// The Manager's side logged in at level 4 on a simulated unit that runs at line rate.
struct LineRateLink {
    LineRateLink()
        : manager(simulator.linkPath(), timeline) {
        ready = simulator.started() && manager.login(demo::kLevel4Code);
    }

    SimulatorProcess simulator{QStringList{QStringLiteral("--line-rate")}};
    QtTimeline timeline;
    SimulatedManager manager;
    bool ready = false;
};

struct TimedRun {
    double totalMs;
    double longestStallMs;
};

// Starts a transfer and runs the event loop until it is done; nothing when it did not finish in time.
template <typename Start, typename Done>
std::optional<TimedRun> timed(Start start, Done done, int timeoutMs) {
    StallWatch stalls;
    QElapsedTimer clock;
    clock.start();
    start();
    if (!waitUntil(done, timeoutMs))
        return std::nullopt;
    return TimedRun{clock.nsecsElapsed() / 1e6, stalls.longestMs()};
}

void readAllAtLineRate(benchmark::State& state) {
    for (auto _ : state) {
        LineRateLink link;
        if (!link.ready) {
            state.SkipWithError("Die simulierte Zentrale antwortet nicht.");
            return;
        }
        SimulatedManager& manager = link.manager;
        const std::optional<TimedRun> run =
            timed([&] { manager.readAll(); }, [&] { return manager.responded(frames::befehl_systemdaten); },
                  120000);
        if (!run) {
            state.SkipWithError("Keine Systemdaten empfangen.");
            return;
        }
        // Two requests out, the switching times and the system data back.
        const qint64 bytes = 2 * 5 + 2 + frames::responseLength(frames::befehl_gongzeiten) + 2 +
                             frames::responseLength(frames::befehl_systemdaten);
        report(state, run->totalMs, bytes / kLineBytesPerMs, run->longestStallMs);
    }
}

void writeAllAtLineRate(benchmark::State& state) {
    for (auto _ : state) {
        LineRateLink link;
        if (!link.ready) {
            state.SkipWithError("Die simulierte Zentrale antwortet nicht.");
            return;
        }
        SimulatedManager& manager = link.manager;
        demo::buildInstallation(manager.model);
        const std::optional<TimedRun> run =
            timed([&] { manager.writeAll(); }, [&] { return manager.finished.has_value(); }, 300000);
        if (!run || *manager.finished != SimulatedManager::Outcome::Completed) {
            state.SkipWithError("Systemdaten schreiben nicht abgeschlossen.");
            return;
        }
        report(state, run->totalMs, writeAllLineBytes() / kLineBytesPerMs, run->longestStallMs);
    }
}

BENCHMARK(readAllAtLineRate)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(writeAllAtLineRate)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
} // namespace

SONVERO_BENCHMARK_MAIN_WITH(QCoreApplication)

/*
 * Times both directions of the protocol without a real line. A Receiver is fed a whole system-data
 * frame in pieces, and a LineSender hands the first settings block to a device that discards what
 * it gets. In the sender benchmark the ManualTimeline is advanced by hand after each frame.
 */
#include "core/model/system_model.h"
#include "core/protocol/frames.h"
#include "core/protocol/line_sender.h"
#include "core/protocol/model_frames.h"
#include "core/protocol/protocol_events.h"
#include "core/protocol/receiver.h"
#include "core/protocol/serial_device.h"
#include "support/manual_timeline.h"

#include <benchmark/benchmark.h>

namespace {
QByteArray systemDataFrame() {
    // The payload is one byte shorter than the full response length and is filled with k * 13 cut
    // to a char, so it is not all zeros.
    QByteArray payload(frames::responseLength(frames::befehl_systemdaten) - 1, '\0');
    for (int k = 0; k < payload.size(); ++k)
        payload[k] = static_cast<char>(k * 13);
    return frames::dataFrame(frames::befehl_systemdaten, payload);
}

// Receiving a whole system-data frame, unpacking included, delivered in pieces of the given size.
void receiveSystemData(benchmark::State& state) {
    SystemModel model;
    ManualTimeline timeline;
    ProtocolEvents events;
    Receiver receiver(model, timeline, events);
    const QByteArray frame = systemDataFrame();
    const int piece = static_cast<int>(state.range(0));
    QList<QByteArray> pieces;
    // The last piece holds whatever is left: a 100-byte frame in pieces of 32 gives 32, 32, 32 and
    // 4, and with 4096 a smaller frame arrives as a single piece.
    for (int at = 0; at < frame.size(); at += piece)
        pieces << frame.mid(at, piece);
    for (auto _ : state)
        for (const QByteArray& bytes : pieces)
            receiver.feed(bytes);
    // Each iteration feeds the whole frame exactly once.
    state.SetBytesProcessed(state.iterations() * frame.size());
}
BENCHMARK(receiveSystemData)->Arg(32)->Arg(4096)->Unit(benchmark::kMillisecond);

// A port that is always open, never has bytes waiting to be written, and touches written data only
// so the write is not optimised away.
class NullDevice : public SerialDevice {
public:
    bool open(const QString&) override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    void write(const QByteArray& bytes) override { benchmark::DoNotOptimize(bytes.constData()); }
    qint64 bytesToWrite() const override { return 0; }
};

// Building the largest frame from the image and handing it to the port.
void sendFirstSettingsBlock(benchmark::State& state) {
    SystemModel model;
    ManualTimeline timeline;
    ProtocolEvents events;
    NullDevice device;
    LineSender sender(device, timeline, events);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray frame = model_frames::firstSettingsBlock(model);
        sender.send({frame, 2, {21754, 1, false}, {}});
        timeline.advance(30000); // lets the frame leave so the sender does not pile up
        bytes += frame.size();
    }
    state.SetBytesProcessed(bytes);
    // Rate combined with invert turns the byte count into seconds per byte, which is shown with a
    // base-1000 prefix such as n.
    state.counters["ns_per_byte"] = benchmark::Counter(
        static_cast<double>(bytes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(sendFirstSettingsBlock)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();

#include "core/protocol/frames.h"
#include "core/protocol/protocol_events.h"
#include "core/protocol/receiver.h"
#include "fuzz/fuzz_target.h"
#include "support/demo_images.h"
#include "support/manual_timeline.h"
#include "support/model_parts.h"

#include <algorithm>

namespace {
using fuzz::require;

// Which parts of the model a good answer with this code may change: the system data carry the image
// without the switching times, and the tables are unpacked from it.
unsigned partsCarriedBy(int code) {
    switch (code) {
    case frames::befehl_systemdaten:
        return kImageAndTables;
    case frames::befehl_logbuch:
        return kLogbook;
    case frames::befehl_messwerte:
        return kMeasuredValues;
    case frames::befehl_gongzeiten:
        return kSwitchingTimes;
    case frames::befehl_cu1:
        return kSpecialFunctions;
    default:
        return 0;
    }
}

// What the line delivers, read from the input one operation at a time. Each starts with a byte h:
//   0x00..0x7F  the next h + 1 bytes arrive together
//   0x80..0xFE  (h - 0x80) * 20 ms pass: beyond the first frame's 100 ms and the 1000 ms between bytes
//   0xFF n b    b arrives (n + 1) * 256 times together, so that a short input can make up a whole
//               system-data answer of 51971 bytes. Rare in random input and 64 KiB per input at most:
//               long deliveries slow the fuzzer down.
class Line {
public:
    Line(const std::uint8_t* data, std::size_t size)
        : position_(data)
        , end_(data + size) {}

    bool atEnd() const { return position_ == end_; }

    // Runs the next operation; bytes go to deliver, pauses to pass.
    template <typename Deliver, typename Pass> void next(Deliver deliver, Pass pass) {
        const std::uint8_t h = take();
        if (h < 0x80) {
            const std::size_t count =
                std::min<std::size_t>(h + 1u, static_cast<std::size_t>(end_ - position_));
            deliver(QByteArray(reinterpret_cast<const char*>(position_), static_cast<qsizetype>(count)));
            position_ += count;
        } else if (h < 0xFF) {
            pass((h - 0x80) * 20);
        } else {
            const int count = std::min((take() + 1) * 256, repeatsLeft_);
            repeatsLeft_ -= count;
            deliver(QByteArray(count, static_cast<char>(take())));
        }
    }

private:
    // The next byte of the input; 0 past its end.
    std::uint8_t take() { return position_ == end_ ? 0 : *position_++; }

    const std::uint8_t* position_;
    const std::uint8_t* end_;
    int repeatsLeft_ = 64 * 1024;
};
} // namespace

// The receiver fed any bytes, in deliveries of any size, with any pauses. Its rules:
//  - An acknowledgement, an answer with a bad checksum and a frame abandoned part-way change no data of
//    the model.
//  - A good answer changes only the parts its code carries (the system data leave the switching times
//    alone).
//  - It never reads or writes outside its buffer or a table (the tables stop the program if it does).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The model is kept across inputs and put back only when an input changed it, and the data as the
    // last good answer left them are copied only when one came: a copy per input would cost more than
    // most inputs take.
    static SystemModel model = demoInstallation();
    static SystemModel lastAnswerCopy = model;
    const SystemModel* lastAnswer = &demoInstallation();
    ManualTimeline timeline;
    ProtocolEvents events;
    Receiver receiver(model, timeline, events);
    QObject::connect(&events, &ProtocolEvents::acknowledgementReceived, [&] {
        require(differingParts(model, *lastAnswer) == 0, "an acknowledgement changed data");
    });
    QObject::connect(&events, &ProtocolEvents::responseReceived, [&](int code, bool good) {
        const unsigned allowed = good ? partsCarriedBy(code) : 0;
        require((differingParts(model, *lastAnswer) & ~allowed) == 0,
                good ? "a good answer changed data it does not carry"
                     : "an answer with a bad checksum changed data");
        lastAnswerCopy = model;
        lastAnswer = &lastAnswerCopy;
    });

    Line line(data, size);
    while (!line.atEnd())
        line.next([&](const QByteArray& bytes) { receiver.feed(bytes); },
                  [&](int ms) { timeline.advance(ms); });
    require(differingParts(model, *lastAnswer) == 0, "a frame that never completed changed data");
    if (lastAnswer != &demoInstallation())
        model = demoInstallation();
    return 0;
}

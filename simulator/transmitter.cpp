#include "simulator/transmitter.h"

#include <algorithm>

namespace {
constexpr qint64 kNoiseBytes = 3;
} // namespace

void Transmitter::enqueue(const QByteArray& frame) {
    if (faults_.stream)
        return; // lost in the junk
    if (faults_.noise)
        pending_.append(junk(kNoiseBytes));
    if (!gapPlaced_ && faults_.gapAfterByte >= 0 && frame.size() > faults_.gapAfterByte) {
        gapAt_ = pending_.size() + faults_.gapAfterByte;
        gapPlaced_ = true;
    }
    pending_.append(frame);
}

QByteArray Transmitter::take(qint64 nowMs, qint64 budget) {
    if (faults_.stream)
        return junk(budget);
    if (nowMs < gapEndsAtMs_)
        return {};
    qint64 count = std::min<qint64>(budget, pending_.size());
    if (gapAt_ >= 0)
        count = std::min(count, gapAt_);
    const QByteArray bytes = pending_.first(count);
    pending_.remove(0, count);
    if (gapAt_ >= 0 && (gapAt_ -= count) == 0) {
        gapAt_ = -1;
        gapEndsAtMs_ = nowMs + kGapMs;
    }
    return bytes;
}

QByteArray Transmitter::junk(qint64 count) {
    // Bytes a receiver must skip: stray bytes, the body of an acknowledgement without its start byte,
    // and a start byte followed by a code no answer has. Taken three at a time before an answer, none
    // ends in a start byte, which would swallow the real one.
    static const QByteArray kCycle = QByteArray::fromHex("00FF55E001D3F2EA01AAF2F0");
    QByteArray bytes;
    bytes.reserve(count);
    for (qint64 i = 0; i < count; ++i) {
        bytes.append(kCycle.at(junkAt_));
        junkAt_ = (junkAt_ + 1) % kCycle.size();
    }
    return bytes;
}

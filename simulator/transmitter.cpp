#include "simulator/transmitter.h"

#include <algorithm>
#include <array>

void Transmitter::enqueue(const QByteArray& frame) {
    if (faults_.noise)
        pending_.append(noise());
    if (!gapPlaced_ && faults_.gapAfterByte >= 0 && frame.size() > faults_.gapAfterByte) {
        gapAt_ = pending_.size() + faults_.gapAfterByte;
        gapPlaced_ = true;
    }
    pending_.append(frame);
}

QByteArray Transmitter::take(qint64 nowMs, qint64 budget) {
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

QByteArray Transmitter::noise() {
    // Junk a receiver must skip: stray bytes, the body of an acknowledgement without its start byte,
    // and a start byte followed by a code no answer has. None ends in a start byte, which would
    // swallow the real one.
    static const std::array<QByteArray, 4> kJunk = {
        QByteArray::fromHex("00FF55"), QByteArray::fromHex("E001D3"), QByteArray::fromHex("F2EA01"),
        QByteArray::fromHex("AAF2F0")};
    return kJunk[noiseRound_++ % kJunk.size()];
}

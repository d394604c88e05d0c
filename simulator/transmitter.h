#pragma once

#include <QByteArray>

// Faults of the line from the unit to the PC, for tests of the PC's receiver.
struct LineFaults {
    qint64 gapAfterByte = -1; // pause once inside the first answer longer than this many bytes
    bool noise = false;       // junk bytes before every answer
    bool stream = false;      // junk without end and no answer, like a foreign device on the port
};

// The unit's outgoing queue: answers leave in order, with the injected noise and gap.
class Transmitter {
public:
    static constexpr qint64 kGapMs = 1500;

    explicit Transmitter(LineFaults faults)
        : faults_(faults) {}

    void enqueue(const QByteArray& frame);
    bool idle() const { return !faults_.stream && pending_.isEmpty(); }

    // Up to budget bytes that may leave at nowMs. During a gap nothing leaves.
    QByteArray take(qint64 nowMs, qint64 budget);
    // When the gap in progress ends; 0 when there is none.
    qint64 gapEndsAtMs() const { return gapEndsAtMs_; }

private:
    QByteArray junk(qint64 count);

    LineFaults faults_;
    QByteArray pending_;
    qint64 gapAt_ = -1; // offset into pending_ where the gap begins
    bool gapPlaced_ = false;
    qint64 gapEndsAtMs_ = 0;
    int junkAt_ = 0; // position in the cycle of junk bytes
};

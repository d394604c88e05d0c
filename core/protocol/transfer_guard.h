#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <functional>

class LineSender;
class ProtocolEvents;
class Timeline;

// One transfer at a time. A transfer holds the line from its first frame until the unit has answered
// its last one; a write-all holds it from its start to its end. Every command that would send or test
// the port asks mayStart() first, so that nothing cuts a frame on the line or slips in between a frame
// and its answer.
//
// Every wait has an end. Once our frames have left the line, an answer is awaited for its own line time
// plus the unit's time to act, and no longer than that time of silence from the unit: a unit that never
// answers, or a device that never stops sending, holds the line for a bounded time only.
class TransferGuard {
public:
    // The unit acts on a frame within the ten ticks of 500 ms the write-all sequence waits for it...
    static constexpr int kMarginMs = 5000;
    // ...but takes ten ticks of 2000 ms to store the tolerances.
    static constexpr int kToleranceMarginMs = 20000;

    TransferGuard(const LineSender& sender, Timeline& timeline, ProtocolEvents& events,
                  std::function<bool()> sequenceRunning);

    // Whether a new transfer may start. When not, the user is told to wait; nothing is kept for later.
    bool mayStart();
    bool busy() const;
    // An answer to a frame of ours can still come.
    bool answerAwaited() const;
    // When the awaited answers are due at the latest, provided the port passes our frames on at line
    // rate. A caller that must not wait longer than that, even on a port that never drains, ends there.
    qint64 answersDueByMs() const;

    // What the session reports: a frame handed to the port, bytes from the unit, a complete answer
    // frame (acknowledgement or data response), the port closing and the end of a write-all.
    void frameSent(const QByteArray& frame);
    void bytesArrived();
    void answerArrived();
    void portClosed();
    // The write-all sequence has ended; when it gave up waiting for an answer, that answer is no
    // longer awaited either.
    void sequenceEnded();

private:
    void forgetAnswers();

    const LineSender& sender_;
    Timeline& timeline_;
    ProtocolEvents& events_;
    std::function<bool()> sequenceRunning_;

    int awaited_ = 0;      // answers still due
    int answerLineMs_ = 0; // their line time
    int marginMs_ = 0;     // the longest time the unit may take to act on one of their frames
    qint64 lastHeardMs_ = 0;
};

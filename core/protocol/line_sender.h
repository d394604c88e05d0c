#pragma once

#include "core/protocol/timeline.h"

#include <QByteArray>
#include <deque>
#include <functional>
#include <memory>

class ProtocolEvents;
class SerialDevice;

// How a data frame moves the progress bar while its payload leaves the line.
struct FrameProgress {
    int maximum = 0;         // 0: the frame leaves the bar alone
    int bytesPerStep = 1;    // payload bytes per step of the bar (4 for a switching-time entry)
    bool backToZero = false; // the bar returns to 0 once the frame has left
};

struct OutgoingFrame {
    QByteArray bytes;
    int headerBytes = 2; // start byte and code, and the row number of a unit row
    FrameProgress progress;
    std::function<void()> onLeft; // runs once the frame has left the line
};

// Writes frames to the port and follows them onto the line. The port takes a frame at once and
// reports its own queue only; the line itself carries 960 bytes a second at 9600,n,8,1. So a byte
// counts as sent when the port has passed it on and its line time has passed since it was handed over.
class LineSender {
public:
    static constexpr double kBytesPerMs = 0.96;
    static constexpr int kProgressPollMs = 100;

    LineSender(SerialDevice& device, Timeline& timeline, ProtocolEvents& events);
    ~LineSender();

    // One write per frame: nothing else can come between its bytes, and they leave in order.
    void send(const OutgoingFrame& frame);
    // Every byte handed over can have left the line.
    bool lineIdle() const;
    // Bytes of ours still wait in the port's own queue: the unit cannot have received them yet.
    bool portHoldsBytes() const;
    // A frame handed over has not left the line completely yet.
    bool framesInFlight() const { return !inFlight_.empty(); }
    // When the last frame in flight was seen to have left the line.
    qint64 allLeftAtMs() const { return allLeftAtMs_; }
    // When everything handed over will have left the line if the port passes it on at once.
    double lineFreeAtMs() const { return lineFreeAtMs_; }
    // The unit answered, so it has received what the port had passed on, however long the line time
    // of those frames says they still take: they have left the line now, and their bar and texts are
    // settled before anything acts on the answer.
    void answerArrived();
    // The frames still on the line leave without moving the bar or calling back: what they would show
    // belongs to a step that is over.
    void silenceFramesInFlight();
    // The port was closed: whatever it still held is gone.
    void discard();
    const OutgoingFrame& lastFrame() const { return lastFrame_; }

private:
    struct InFlight {
        OutgoingFrame frame;
        qint64 handedBefore; // bytes handed to the port before this frame
        double onLineFromMs; // when its first byte can start on the line
    };
    void follow();
    qint64 passedOnTotal() const;
    int bytesLeft(const InFlight& entry, qint64 passedOn, qint64 now) const;
    // The first frame in flight has left: the bar shows it done, then its own callback runs.
    void completeFirst();
    void allLeft(qint64 now);
    void showProgress(const FrameProgress& progress, int payloadBytes) const;

    SerialDevice& device_;
    Timeline& timeline_;
    ProtocolEvents& events_;
    std::unique_ptr<Timer> followTimer_;
    std::deque<InFlight> inFlight_;
    qint64 handedTotal_ = 0;
    double lineFreeAtMs_ = 0;
    qint64 allLeftAtMs_ = 0;
    OutgoingFrame lastFrame_;
};

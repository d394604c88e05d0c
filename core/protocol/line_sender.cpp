/*
 * Writes frames to the serial device and estimates when each one has really left the line. From
 * that estimate it shows progress and runs each frame's onLeft callback in order. send records,
 * for each frame, the bytes handed to the device before it and when the line is free for it. A
 * poll timer then completes a frame once both the port buffer and the modelled line rate show it
 * is out.
 */
#include "core/protocol/line_sender.h"

#include "core/protocol/protocol_events.h"
#include "core/protocol/serial_device.h"

#include <algorithm>

LineSender::LineSender(SerialDevice& device, Timeline& timeline, ProtocolEvents& events)
    : device_(device)
    , timeline_(timeline)
    , events_(events)
    , followTimer_(timeline.createTimer([this] { follow(); })) {}

LineSender::~LineSender() = default;

void LineSender::send(const OutgoingFrame& frame) {
    const qint64 now = timeline_.nowMs();
    // A frame queued behind others starts on the line when the one before it is estimated to end,
    // not at the moment it is handed over.
    const double onLineFrom = std::max<double>(lineFreeAtMs_, now);
    lineFreeAtMs_ = onLineFrom + frame.bytes.size() / kBytesPerMs;
    inFlight_.push_back({frame, handedTotal_, onLineFrom});
    handedTotal_ += frame.bytes.size();
    lastFrame_ = frame;
    if (frame.progress.maximum > 0) {
        emit events_.progressMaximumChanged(frame.progress.maximum);
        emit events_.progressValueChanged(0);
    }
    device_.write(frame.bytes);
    if (!followTimer_->isActive())
        followTimer_->start(kProgressPollMs);
}

bool LineSender::lineIdle() const {
    return !portHoldsBytes() && timeline_.nowMs() >= lineFreeAtMs_;
}

bool LineSender::portHoldsBytes() const {
    return device_.bytesToWrite() > 0;
}

void LineSender::answerArrived() {
    const qint64 passedOn = passedOnTotal();
    // Frames whose bytes the port buffer no longer holds are completed here, without waiting for
    // the line-rate estimate.
    while (!inFlight_.empty() &&
           inFlight_.front().handedBefore + inFlight_.front().frame.bytes.size() <= passedOn)
        completeFirst();
    if (!inFlight_.empty())
        return;
    const qint64 now = timeline_.nowMs();
    // Pulls the line estimate back to now, so the next send does not wait for line time that is no
    // longer needed.
    lineFreeAtMs_ = std::min<double>(lineFreeAtMs_, now);
    allLeft(now);
}

void LineSender::silenceFramesInFlight() {
    for (InFlight& entry : inFlight_) {
        entry.frame.progress = {};
        entry.frame.onLeft = {};
    }
}

void LineSender::discard() {
    const bool showedProgress = std::any_of(inFlight_.begin(), inFlight_.end(), [](const InFlight& entry) {
        return entry.frame.progress.maximum > 0;
    });
    if (showedProgress)
        emit events_.progressValueChanged(0);
    inFlight_.clear();
    handedTotal_ = 0;
    lineFreeAtMs_ = timeline_.nowMs();
    allLeftAtMs_ = timeline_.nowMs();
    followTimer_->stop();
}

qint64 LineSender::passedOnTotal() const {
    return handedTotal_ - device_.bytesToWrite();
}

int LineSender::bytesLeft(const InFlight& entry, qint64 passedOn, qint64 now) const {
    const qint64 size = entry.frame.bytes.size();
    const double byLine = (now - entry.onLineFromMs) * kBytesPerMs;
    const qint64 byPort = passedOn - entry.handedBefore;
    // The bytes counted as out are the smaller of what the line rate allows and what has left the
    // port buffer, kept within 0..size. A frame counts as gone only when both measures agree.
    return static_cast<int>(
        std::clamp<qint64>(std::min<qint64>(static_cast<qint64>(byLine), byPort), 0, size));
}

void LineSender::follow() {
    const qint64 now = timeline_.nowMs();
    const qint64 passedOn = passedOnTotal();
    while (!inFlight_.empty()) {
        const InFlight& front = inFlight_.front();
        const int left = bytesLeft(front, passedOn, now);
        if (left < front.frame.bytes.size()) {
            if (front.frame.progress.maximum > 0)
                showProgress(front.frame.progress, left - front.frame.headerBytes);
            return;
        }
        completeFirst();
    }
    allLeft(now);
}

void LineSender::completeFirst() {
    const OutgoingFrame done = std::move(inFlight_.front().frame);
    inFlight_.pop_front();
    if (done.progress.maximum > 0)
        emit events_.progressValueChanged(done.progress.backToZero ? 0 : done.progress.maximum);
    if (done.onLeft)
        done.onLeft();
}

void LineSender::allLeft(qint64 now) {
    allLeftAtMs_ = now;
    followTimer_->stop();
}

void LineSender::showProgress(const FrameProgress& progress, int payloadBytes) const {
    // Rounds up, so 1 payload byte at 512 bytes per step shows as 1 step.
    const int steps = (std::max(payloadBytes, 0) + progress.bytesPerStep - 1) / progress.bytesPerStep;
    emit events_.progressValueChanged(std::min(steps, progress.maximum));
}

#include "core/protocol/transfer_guard.h"

#include "core/protocol/frames.h"
#include "core/protocol/line_sender.h"
#include "core/protocol/protocol_events.h"
#include "core/protocol/timeline.h"

#include <algorithm>
#include <cmath>

namespace {
struct AwaitedAnswer {
    int bytes = 0; // start byte to checksum; 0 when nothing waits for an answer
    int marginMs = 0;
};

// The answer the unit gives to a frame of ours.
AwaitedAnswer answerTo(const QByteArray& frame) {
    using frames::Control;
    Q_ASSERT(frame.size() > 3);
    const AwaitedAnswer acknowledgement{frames::responseFrameLength(frames::befehl_steuer),
                                        TransferGuard::kMarginMs};
    switch (static_cast<std::uint8_t>(frame.at(1))) {
    case frames::befehl_steuer:
        break;
    case frames::befehl_messwerte:
        return {acknowledgement.bytes, TransferGuard::kToleranceMarginMs};
    default:
        return acknowledgement;
    }
    switch (static_cast<Control>(frame.at(3))) {
    case Control::RequestSystemData:
        return {frames::responseFrameLength(frames::befehl_systemdaten), TransferGuard::kMarginMs};
    case Control::RequestLogbook:
        return {frames::responseFrameLength(frames::befehl_logbuch), TransferGuard::kMarginMs};
    case Control::RequestMeasuredValues:
        return {frames::responseFrameLength(frames::befehl_messwerte), TransferGuard::kMarginMs};
    case Control::RequestSwitchingTimes:
        return {frames::responseFrameLength(frames::befehl_gongzeiten), TransferGuard::kMarginMs};
    case Control::WriteStart:
    case Control::WriteEnd:
        // The write-all sequence moves on without an answer to these.
        return {};
    default:
        return acknowledgement;
    }
}
} // namespace

TransferGuard::TransferGuard(const LineSender& sender, Timeline& timeline, ProtocolEvents& events,
                             std::function<bool()> sequenceRunning)
    : sender_(sender)
    , timeline_(timeline)
    , events_(events)
    , sequenceRunning_(std::move(sequenceRunning)) {}

bool TransferGuard::mayStart() {
    if (busy()) {
        emit events_.notice(QStringLiteral("Bitte warten: Eine Übertragung zur Zentrale läuft noch."));
        return false;
    }
    // An answer whose wait has run out can no longer be told from one to the new transfer.
    forgetAnswers();
    return true;
}

bool TransferGuard::busy() const {
    return sequenceRunning_() || sender_.portHoldsBytes() || answerAwaited();
}

bool TransferGuard::answerAwaited() const {
    if (awaited_ == 0)
        return false;
    if (sender_.framesInFlight())
        return true;
    const qint64 now = timeline_.nowMs();
    const qint64 left = sender_.allLeftAtMs();
    return now < left + answerLineMs_ + marginMs_ && now < std::max(left, lastHeardMs_) + marginMs_;
}

qint64 TransferGuard::answersDueByMs() const {
    return static_cast<qint64>(std::ceil(sender_.lineFreeAtMs())) + answerLineMs_ + marginMs_;
}

void TransferGuard::frameSent(const QByteArray& frame) {
    const AwaitedAnswer answer = answerTo(frame);
    if (answer.bytes == 0)
        return;
    ++awaited_;
    answerLineMs_ += static_cast<int>(std::ceil(answer.bytes / LineSender::kBytesPerMs));
    marginMs_ = std::max(marginMs_, answer.marginMs * timeline_.unitWaitScale());
}

void TransferGuard::bytesArrived() {
    lastHeardMs_ = timeline_.nowMs();
}

void TransferGuard::answerArrived() {
    // While bytes of ours still wait in the port's queue, the unit has not had our last frame: the
    // answer belongs to an earlier one.
    if (awaited_ == 0 || sender_.portHoldsBytes())
        return;
    if (--awaited_ == 0)
        forgetAnswers();
}

void TransferGuard::portClosed() {
    forgetAnswers();
}

void TransferGuard::sequenceEnded() {
    forgetAnswers();
}

void TransferGuard::forgetAnswers() {
    awaited_ = 0;
    answerLineMs_ = 0;
    marginMs_ = 0;
}

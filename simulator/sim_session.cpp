/*
 * Runs the simulated unit on the pseudo-terminal from the event loop. The notifiers, the
 * single-shot wake-up timer and the late acknowledgements all call pump. pump reads what the
 * incoming pacer allows, passes each complete request to the unit, queues its answers on the
 * transmitter, then writes what the outgoing pacer allows. Bytes in both directions count toward
 * the hang-up limit. pump does nothing until start has opened the link.
 */
#include "simulator/sim_session.h"

#include "core/protocol/frames.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cmath>
#include <limits>

SimSession::SimSession(const SimOptions& options, const SystemModel& installation)
    : unit_(installation, options.codes, options.answerFaults)
    , transmitter_(options.lineFaults)
    , incoming_(options.lineRate ? LinePacer::kLineBytesPerSecond : 0)
    // A streaming device sends at line rate even when the unit's answers are not paced.
    , outgoing_(options.lineRate || options.lineFaults.stream ? LinePacer::kLineBytesPerSecond : 0)
    , hangupAfterBytes_(options.hangupAfterBytes)
    , lateStartAckMs_(options.lateStartAckMs)
    , linkPath_(options.linkPath)
    , logPath_(options.logPath) {
    // The parser starts with the unit's row sizing, so the first unit row is framed the way the
    // unit expects.
    parser_.setLevelThree(unit_.rowsAtLevelThree());
    wakeUp_.setTimerType(Qt::PreciseTimer);
    wakeUp_.setSingleShot(true);
    connect(&wakeUp_, &QTimer::timeout, this, &SimSession::pump);
}

QString SimSession::start() {
    if (QString error = log_.open(logPath_); !error.isEmpty())
        return error;
    if (QString error = link_.open(linkPath_); !error.isEmpty())
        return error;
    clock_.start();
    readable_ = new QSocketNotifier(link_.masterFd(), QSocketNotifier::Read, this);
    writable_ = new QSocketNotifier(link_.masterFd(), QSocketNotifier::Write, this);
    // Write readiness is switched on only while bytes wait in unwritten_. A master that is always
    // writable would otherwise call pump without pause.
    writable_->setEnabled(false);
    connect(readable_, &QSocketNotifier::activated, this, &SimSession::pump);
    connect(writable_, &QSocketNotifier::activated, this, &SimSession::pump);
    if (hangupAfterBytes_ == 0)
        QTimer::singleShot(0, this, &SimSession::hangUp);
    else if (!transmitter_.idle())
        QTimer::singleShot(0, this, &SimSession::pump); // a stream starts without being asked
    return {};
}

void SimSession::pump() {
    if (!link_.isOpen())
        return;
    const double nowMs = clock_.nsecsElapsed() / 1e6;
    receive(nowMs);
    transmit(nowMs);
    // Reads and writes share one limit: with a limit of 100, reading 60 and writing 40 drops the
    // line in this same turn.
    if (link_.isOpen() && trafficLeft() == 0)
        hangUp();
    if (!link_.isOpen())
        return;

    // A paced line is driven by the clock: the PC's bytes wait in the terminal until their time.
    const bool outputWaiting = !unwritten_.isEmpty() || !transmitter_.idle();
    // Notifiers drive only the unpaced directions. The timer ticks while input is paced or paced
    // output waits, and otherwise wakes at the end of a transmitter gap.
    readable_->setEnabled(!incoming_.paced());
    writable_->setEnabled(!outgoing_.paced() && !unwritten_.isEmpty());
    if (incoming_.paced() || (outgoing_.paced() && outputWaiting))
        scheduleAt(nowMs + kPacedTickMs, nowMs);
    else if (transmitter_.gapEndsAtMs() > nowMs)
        scheduleAt(static_cast<double>(transmitter_.gapEndsAtMs()), nowMs);
}

void SimSession::receive(double nowMs) {
    // The read budget is the smaller of the pacer's allowance and the bytes left before hang-up,
    // so reading never passes the limit.
    qint64 budget = std::min(incoming_.allowance(nowMs), trafficLeft());
    char buffer[4096];
    while (budget > 0) {
        const qint64 count = link_.read(buffer, std::min<qint64>(budget, sizeof buffer));
        if (count <= 0)
            break;
        budget -= count;
        traffic_ += count;
        incoming_.consume(count, nowMs);
        take(buffer, count, nowMs);
    }
}

void SimSession::drain() {
    if (!link_.isOpen())
        return;
    const double nowMs = clock_.nsecsElapsed() / 1e6;
    char buffer[4096];
    // drain ignores pacing and the byte limit. Answers to what it reads are queued but not
    // written.
    for (qint64 count; (count = link_.read(buffer, sizeof buffer)) > 0;)
        take(buffer, count, nowMs);
}

void SimSession::take(const char* bytes, qint64 count, double nowMs) {
    for (qint64 i = 0; i < count; ++i) {
        const std::optional<Request> request =
            parser_.push(static_cast<std::uint8_t>(bytes[i]), static_cast<qint64>(nowMs));
        if (!request)
            continue;
        // Outside bytes are logged before each frame, so a line of junk comes before the frame
        // that followed it.
        log_.bytesOutsideFrames(parser_.bytesOutsideFrames());
        log_.frame(*request);
        for (const QByteArray& answer : unit_.handle(*request))
            transmitter_.enqueue(answer);
        answerLate(*request);
        // Row sizing is refreshed after each request, because a login within the same read changes
        // how the next unit row is framed.
        parser_.setLevelThree(unit_.rowsAtLevelThree());
    }
    log_.bytesOutsideFrames(parser_.bytesOutsideFrames());
}

void SimSession::transmit(double nowMs) {
    const qint64 budget = std::min(outgoing_.allowance(nowMs), trafficLeft());
    if (budget <= 0)
        return;
    // unwritten_ is topped up only to the budget, and bytes left by a short write go out first.
    if (unwritten_.size() < budget)
        unwritten_.append(transmitter_.take(static_cast<qint64>(nowMs), budget - unwritten_.size()));
    const qint64 count = link_.write(unwritten_.constData(), std::min<qint64>(budget, unwritten_.size()));
    if (count <= 0)
        return;
    unwritten_.remove(0, count);
    traffic_ += count;
    outgoing_.consume(count, nowMs);
}

void SimSession::answerLate(const Request& request) {
    const bool writeStart = request.code == frames::befehl_steuer &&
                            request.subCommand() == static_cast<int>(frames::Control::WriteStart);
    if (!writeStart || lateStartAckMs_ < 0)
        return;
    // Each write-start command gets its own delayed acknowledgement. pump runs at once so the
    // acknowledgement is sent without waiting for another event.
    QTimer::singleShot(static_cast<int>(lateStartAckMs_), this, [this] {
        transmitter_.enqueue(frames::acknowledgement(frames::Status::Ok));
        pump();
    });
}

qint64 SimSession::trafficLeft() const {
    if (hangupAfterBytes_ < 0)
        return std::numeric_limits<qint64>::max();
    return std::max<qint64>(0, hangupAfterBytes_ - traffic_);
}

void SimSession::scheduleAt(double whenMs, double nowMs) {
    wakeUp_.start(std::max(0, static_cast<int>(std::ceil(whenMs - nowMs))));
}

void SimSession::hangUp() {
    wakeUp_.stop();
    if (readable_)
        readable_->setEnabled(false);
    if (writable_)
        writable_->setEnabled(false);
    link_.hangUp();
    emit lineDropped();
}

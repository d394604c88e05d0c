#pragma once

#include "simulator/central_unit.h"
#include "simulator/frame_log.h"
#include "simulator/line_pacer.h"
#include "simulator/pty_link.h"
#include "simulator/request_parser.h"
#include "simulator/sim_options.h"
#include "simulator/transmitter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QSocketNotifier;

// Runs the simulated central unit on a pseudo-terminal: moves bytes between the line and the unit,
// paced and with the injected line faults.
class SimSession : public QObject {
    Q_OBJECT
public:
    SimSession(const SimOptions& options, const SystemModel& installation);

    // Opens the line; an error text, empty on success.
    QString start();
    const QString& slavePath() const { return link_.slavePath(); }
    const CentralUnit& unit() const { return unit_; }
    // Takes what the PC has sent and the unit not yet read, unpaced: the session ends, and whatever
    // reached the line belongs in the image and the log.
    void drain();

signals:
    // The line was dropped on purpose (--hangup-after); the session has ended.
    void lineDropped();

private:
    static constexpr int kPacedTickMs = 2;

    void pump();
    void receive(double nowMs);
    void take(const char* bytes, qint64 count, double nowMs);
    void answerLate(const Request& request);
    void transmit(double nowMs);
    qint64 trafficLeft() const;
    void scheduleAt(double whenMs, double nowMs);
    void hangUp();

    PtyLink link_;
    RequestParser parser_;
    CentralUnit unit_;
    Transmitter transmitter_;
    LinePacer incoming_;
    LinePacer outgoing_;
    QByteArray unwritten_; // taken from the transmitter, not yet accepted by the line
    qint64 hangupAfterBytes_;
    qint64 lateStartAckMs_;
    QString linkPath_;
    QString logPath_;
    FrameLog log_;
    qint64 traffic_ = 0;
    QElapsedTimer clock_;
    QTimer wakeUp_;
    QSocketNotifier* readable_ = nullptr;
    QSocketNotifier* writable_ = nullptr;
};

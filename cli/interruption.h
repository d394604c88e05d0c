#pragma once

#include <QObject>

class QSocketNotifier;

// SIGINT, SIGTERM and SIGHUP while the tool runs. The first one asks the running command to stop: the
// handler only notes it and writes a byte into a socket pair, which the event loop reads, so that the
// command stops between two frames and logs out. A second one ends the tool at once, as if it had not
// been caught. A signal the tool was started to ignore stays ignored.
class Interruption : public QObject {
    Q_OBJECT
public:
    explicit Interruption(QObject* parent = nullptr);
    ~Interruption() override;
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // True from the handler on, before the event loop has seen the signal.
    bool requested() const;

signals:
    // The event loop has taken the first signal.
    void arrived();

private:
    QSocketNotifier* notifier_;
};

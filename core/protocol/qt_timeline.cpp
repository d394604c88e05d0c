/*
 * Supplies the program's time. nowMs counts from the construction of the QtTimeline, and each
 * timer it creates wraps a QTimer that runs the given callback on expiry.
 */
#include "core/protocol/qt_timeline.h"

#include <QTimer>

namespace {
class QtTimer : public Timer {
public:
    explicit QtTimer(std::function<void()> onExpiry) {
        // Asks Qt for millisecond accuracy instead of the coarse default.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onExpiry));
    }
    void start(int intervalMs) override { timer_.start(intervalMs); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};
} // namespace

QtTimeline::QtTimeline() {
    clock_.start();
}

qint64 QtTimeline::nowMs() const {
    return clock_.elapsed();
}

std::unique_ptr<Timer> QtTimeline::createTimer(std::function<void()> onExpiry) {
    return std::make_unique<QtTimer>(std::move(onExpiry));
}

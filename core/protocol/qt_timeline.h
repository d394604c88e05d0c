#pragma once

#include "core/protocol/timeline.h"

#include <QElapsedTimer>

// Timeline of the running program: a monotonic clock and QTimers on the calling thread's event loop.
class QtTimeline : public Timeline {
public:
    QtTimeline();

    qint64 nowMs() const override;
    std::unique_ptr<Timer> createTimer(std::function<void()> onExpiry) override;

private:
    QElapsedTimer clock_;
};

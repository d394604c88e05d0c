#pragma once

#include "core/protocol/timeline.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

// The program's timeline run `factor` times faster: real timers on the event loop, every interval
// divided, the clock multiplied. End-to-end tests of the paced transfers (write-all waits for the line
// time of every frame and ticks every 500 ms) then take seconds instead of a minute, in the same order
// of events. Keep receiving under the real timeline: a faster inter-byte time-out would mistake an
// ordinary scheduling delay for a lost byte.
class ScaledTimeline : public Timeline {
public:
    explicit ScaledTimeline(int factor)
        : factor_(factor) {
        clock_.start();
    }

    qint64 nowMs() const override { return clock_.elapsed() * factor_; }

    std::unique_ptr<Timer> createTimer(std::function<void()> onExpiry) override {
        return std::make_unique<ScaledTimer>(factor_, std::move(onExpiry));
    }

private:
    class ScaledTimer : public Timer {
    public:
        ScaledTimer(int factor, std::function<void()> onExpiry)
            : factor_(factor) {
            timer_.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer_, &QTimer::timeout, std::move(onExpiry));
        }
        void start(int intervalMs) override { timer_.start(std::max(1, intervalMs / factor_)); }
        void stop() override { timer_.stop(); }
        bool isActive() const override { return timer_.isActive(); }

    private:
        int factor_;
        QTimer timer_;
    };

    int factor_;
    QElapsedTimer clock_;
};

#pragma once

#include "core/protocol/timeline.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

// The program's timeline run `factor` times faster: real timers on the event loop, every interval
// divided, the clock multiplied. End-to-end tests of the paced transfers (write-all waits for the line
// time of every frame and ticks every 500 ms) then take seconds instead of a minute, in the same order
// of events.
//
// The simulated unit answers at its own pace, not faster. With UnitWaits::Real the protocol's waits on
// it (1000 ms between two bytes of an answer, ten ticks for an acknowledgement, the guard's margin) stay
// real time, so a short stall of a loaded machine is not taken for a lost byte or a unit that never
// answers. UnitWaits::Scaled speeds those up as well, for a caller that times the sequence's own wait
// on the scaled clock.
class ScaledTimeline : public Timeline {
public:
    enum class UnitWaits { Scaled, Real };

    explicit ScaledTimeline(int factor, UnitWaits unitWaits = UnitWaits::Scaled)
        : factor_(factor)
        , unitWaits_(unitWaits) {
        clock_.start();
    }

    qint64 nowMs() const override { return clock_.elapsed() * factor_; }

    std::unique_ptr<Timer> createTimer(std::function<void()> onExpiry) override {
        return std::make_unique<ScaledTimer>(factor_, std::move(onExpiry));
    }

    int unitWaitScale() const override { return unitWaits_ == UnitWaits::Real ? factor_ : 1; }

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
    UnitWaits unitWaits_;
    QElapsedTimer clock_;
};

#pragma once

#include "core/protocol/timeline.h"

#include <algorithm>
#include <vector>

// A timeline whose clock moves only when the test says so; timers fire in time order while it moves.
class ManualTimeline : public Timeline {
public:
    qint64 nowMs() const override { return now_; }
    // As a timeline whose pacing runs `scale` times faster than real time while the waits on the unit
    // stay real (see ScaledTimeline).
    void setUnitWaitScale(int scale) { unitWaitScale_ = scale; }
    int unitWaitScale() const override { return unitWaitScale_; }

    std::unique_ptr<Timer> createTimer(std::function<void()> onExpiry) override {
        return std::make_unique<ManualTimer>(*this, std::move(onExpiry));
    }

    // Moves the clock forward by ms, firing every timer that falls due on the way (and at the end).
    void advance(qint64 ms) {
        const qint64 target = now_ + ms;
        while (ManualTimer* next = nextDue(target)) {
            now_ = next->due;
            next->due += next->interval; // repeats unless the callback stops or restarts it
            next->onExpiry();
        }
        now_ = target;
    }

private:
    struct ManualTimer : Timer {
        ManualTimer(ManualTimeline& owner, std::function<void()> callback)
            : timeline(owner)
            , onExpiry(std::move(callback)) {
            timeline.timers_.push_back(this);
        }
        ~ManualTimer() override {
            auto& timers = timeline.timers_;
            timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
        }
        void start(int intervalMs) override {
            interval = intervalMs;
            due = timeline.now_ + intervalMs;
            active = true;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }

        ManualTimeline& timeline;
        std::function<void()> onExpiry;
        int interval = 0;
        qint64 due = 0;
        bool active = false;
    };

    ManualTimer* nextDue(qint64 target) const {
        ManualTimer* next = nullptr;
        for (ManualTimer* timer : timers_)
            if (timer->active && timer->due <= target && (!next || timer->due < next->due))
                next = timer;
        return next;
    }

    qint64 now_ = 0;
    int unitWaitScale_ = 1;
    std::vector<ManualTimer*> timers_;
};

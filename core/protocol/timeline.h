#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

// A repeating timer as the protocol uses it: start (or restart) with an interval, stop, and a callback
// on every expiry until stopped.
class Timer {
public:
    virtual ~Timer() = default;
    // Starts the timer, or restarts it when it is running: the next expiry is intervalMs from now.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Where the protocol gets its time from. The program uses the event loop's clock and timers; the tests
// move time by hand, so no test waits for a real timer.
class Timeline {
public:
    virtual ~Timeline() = default;
    // Milliseconds on a monotonic clock.
    virtual qint64 nowMs() const = 0;
    virtual std::unique_ptr<Timer> createTimer(std::function<void()> onExpiry) = 0;
    // How many of this timeline's milliseconds make one real millisecond where the protocol waits on
    // the central unit: the pause it may make between two bytes, the ticks it gets to answer a frame,
    // the margin it gets to act. 1 for the program. A test may run the program's own pacing (its ticks
    // and the line time of its frames) faster; the unit does not answer any faster for that, so these
    // waits are stretched by this factor and stay real.
    virtual int unitWaitScale() const { return 1; }
};

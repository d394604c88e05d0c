#pragma once

#include <QtGlobal>

// Paces one direction of the line at a fixed byte rate, like a 9600-baud line with 10 bits per byte.
// Unused time is not saved up beyond a few bytes: a real line cannot catch up on a pause.
class LinePacer {
public:
    static constexpr int kLineBytesPerSecond = 960;

    // 0 bytes per second: no pacing.
    explicit LinePacer(int bytesPerSecond)
        : bytesPerSecond_(bytesPerSecond) {}

    bool paced() const { return bytesPerSecond_ > 0; }
    // Bytes that may cross the line at nowMs.
    qint64 allowance(double nowMs) const;
    void consume(qint64 bytes, double nowMs);
    // When the next byte may cross.
    double nextByteAtMs(double nowMs) const;

private:
    static constexpr double kBurstBytes = 4;

    double freeFrom(double nowMs) const;

    int bytesPerSecond_;
    double lineFreeAtMs_ = 0; // the line has carried everything consumed until then
};

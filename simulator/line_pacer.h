#pragma once

#include <QtGlobal>

// Paces one direction of the line at a fixed byte rate, like a 9600-baud line with 10 bits per byte.
// A real line carries its bytes back to back however late the program serves it, so a late turn of
// the event loop is made up for; a pause longer than that is not, as a line cannot save up time.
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

private:
    static constexpr double kCatchUpMs = 50;

    double freeFrom(double nowMs) const;

    int bytesPerSecond_;
    double lineFreeAtMs_ = 0; // the line has carried everything consumed until then
};

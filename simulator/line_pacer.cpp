/*
 * lineFreeAtMs_ marks when the line has carried all consumed bytes; freeFrom lets it lag now by at
 * most 50 ms.
 */
#include "simulator/line_pacer.h"

#include <algorithm>
#include <cmath>
#include <limits>

double LinePacer::freeFrom(double nowMs) const {
    return std::max(lineFreeAtMs_, nowMs - kCatchUpMs);
}

qint64 LinePacer::allowance(double nowMs) const {
    if (!paced())
        return std::numeric_limits<qint64>::max();
    const double elapsedMs = nowMs - freeFrom(nowMs);
    // At 960 bytes per second, 25 ms gives floor(24.0), which is 24 bytes.
    return elapsedMs <= 0 ? 0 : static_cast<qint64>(std::floor(elapsedMs * bytesPerSecond_ / 1000.0));
}

void LinePacer::consume(qint64 bytes, double nowMs) {
    if (paced())
        lineFreeAtMs_ = freeFrom(nowMs) + bytes * 1000.0 / bytesPerSecond_;
}

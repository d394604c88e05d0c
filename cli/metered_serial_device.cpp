/*
 * Counts received bytes through the bytesReceived signal and estimates sent bytes from the line
 * rate, so that the progress shows what the line can have carried.
 */
#include "cli/metered_serial_device.h"

#include "core/protocol/line_sender.h"

#include <algorithm>
#include <cmath>

MeteredSerialDevice::MeteredSerialDevice(Timeline& timeline)
    : timeline_(timeline) {
    connect(this, &SerialDevice::bytesReceived, this,
            [this](const QByteArray& bytes) { received_ += bytes.size(); });
}

void MeteredSerialDevice::write(const QByteArray& bytes) {
    if (held_)
        return;
    const double now = static_cast<double>(timeline_.nowMs());
    // A frame queues behind the one before it, or starts now if the line is idle. For example,
    // with the line free at 500 and now at 400, the new frame's line time is counted from 500.
    lineFreeAtMs_ = std::max(lineFreeAtMs_, now) + bytes.size() / LineSender::kBytesPerMs;
    handed_ += bytes.size();
    QtSerialDevice::write(bytes);
}

qint64 MeteredSerialDevice::bytesSent() const {
    const double lineTimeLeft = std::max(0.0, lineFreeAtMs_ - static_cast<double>(timeline_.nowMs()));
    const auto stillOnTheWay = static_cast<qint64>(std::ceil(lineTimeLeft * LineSender::kBytesPerMs));
    // Takes the smaller of two counts: what the port buffer has released and what the line time
    // allows. The result never goes below zero.
    return std::max<qint64>(0, std::min(handed_ - bytesToWrite(), handed_ - stillOnTheWay));
}

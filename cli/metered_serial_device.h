#pragma once

#include "core/protocol/qt_serial_device.h"
#include "core/protocol/timeline.h"

// The real serial device, counting the traffic for the progress display: bytes received, and bytes
// sent as far as the line can have carried them. The port takes a whole frame at once, and the system
// buffers far more than a second of line time, so what was handed over says little about what has
// left; at 9600 baud a byte needs its line time after the one before it.
class MeteredSerialDevice : public QtSerialDevice {
public:
    explicit MeteredSerialDevice(Timeline& timeline);

    void write(const QByteArray& bytes) override;
    // While held back, a frame handed over is dropped whole and never reaches the line: once the tool
    // has been told to stop, nothing more may go out, and nothing that went out is cut.
    void holdBack(bool held) { held_ = held; }

    qint64 bytesReceived() const { return received_; }
    qint64 bytesHanded() const { return handed_; }
    qint64 bytesSent() const;
    // When the last byte handed over will have left the line, on the timeline's clock.
    double lineFreeAtMs() const { return lineFreeAtMs_; }

private:
    Timeline& timeline_;
    qint64 handed_ = 0;
    qint64 received_ = 0;
    double lineFreeAtMs_ = 0;
    bool held_ = false;
};

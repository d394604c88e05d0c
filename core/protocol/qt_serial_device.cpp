#include "core/protocol/qt_serial_device.h"

#include <QFile>
#include <unistd.h>

namespace {
// The port says PermissionError both for a device the user may not open and for one another program
// holds (its lock file, or exclusive use): the device's own access rights tell the two apart.
SerialDevice::OpenFailure failureOf(QSerialPort::SerialPortError error, const QString& path) {
    if (error != QSerialPort::PermissionError)
        return SerialDevice::OpenFailure::Other;
    return ::access(QFile::encodeName(path).constData(), R_OK | W_OK) == 0
               ? SerialDevice::OpenFailure::Busy
               : SerialDevice::OpenFailure::NoPermission;
}
} // namespace

QtSerialDevice::QtSerialDevice(QObject* parent)
    : SerialDevice(parent) {
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        // readyRead is not emitted again while its handler runs, and a message box shown for a received
        // frame runs its own event loop in there: bytes that came in meanwhile are picked up here.
        while (port_.isOpen() && port_.bytesAvailable() > 0)
            emit bytesReceived(port_.readAll());
    });
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialDevice::onError);
}

bool QtSerialDevice::open(const QString& path) {
    if (port_.isOpen())
        dropAndClose();
    port_.setPortName(path);
    if (!port_.open(QIODevice::ReadWrite)) {
        failure_ = failureOf(port_.error(), path);
        return false;
    }
    const bool configured = port_.setBaudRate(QSerialPort::Baud9600) &&
                            port_.setDataBits(QSerialPort::Data8) && port_.setParity(QSerialPort::NoParity) &&
                            port_.setStopBits(QSerialPort::OneStop) &&
                            port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!configured) {
        failure_ = OpenFailure::Other;
        port_.close();
        return false;
    }
    return true;
}

void QtSerialDevice::close() {
    if (port_.isOpen())
        dropAndClose();
}

SerialDevice::OpenFailure QtSerialDevice::openFailure() const {
    return failure_;
}

bool QtSerialDevice::isOpen() const {
    return port_.isOpen();
}

void QtSerialDevice::write(const QByteArray& bytes) {
    port_.write(bytes);
}

qint64 QtSerialDevice::bytesToWrite() const {
    return port_.bytesToWrite();
}

void QtSerialDevice::onError(QSerialPort::SerialPortError error) {
    // A vanished device keeps reporting read errors in a tight loop until the port is closed.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!port_.isOpen() || closing_)
        return;
    dropAndClose();
    emit connectionLost();
}

void QtSerialDevice::dropAndClose() {
    // A closed QIODevice keeps its write buffer: the rest of a frame cut by the close would count as
    // still to be sent, and a reopened port would send it first. On a vanished device the clearing
    // itself fails, which is no second loss.
    closing_ = true;
    port_.clear(QSerialPort::Output);
    port_.close();
    closing_ = false;
}

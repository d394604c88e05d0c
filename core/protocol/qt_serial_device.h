/*
 * A SerialDevice on a QSerialPort set to 9600,n,8,1, which keeps why the last open failed.
 */
#pragma once

#include "core/protocol/serial_device.h"

#include <QSerialPort>

class QtSerialDevice : public SerialDevice {
    Q_OBJECT
public:
    explicit QtSerialDevice(QObject* parent = nullptr);

    bool open(const QString& path) override;
    OpenFailure openFailure() const override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray& bytes) override;
    qint64 bytesToWrite() const override;

private:
    void onError(QSerialPort::SerialPortError error);
    // Drops whatever the port still holds to send, then closes it.
    void dropAndClose();

    QSerialPort port_;
    OpenFailure failure_ = OpenFailure::Other;
    // True only inside dropAndClose, so that errors raised by its own clearing are not reported as
    // a lost connection.
    bool closing_ = false;
};

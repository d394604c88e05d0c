#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The serial line as the core needs it: raw bytes both ways at 9600,n,8,1. Behind this interface so
// that tests and the command-line tool can drive the core with a scripted device.
class SerialDevice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Why a port would not open, where the user can do something about it.
    enum class OpenFailure { Other, NoPermission, Busy };

    virtual bool open(const QString& path) = 0;
    // Why the last open() failed.
    virtual OpenFailure openFailure() const { return OpenFailure::Other; }
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void write(const QByteArray& bytes) = 0;
    // Bytes handed over but not yet passed on to the operating system.
    virtual qint64 bytesToWrite() const = 0;

signals:
    void bytesReceived(const QByteArray& bytes);
    // The device went away while open (adapter pulled, pty closed). The port is already closed.
    void connectionLost();
};

#pragma once

#include "core/protocol/serial_device.h"

#include <QSet>

// A serial device whose openable paths, received bytes and sent bytes are under the test's control.
class FakeSerialDevice : public SerialDevice {
public:
    explicit FakeSerialDevice(QSet<QString> openable = {})
        : openable_(std::move(openable)) {}

    bool open(const QString& path) override {
        if (!openable_.contains(path))
            return false;
        path_ = path;
        open_ = true;
        ++opens;
        return true;
    }
    // Like a real port, closing drops what it still held.
    void close() override {
        open_ = false;
        queued = 0;
    }
    OpenFailure openFailure() const override { return failure; }
    bool isOpen() const override { return open_; }
    void write(const QByteArray& bytes) override {
        sent += bytes;
        writes << bytes;
        queued += bytes.size();
    }
    qint64 bytesToWrite() const override { return queued; }

    void receive(const QByteArray& bytes) { emit bytesReceived(bytes); }
    void vanish() {
        open_ = false;
        emit connectionLost();
    }
    const QString& path() const { return path_; }

    QByteArray sent;
    QList<QByteArray> writes; // one entry per write(), in order
    qint64 queued = 0;        // tests drain it to model the port's own queue
    int opens = 0;
    OpenFailure failure = OpenFailure::Other; // why a path outside openable does not open

private:
    QSet<QString> openable_;
    QString path_;
    bool open_ = false;
};

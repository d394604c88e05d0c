#pragma once

#include "core/protocol/frames.h"
#include "core/protocol/qt_serial_device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QList>
#include <optional>

// The PC's end of the line for end-to-end tests: the real serial stack (QSerialPort on the
// pseudo-terminal), raw frames out, whole answers back. Answers are framed as the PC's receiver
// frames them: a start byte, a known answer code, then as many bytes as that code announces;
// anything else is skipped.
class RawLink {
public:
    struct Arrival {
        qint64 atMs;
        qsizetype bytes;
    };

    RawLink() {
        clock_.start();
        QObject::connect(&device_, &SerialDevice::bytesReceived, [this](const QByteArray& bytes) {
            received_ += bytes;
            arrivals_ << Arrival{clock_.elapsed(), bytes.size()};
        });
        QObject::connect(&device_, &SerialDevice::connectionLost, [this] { lost_ = true; });
    }

    bool open(const QString& path) { return device_.open(path); }
    void send(const QByteArray& frame) { device_.write(frame); }
    bool lost() const { return lost_; }
    const QList<Arrival>& arrivals() const { return arrivals_; }

    // The next whole answer, or nothing when none is complete within timeoutMs.
    std::optional<QByteArray> nextAnswer(int timeoutMs = 5000) {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            if (std::optional<QByteArray> answer = takeAnswer())
                return answer;
            if (deadline.hasExpired() || lost_)
                return std::nullopt;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
    }

    // Lets the event loop run for a while, e.g. to show that no answer comes.
    static void wait(int ms) {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }

    // Sends a frame and returns the status of the acknowledgement it gets, -1 for none.
    int statusFor(const QByteArray& frame, int timeoutMs = 3000) {
        send(frame);
        const std::optional<QByteArray> answer = nextAnswer(timeoutMs);
        if (!answer || static_cast<std::uint8_t>(answer->at(1)) != frames::befehl_steuer)
            return -1;
        return static_cast<std::uint8_t>(answer->at(2));
    }

private:
    std::optional<QByteArray> takeAnswer() {
        for (qsizetype i = 0; i + 1 < received_.size(); ++i) {
            if (static_cast<std::uint8_t>(received_.at(i)) != frames::kStart)
                continue;
            const int length = frames::responseLength(static_cast<std::uint8_t>(received_.at(i + 1)));
            if (length == 0) {
                ++i; // an unknown code is dropped together with its start byte
                continue;
            }
            if (received_.size() < i + 2 + length)
                return std::nullopt;
            const QByteArray answer = received_.mid(i, 2 + length);
            received_.remove(0, i + 2 + length);
            return answer;
        }
        return std::nullopt;
    }

    QtSerialDevice device_;
    QByteArray received_;
    QList<Arrival> arrivals_;
    QElapsedTimer clock_;
    bool lost_ = false;
};

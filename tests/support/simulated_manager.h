#pragma once

#include "core/demo/demo_installation.h"
#include "core/model/system_model.h"
#include "core/protocol/com_port.h"
#include "core/protocol/protocol_session.h"
#include "core/protocol/qt_serial_device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <optional>

// Runs the event loop until condition() holds; false when timeoutMs passed first.
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// The program's side of a line to a (simulated) central unit, wired as the main window wires it: one
// model, one port on the given device, one protocol session; records what the session reports.
class SimulatedManager {
public:
    using Outcome = ProtocolEvents::Outcome;

    SimulatedManager(const QString& device, Timeline& timeline)
        : port_(std::make_unique<QtSerialDevice>(), PortDirectory({device}))
        , session_(model, port_, timeline) {
        port_.setNumber(1);
        ProtocolEvents& events = session_.events();
        QObject::connect(&events, &ProtocolEvents::responseReceived,
                         [this](int code, bool good) { responses << std::make_pair(code, good); });
        QObject::connect(&events, &ProtocolEvents::writeAllFinished,
                         [this](Outcome outcome) { finished = outcome; });
        QObject::connect(&events, &ProtocolEvents::acknowledgementReceived,
                         [this](int status) { acknowledgements << status; });
        QObject::connect(&events, &ProtocolEvents::notice, [this](const QString& text) { notices << text; });
        for (auto shown : {&ProtocolEvents::meldungChanged, &ProtocolEvents::serAktivChanged})
            QObject::connect(&events, shown, [this](const QString& text) { statusTexts << text; });
        QObject::connect(&port_, &ComPort::connectionLost, [this] { lost = true; });
        QObject::connect(&port_.device(), &SerialDevice::bytesReceived,
                         [this](const QByteArray& bytes) { bytesReceived += bytes.size(); });
    }

    // True once this login has been acknowledged with a level.
    bool login(const char* code) {
        const qsizetype answered = acknowledgements.size();
        session_.transfers().einloggen(QString::fromLatin1(code));
        return waitUntil([this, answered] { return acknowledgements.size() > answered && model.angemeldet; },
                         3000);
    }
    bool readAll() {
        responses.clear();
        return session_.transfers().readAll();
    }
    bool writeAll() {
        finished.reset();
        return session_.writeAll().begin([] { return true; });
    }
    // Tries every kind of command that would send or test the port; returns how many got through.
    int tryEveryCommand() {
        Transfers& transfers = session_.transfers();
        return transfers.testPort() + transfers.readAll() + transfers.sendGroups() + transfers.logout() +
               transfers.einloggen(QString::fromLatin1(demo::kLevel4Code)) +
               session_.writeAll().begin([] { return true; });
    }
    bool responded(int code) const {
        for (const auto& [received, good] : responses)
            if (received == code)
                return true;
        return false;
    }

    ComPort& port() { return port_; }
    ProtocolSession& session() { return session_; }

    SystemModel model;
    QList<std::pair<int, bool>> responses;
    QList<int> acknowledgements;
    QStringList notices;
    QStringList statusTexts; // `meldung` and `ser_aktiv` as they were shown, in order
    std::optional<Outcome> finished;
    bool lost = false;
    qint64 bytesReceived = 0;

private:
    ComPort port_;
    ProtocolSession session_;
};

/*
 * Test fixture for the protocol. ProtocolFixture opens a port on a scripted device and builds a
 * ProtocolSession on the model, that port and a manually advanced timeline. An EventLog records
 * every signal of the session's events. Tests feed the unit's bytes with receive, move time with
 * the timeline and then check the model and the log.
 */
#pragma once

#include "core/model/system_model.h"
#include "core/protocol/com_port.h"
#include "core/protocol/frames.h"
#include "core/protocol/protocol_session.h"
#include "support/fake_serial_device.h"
#include "support/manual_timeline.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

// What the protocol told the outside world, in order.
struct EventLog {
    // Each list collects one signal's arguments in the order of emission, so tests can compare
    // whole sequences.
    QStringList meldung, serAktiv, notices;
    QList<int> progressValues, progressMaxima, acknowledgements;
    QList<bool> access, writeAllMenu;
    QList<ProtocolEvents::Outcome> outcomes;

    // Called after setup steps so that later expectations see only their own events.
    void clear() {
        meldung.clear(), serAktiv.clear(), notices.clear();
        progressValues.clear(), progressMaxima.clear(), acknowledgements.clear();
        access.clear(), writeAllMenu.clear();
        outcomes.clear();
    }

    void attach(ProtocolEvents& events) {
        QObject::connect(&events, &ProtocolEvents::meldungChanged,
                         [this](const QString& t) { meldung << t; });
        QObject::connect(&events, &ProtocolEvents::serAktivChanged,
                         [this](const QString& t) { serAktiv << t; });
        QObject::connect(&events, &ProtocolEvents::notice, [this](const QString& t) { notices << t; });
        QObject::connect(&events, &ProtocolEvents::progressValueChanged,
                         [this](int v) { progressValues << v; });
        QObject::connect(&events, &ProtocolEvents::progressMaximumChanged,
                         [this](int m) { progressMaxima << m; });
        QObject::connect(&events, &ProtocolEvents::acknowledgementReceived,
                         [this](int s) { acknowledgements << s; });
        QObject::connect(&events, &ProtocolEvents::accessChanged, [this](bool a) { access << a; });
        QObject::connect(&events, &ProtocolEvents::writeAllMenuEnabled,
                         [this](bool e) { writeAllMenu << e; });
        QObject::connect(&events, &ProtocolEvents::writeAllFinished,
                         [this](ProtocolEvents::Outcome o) { outcomes << o; });
    }
};

// A session on a scripted port that is open, with time under the test's control.
class ProtocolFixture : public ::testing::Test {
protected:
    static inline const QString kPortPath = QStringLiteral("/dev/ttyUSB0");

    ProtocolFixture() {
        auto owned = std::make_unique<FakeSerialDevice>(QSet<QString>{kPortPath});
        device = owned.get();
        port = std::make_unique<ComPort>(std::move(owned), PortDirectory({kPortPath}));
        // Every test starts with an open port; kPortPath is the only path the device lets open.
        port->open();
        session = std::make_unique<ProtocolSession>(model, *port, timeline);
        log.attach(session->events());
    }

    void receive(const QByteArray& bytes) { device->receive(bytes); }
    void acknowledge(frames::Status status) { receive(frames::acknowledgement(status)); }
    // A response of the central unit: same layout as a data frame.
    static QByteArray response(int code, const QByteArray& payload) {
        return frames::dataFrame(static_cast<frames::Code>(code), payload);
    }
    // Acknowledges a login at the given level, then clears the log so that the login's events do
    // not count in the test.
    void logIn(frames::Status level = frames::Status::Level4) {
        acknowledge(level);
        log.clear();
    }
    // The port has passed on everything it was given.
    void drainPort() { device->queued = 0; }
    // The unit has received everything sent and answers: the next transfer may start.
    void acknowledgeSent(frames::Status status = frames::Status::Ok) {
        drainPort();
        acknowledge(status);
    }

    // The session is built on the model, port and timeline, so they are declared before it and
    // destroyed after it; the port owns device.
    SystemModel model;
    ManualTimeline timeline;
    FakeSerialDevice* device = nullptr;
    std::unique_ptr<ComPort> port;
    std::unique_ptr<ProtocolSession> session;
    EventLog log;
};

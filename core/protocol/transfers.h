#pragma once

#include "core/protocol/frames.h"
#include "core/protocol/line_sender.h"

#include <QDateTime>
#include <QString>
#include <memory>

class ComPort;
class ProtocolEvents;
class Receiver;
class SystemModel;
class TransferGuard;

// The single transfers between the program and the central unit, and the login. Each one returns
// whether it sent anything; when it refuses it has told the user why (a transfer still running, not
// logged in, port not open, tables that cannot be packed) and changed nothing.
//
// Every entry point asks the guard first, the port test included: while a frame of ours is on the line
// or its answer is awaited, or a write-all runs, nothing is sent and the port is not touched.
class Transfers {
public:
    Transfers(SystemModel& model, ComPort& port, LineSender& sender, TransferGuard& guard,
              ProtocolEvents& events, Receiver& receiver);

    // Closes and reopens the port; says "Schnittstelle prüfen!" when it will not open.
    bool testPort();
    // Packs the tables into the image; a cell that fits no byte is reported and nothing is packed.
    bool packTables();

    // einloggen_Click: opens the port if it is closed, then sends the code's six digit values.
    bool einloggen(const QString& code);
    bool logout();
    // Port test, then the switching times (if logged in) and the system data are requested.
    bool readAll();
    // "Zentrale prüfen": the port test and the login rule, then the switching times and the system
    // data are requested; their answers go into target, never into the model.
    bool readInto(std::shared_ptr<SystemModel> target);

    bool sendGroups();
    bool sendMacros();
    bool sendSwitchingTimes();
    bool sendTolerances();
    bool setClock(const QDateTime& localTime);

    bool requestSwitchingTimes();
    bool requestMeasuredValues();
    bool requestLogbook();
    bool resetLogbook();
    bool resetInstallation();

private:
    // The write-all sequence is the running transfer: its steps send without asking the guard.
    friend class WriteAllSequence;

    // Sends one frame if the port is open, otherwise says "Schnittstelle prüfen!".
    bool send(const OutgoingFrame& frame);
    // A control command under the same rule, without the login test.
    bool sendCommand(frames::Control command);
    bool sendGroupArea();
    bool sendMacroArea();
    bool sendSwitchingTimeTable();
    bool sendToleranceTable();

    // The login rule: without a login " Nicht angemeldet !" and nothing is sent.
    bool loggedIn();
    bool portOpen();
    bool sendLoggedIn(frames::Control command);
    void setSerAktiv(const QString& text);

    SystemModel& model_;
    ComPort& port_;
    LineSender& sender_;
    TransferGuard& guard_;
    ProtocolEvents& events_;
    Receiver& receiver_;
};

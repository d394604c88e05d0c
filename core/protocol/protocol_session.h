#pragma once

#include "core/protocol/line_sender.h"
#include "core/protocol/protocol_events.h"
#include "core/protocol/receiver.h"
#include "core/protocol/transfer_guard.h"
#include "core/protocol/transfers.h"
#include "core/protocol/write_all.h"

#include <QObject>

class ComPort;
class SystemModel;
class Timeline;

// Everything that talks to the central unit, wired to one port and one model: the receiver, the
// sender, the guard that lets one transfer run at a time, the single transfers and the write-all
// sequence. The main window and the command-line tool each own one and follow it through events().
class ProtocolSession : public QObject {
    Q_OBJECT
public:
    ProtocolSession(SystemModel& model, ComPort& port, Timeline& timeline, QObject* parent = nullptr);

    ProtocolEvents& events() { return events_; }
    Transfers& transfers() { return transfers_; }
    WriteAllSequence& writeAll() { return writeAll_; }
    // Whether a transfer is running, for the windows that must ask before they cut it.
    const TransferGuard& guard() const { return guard_; }
    const Receiver& receiver() const { return receiver_; }
    const LineSender& sender() const { return sender_; }

private:
    ProtocolEvents events_;
    Receiver receiver_;
    LineSender sender_;
    TransferGuard guard_;
    Transfers transfers_;
    WriteAllSequence writeAll_;
};

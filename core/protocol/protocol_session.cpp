/*
 * Wires the parts of one session together. Incoming bytes reach the guard first and then the
 * receiver. A closing port resets the receiver, the sender, the guard and the write-all sequence
 * in turn. Each answer the receiver reports settles the sender and the guard before the write-all
 * sequence acts on an acknowledgement.
 */
#include "core/protocol/protocol_session.h"

#include "core/protocol/com_port.h"

// Members are built in declaration order, events_ first, so each part is handed only parts that
// already exist.
ProtocolSession::ProtocolSession(SystemModel& model, ComPort& port, Timeline& timeline, QObject* parent)
    : QObject(parent)
    , receiver_(model, timeline, events_)
    , sender_(port.device(), timeline, events_)
    , guard_(sender_, timeline, events_, [this] { return writeAll_.running(); })
    , transfers_(model, port, sender_, guard_, events_, receiver_)
    , writeAll_(model, transfers_, sender_, timeline, events_) {
    connect(&port.device(), &SerialDevice::bytesReceived, this, [this](const QByteArray& bytes) {
        guard_.bytesArrived();
        receiver_.feed(bytes);
    });
    connect(&port, &ComPort::openChanged, this, [this](bool open) {
        // Only a close calls for work; an open leaves every part as it is.
        if (open)
            return;
        receiver_.abandonFrame();
        sender_.discard();
        guard_.portClosed();
        writeAll_.onPortClosed();
    });
    // An answer settles the frames it follows before anything acts on it.
    connect(&events_, &ProtocolEvents::acknowledgementReceived, this, [this](int status) {
        sender_.answerArrived();
        guard_.answerArrived();
        writeAll_.onAcknowledgement(status);
    });
    connect(&events_, &ProtocolEvents::responseReceived, this, [this] {
        sender_.answerArrived();
        guard_.answerArrived();
    });
    // Connected before anyone outside: who hears of the end finds the line free.
    connect(&events_, &ProtocolEvents::writeAllFinished, this, [this] { guard_.sequenceEnded(); });
}

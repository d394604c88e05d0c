/*
 * Ties one protocol session together. Bytes from the port's device go to the receiver.
 * Acknowledgements announced through the shared events_ drive the write-all sequence. When the
 * port closes, the sender is told to discard and the sequence learns that its frame is lost.
 */
#include "core/protocol_session.h"

#include "core/com_port.h"

ProtocolSession::ProtocolSession(SystemModel& model, ComPort& port, Timeline& timeline, QObject* parent)
    : QObject(parent)
    , receiver_(model, timeline, events_)
    , sender_(port.device(), timeline, events_)
    , transfers_(model, port, sender_, events_)
    , writeAll_(model, transfers_, sender_, timeline, events_) {
    connect(&port.device(), &SerialDevice::bytesReceived, this,
            [this](const QByteArray& bytes) { receiver_.feed(bytes); });
    // Only a close needs handling; an opened port starts nothing here.
    connect(&port, &ComPort::openChanged, this, [this](bool open) {
        if (open)
            return;
        sender_.discard();
        writeAll_.onPortClosed();
    });
    connect(&events_, &ProtocolEvents::acknowledgementReceived, this,
            [this](int status) { writeAll_.onAcknowledgement(status); });
}

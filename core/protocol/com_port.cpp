/*
 * Wraps one SerialDevice, chosen by port number through a PortDirectory, and reports opening and
 * closing through openChanged. open and probe clear the kept failure text first. openDevice then
 * keeps only the first reason it gets, and withOpenFailure appends that reason to messages.
 */
#include "core/protocol/com_port.h"

#include "core/protocol/open_failure_text.h"

ComPort::ComPort(std::unique_ptr<SerialDevice> device, PortDirectory directory, QObject* parent)
    : QObject(parent)
    , device_(std::move(device))
    , directory_(std::move(directory)) {
    // The lifetime of the device rests with device_, not with a Qt parent.
    device_->setParent(nullptr);
    connect(device_.get(), &SerialDevice::connectionLost, this, [this] {
        emit openChanged(false);
        emit connectionLost();
    });
}

bool ComPort::setNumber(int number) {
    if (isOpen())
        return false;
    number_ = number;
    return true;
}

bool ComPort::openDevice(const QString& path) {
    if (path.isEmpty())
        return false;
    if (device_->open(path))
        return true;
    // The first reason stays: in a probe, later devices must not hide why an earlier one failed.
    if (openFailureText_.isEmpty())
        openFailureText_ = describeOpenFailure(device_->openFailure(), path);
    return false;
}

bool ComPort::open() {
    openFailureText_.clear();
    if (!openDevice(directory_.device(number_)))
        return false;
    emit openChanged(true);
    return true;
}

void ComPort::close() {
    if (!device_->isOpen())
        return;
    device_->close();
    emit openChanged(false);
}

bool ComPort::test() {
    close();
    return open();
}

QList<int> ComPort::probe(Table1<std::int16_t, 100>& com_ports) {
    close();
    openFailureText_.clear();
    QList<int> usable;
    // The number is set before each open, so the port is left at the last number. A device that
    // opens is closed again directly, without an openChanged signal.
    for (int n = 1; n <= PortDirectory::kHighestNumber; ++n) {
        number_ = n;
        com_ports(n) = openDevice(directory_.device(n));
        if (com_ports(n)) {
            device_->close();
            usable << n;
        }
    }
    return usable;
}

QString ComPort::withOpenFailure(const QString& message) const {
    return openFailureText_.isEmpty() ? message : message + QLatin1Char('\n') + openFailureText_;
}

#include "core/protocol/com_port.h"

ComPort::ComPort(std::unique_ptr<SerialDevice> device, PortDirectory directory, QObject* parent)
    : QObject(parent)
    , device_(std::move(device))
    , directory_(std::move(directory)) {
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

bool ComPort::open() {
    const QString path = directory_.device(number_);
    if (path.isEmpty() || !device_->open(path))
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
    QList<int> usable;
    for (int n = 1; n <= PortDirectory::kHighestNumber; ++n) {
        number_ = n;
        const QString path = directory_.device(n);
        com_ports(n) = !path.isEmpty() && device_->open(path);
        if (com_ports(n)) {
            device_->close();
            usable << n;
        }
    }
    return usable;
}

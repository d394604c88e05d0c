#pragma once

#include <QStringList>

// Port numbers 1..16 stand for the serial devices of this machine (ttyS*, ttyUSB*, ttyACM*, sorted),
// followed by the devices named on the command line (pseudo-terminals are not listed by the system).
class PortDirectory {
public:
    static constexpr int kHighestNumber = 16;

    PortDirectory() = default;
    explicit PortDirectory(QStringList devices);

    static PortDirectory scan(const QStringList& extraDevices);
    // The system's devices in their order, then the extra devices that the system does not list.
    // Extra devices are never cut: system devices nobody named make room for them.
    static PortDirectory arrange(QStringList systemDevices, const QStringList& extraDevices);

    // The device of port number n, or an empty text when n stands for none.
    QString device(int number) const;
    // Number of a device path, 0 when it has none.
    int numberOf(const QString& path) const;
    const QStringList& devices() const { return devices_; }

    // "1 (/dev/ttyUSB0)"
    QString displayText(int number) const;
    // The port number at the start of a display text; 0 when there is none.
    static int numberFromText(const QString& text);

private:
    QStringList devices_;
};

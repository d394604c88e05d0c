#pragma once

#include "core/model/bounded_table.h"
#include "core/protocol/port_directory.h"
#include "core/protocol/serial_device.h"

#include <QList>
#include <memory>

// The one serial port of the program, chosen by port number. Only the main window (and the
// command-line tool) open and close it; the protocol writes through device().
class ComPort : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kSettings = "9600,n,8,1";

    ComPort(std::unique_ptr<SerialDevice> device, PortDirectory directory, QObject* parent = nullptr);

    const PortDirectory& directory() const { return directory_; }
    SerialDevice& device() { return *device_; }

    int number() const { return number_; }
    // The number cannot change while the port is open; returns whether it was taken.
    bool setNumber(int number);

    bool open();
    void close();
    bool isOpen() const { return device_->isOpen(); }
    // Close (ignoring errors) and open again; true if the port is open afterwards.
    bool test();
    // Opens and closes every port number 1..16 and records which succeeded in com_ports. Leaves the
    // port closed and its number at the last one probed. Returns the numbers that could be opened.
    QList<int> probe(Table1<std::int16_t, 100>& com_ports);

    // Why the last open (or, after a probe, the first device the probe could not open) failed and
    // what to do about it; empty when the system gave no reason that helps the user.
    const QString& openFailureText() const { return openFailureText_; }
    // message, followed on a line of its own by openFailureText() when there is one.
    QString withOpenFailure(const QString& message) const;

signals:
    void openChanged(bool open);
    void connectionLost();

private:
    // Opens the device of a path; keeps why it failed unless a reason is already kept.
    bool openDevice(const QString& path);

    std::unique_ptr<SerialDevice> device_;
    PortDirectory directory_;
    int number_ = 1;
    QString openFailureText_;
};

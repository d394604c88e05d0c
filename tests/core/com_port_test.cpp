/*
 * Drives ComPort over a FakeSerialDevice and a PortDirectory built from a fixed device list.
 * PortFixture hands the fake to the port as its owner but keeps a raw pointer, so tests can count
 * opens, read the opened path and make the device vanish. The tests cover probing which numbered
 * ports open, that the number is locked while open, reopening through test(), a single loss
 * signal, and how PortDirectory turns numbers into text and back.
 */
#include "core/com_port.h"
#include "support/fake_serial_device.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
struct PortFixture {
    explicit PortFixture(QStringList devices, QSet<QString> openable) {
        // The raw pointer is taken before the move, because owned is empty afterwards; device
        // stays valid only as long as port lives.
        auto owned = std::make_unique<FakeSerialDevice>(std::move(openable));
        device = owned.get();
        port = std::make_unique<ComPort>(std::move(owned), PortDirectory(std::move(devices)));
    }
    FakeSerialDevice* device;
    std::unique_ptr<ComPort> port;
    // probe() marks in this table each port number it could open.
    Table1<std::int16_t, 100> comPorts{"com_ports"};
};

TEST(ComPort, ProbeWithNoPortFindsNothing) {
    PortFixture f({}, {});
    EXPECT_TRUE(f.port->probe(f.comPorts).isEmpty());
    // Port numbers 1 to 16 are the range the test checks; with no devices, none of them is marked.
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(f.comPorts(n));
    EXPECT_FALSE(f.port->isOpen());
}

TEST(ComPort, ProbeMarksOpenablePortsAndLeavesThePortClosed) {
    PortFixture f({"/dev/ttyS0", "/dev/ttyS1", "/dev/pts/7"}, {"/dev/ttyS1", "/dev/pts/7"});
    f.port->setNumber(3);
    ASSERT_TRUE(f.port->open());
    // Numbers are 1-based positions in the device list, so /dev/ttyS1 is 2 and /dev/pts/7 is 3,
    // even though port 3 was already open before the probe.
    EXPECT_EQ(f.port->probe(f.comPorts), (QList<int>{2, 3}));
    EXPECT_FALSE(f.comPorts(1));
    EXPECT_TRUE(f.comPorts(3));
    EXPECT_FALSE(f.port->isOpen());
    // After probing, the port is closed and its number reads 16, the top of the range checked
    // above.
    EXPECT_EQ(f.port->number(), 16);
}

TEST(ComPort, NumberIsFixedWhileOpenAndTestReopens) {
    PortFixture f({"/dev/ttyUSB0", "/dev/ttyUSB1"}, {"/dev/ttyUSB0", "/dev/ttyUSB1"});
    ASSERT_TRUE(f.port->setNumber(2));
    ASSERT_TRUE(f.port->open());
    EXPECT_FALSE(f.port->setNumber(1));
    EXPECT_EQ(f.device->path(), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_TRUE(f.port->test());
    // Two opens: one from open(), and one from test() reopening the same device.
    EXPECT_EQ(f.device->opens, 2);
}

TEST(ComPort, TestFailsWhenTheDeviceIsGone) {
    // The device is listed but cannot be opened, so test() fails and leaves the port closed.
    PortFixture f({"/dev/ttyUSB0"}, {});
    EXPECT_FALSE(f.port->test());
    EXPECT_FALSE(f.port->isOpen());
}

TEST(ComPort, LostDeviceReportsClosedOnce) {
    PortFixture f({"/dev/ttyUSB0"}, {"/dev/ttyUSB0"});
    ASSERT_TRUE(f.port->open());
    QSignalSpy lost(f.port.get(), &ComPort::connectionLost);
    QSignalSpy changed(f.port.get(), &ComPort::openChanged);
    f.device->vanish();
    EXPECT_EQ(lost.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    // openChanged carries the new state as its first argument; after the loss it is false.
    EXPECT_FALSE(changed.at(0).at(0).toBool());
}

TEST(PortDirectory, DisplayTextCarriesTheNumberAndDevice) {
    const PortDirectory directory({"/dev/ttyUSB0", "/tmp/sonvero-cu"});
    // A number maps to its position in the list; numberFromText reads the leading number and gives
    // 0 when there is none; a number past the list's end gives an empty device.
    EXPECT_EQ(directory.displayText(2), QStringLiteral("2 (/tmp/sonvero-cu)"));
    EXPECT_EQ(PortDirectory::numberFromText(QStringLiteral("12 (/dev/ttyS11)")), 12);
    EXPECT_EQ(PortDirectory::numberFromText(QStringLiteral("COM")), 0);
    EXPECT_EQ(directory.numberOf(QStringLiteral("/tmp/sonvero-cu")), 2);
    EXPECT_TRUE(directory.device(3).isEmpty());
}
} // namespace

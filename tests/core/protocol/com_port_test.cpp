/*
 * Tests ComPort and PortDirectory against FakeSerialDevice, which scripts which device paths open
 * and how they fail. ComPort maps 1-based port numbers to the directory's device paths. Probe
 * tries the numbers, marks those that open in a table and leaves the port closed. Open, test and
 * setNumber act on the current number. A failed open keeps a German hint text, which probe and a
 * later successful open update. PortDirectory::arrange merges the system's ports with devices
 * named on the command line and cuts the list to sixteen.
 */
#include "core/protocol/com_port.h"
#include "support/fake_serial_device.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {
struct PortFixture {
    // The port takes ownership of the device; the raw pointer stays valid as long as the port and
    // lets the test script the device.
    explicit PortFixture(QStringList devices, QSet<QString> openable) {
        auto owned = std::make_unique<FakeSerialDevice>(std::move(openable));
        device = owned.get();
        port = std::make_unique<ComPort>(std::move(owned), PortDirectory(std::move(devices)));
    }
    FakeSerialDevice* device;
    std::unique_ptr<ComPort> port;
    // Probe marks entries by port number, so entry n says whether port n opened.
    Table1<std::int16_t, 100> comPorts{"com_ports"};
};

TEST(ComPort, ProbeWithNoPortFindsNothing) {
    PortFixture f({}, {});
    EXPECT_TRUE(f.port->probe(f.comPorts).isEmpty());
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(f.comPorts(n));
    EXPECT_FALSE(f.port->isOpen());
}

TEST(ComPort, ProbeMarksOpenablePortsAndLeavesThePortClosed) {
    PortFixture f({"/dev/ttyS0", "/dev/ttyS1", "/dev/pts/7"}, {"/dev/ttyS1", "/dev/pts/7"});
    f.port->setNumber(3);
    ASSERT_TRUE(f.port->open());
    // Numbers are 1-based positions in the directory, so /dev/ttyS1 is 2 and /dev/pts/7 is 3. The
    // port opened before the probe is closed by it.
    EXPECT_EQ(f.port->probe(f.comPorts), (QList<int>{2, 3}));
    EXPECT_FALSE(f.comPorts(1));
    EXPECT_TRUE(f.comPorts(3));
    EXPECT_FALSE(f.port->isOpen());
    // After the probe the number is 16, even though the directory holds three devices.
    EXPECT_EQ(f.port->number(), 16);
}

TEST(ComPort, NumberIsFixedWhileOpenAndTestReopens) {
    PortFixture f({"/dev/ttyUSB0", "/dev/ttyUSB1"}, {"/dev/ttyUSB0", "/dev/ttyUSB1"});
    ASSERT_TRUE(f.port->setNumber(2));
    ASSERT_TRUE(f.port->open());
    // The number cannot change while the port is open, so the device stays /dev/ttyUSB1, which is
    // number 2.
    EXPECT_FALSE(f.port->setNumber(1));
    EXPECT_EQ(f.device->path(), QStringLiteral("/dev/ttyUSB1"));
    EXPECT_TRUE(f.port->test());
    // test closes and reopens the device, which counts as a second open.
    EXPECT_EQ(f.device->opens, 2);
}

TEST(ComPort, TestFailsWhenTheDeviceIsGone) {
    PortFixture f({"/dev/ttyUSB0"}, {});
    // With no openable device, test fails and the port stays closed.
    EXPECT_FALSE(f.port->test());
    EXPECT_FALSE(f.port->isOpen());
}

TEST(ComPort, LostDeviceReportsClosedOnce) {
    PortFixture f({"/dev/ttyUSB0"}, {"/dev/ttyUSB0"});
    ASSERT_TRUE(f.port->open());
    QSignalSpy lost(f.port.get(), &ComPort::connectionLost);
    QSignalSpy changed(f.port.get(), &ComPort::openChanged);
    f.device->vanish();
    // Losing the device emits connectionLost once and exactly one openChanged(false).
    EXPECT_EQ(lost.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(changed.at(0).at(0).toBool());
}

TEST(ComPort, AFailedOpenSaysWhyAndWhatToDoWhereTheSystemTells) {
    // A device file whose group may read and write it names that group; one that grants its group
    // nothing (or does not exist) names the group of Debian's serial devices.
    QTemporaryFile groupDevice;
    QTemporaryFile privateDevice;
    ASSERT_TRUE(groupDevice.open() && privateDevice.open());
    // Giving the group read and write rights makes this file's own group the one that the hint
    // names.
    groupDevice.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    // With no group rights the hint names the group dialout instead.
    privateDevice.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QString group = QFileInfo(groupDevice.fileName()).group();
    ASSERT_FALSE(group.isEmpty());
    using Failure = SerialDevice::OpenFailure;
    struct Case {
        const char* name;
        QString path;
        Failure failure;
        QString expected;
    };
    const Case cases[] = {
        {"no rights", "/dev/ttyUSB0", Failure::NoPermission,
         "Keine Berechtigung für /dev/ttyUSB0. Benutzer in die Gruppe „dialout“ aufnehmen und neu anmelden."},
        {"no rights, the device's own group", groupDevice.fileName(), Failure::NoPermission,
         QStringLiteral("Keine Berechtigung für %1. Benutzer in die Gruppe „%2“ aufnehmen und neu anmelden.")
             .arg(groupDevice.fileName(), group)},
        {"no rights, a group without any", privateDevice.fileName(), Failure::NoPermission,
         QStringLiteral("Keine Berechtigung für %1. Benutzer in die Gruppe „dialout“ aufnehmen und neu "
                        "anmelden.")
             .arg(privateDevice.fileName())},
        {"busy", "/dev/ttyACM0", Failure::Busy,
         "/dev/ttyACM0 wird von einem anderen Programm benutzt. Das Programm beenden und erneut versuchen."},
        {"no reason", "/dev/ttyS0", Failure::Other, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Device 1 fails as scripted while /dev/pts/7, which is number 2, opens, so the probe and
        // the later open succeed.
        PortFixture f({c.path, "/dev/pts/7"}, {"/dev/pts/7"});
        f.device->failure = c.failure;
        EXPECT_FALSE(f.port->open());
        EXPECT_EQ(f.port->openFailureText(), c.expected);
        const QString check = QStringLiteral("Schnittstelle prüfen!");
        // withOpenFailure appends the reason on a new line, or returns the text alone when no
        // reason is kept.
        EXPECT_EQ(f.port->withOpenFailure(check), c.expected.isEmpty() ? check : check + "\n" + c.expected);
        // A probe tells why the first device failed; a port that opens again has no reason left.
        EXPECT_EQ(f.port->probe(f.comPorts), QList<int>{2});
        EXPECT_EQ(f.port->openFailureText(), c.expected);
        f.port->setNumber(2);
        EXPECT_TRUE(f.port->open());
        EXPECT_TRUE(f.port->openFailureText().isEmpty());
    }
}

TEST(PortDirectory, DisplayTextCarriesTheNumberAndDevice) {
    const PortDirectory directory({"/dev/ttyUSB0", "/tmp/sonvero-cu"});
    // displayText joins number and path as "n (path)"; numberFromText reads the leading number and
    // gives 0 when there is none.
    EXPECT_EQ(directory.displayText(2), QStringLiteral("2 (/tmp/sonvero-cu)"));
    EXPECT_EQ(PortDirectory::numberFromText(QStringLiteral("12 (/dev/ttyS11)")), 12);
    EXPECT_EQ(PortDirectory::numberFromText(QStringLiteral("COM")), 0);
    EXPECT_EQ(directory.numberOf(QStringLiteral("/tmp/sonvero-cu")), 2);
    EXPECT_TRUE(directory.device(3).isEmpty());
}
} // namespace

TEST(PortDirectory, DevicesNamedOnTheCommandLineAreNeverCut) {
    QStringList system;
    for (int n = 0; n < 16; ++n)
        system << QStringLiteral("/dev/ttyS%1").arg(n);
    struct Case {
        const char* name;
        QStringList extras;
        QStringList expectedTail; // the last devices of the directory
        int expectedSize;
    };
    // In the last case /dev/ttyS15 is named again and stays, while /dev/ttyS14 is dropped instead;
    // devices named on the command line are never the ones cut.
    const Case cases[] = {
        {"one pty with sixteen system ports", {"/dev/pts/3"}, {"/dev/ttyS14", "/dev/pts/3"}, 16},
        {"two ptys", {"/dev/pts/3", "/dev/pts/4"}, {"/dev/ttyS13", "/dev/pts/3", "/dev/pts/4"}, 16},
        {"a system port named again keeps its number",
         {"/dev/ttyS15", "/dev/pts/3"},
         {"/dev/ttyS13", "/dev/ttyS15", "/dev/pts/3"},
         16},
    };
    for (const Case& c : cases) {
        const PortDirectory directory = PortDirectory::arrange(system, c.extras);
        const QStringList& devices = directory.devices();
        EXPECT_EQ(devices.size(), c.expectedSize) << c.name;
        EXPECT_EQ(devices.mid(devices.size() - c.expectedTail.size()), c.expectedTail) << c.name;
        for (const QString& extra : c.extras)
            EXPECT_GT(directory.numberOf(extra), 0) << c.name << " " << extra.toStdString();
    }
    EXPECT_EQ(PortDirectory::arrange({"/dev/ttyS0"}, {"/dev/pts/3"}).devices(),
              (QStringList{"/dev/ttyS0", "/dev/pts/3"}));
}

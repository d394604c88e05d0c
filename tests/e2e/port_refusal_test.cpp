/*
 * Opens a pseudo-terminal of the test's own and points a ComPort, backed by a QtSerialDevice and a
 * PortDirectory holding only that terminal's slave path, at it, then checks the German text that
 * openFailureText gives after a refused open. One test holds the device with a first port and
 * expects a second port to be reported busy until the first closes. The other strips every
 * permission from the slave path.
 */
#include "core/protocol/com_port.h"
#include "core/protocol/qt_serial_device.h"

#include <QFile>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

// Why a real serial device will not open, through QSerialPort, on a pseudo-terminal of the test's own.
namespace {
// The path stays empty when posix_openpt, grantpt or unlockpt fails, and each test asserts on that
// before using it.
struct PseudoTerminal {
    PseudoTerminal() {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0)
            path = QString::fromLocal8Bit(::ptsname(master));
    }
    ~PseudoTerminal() {
        if (master >= 0)
            ::close(master);
    }
    int master = -1;
    QString path;
};

// Each call builds its own port and device, so two ports can compete for one path.
std::unique_ptr<ComPort> portOn(const QString& path) {
    return std::make_unique<ComPort>(std::make_unique<QtSerialDevice>(), PortDirectory({path}));
}

TEST(PortRefusal, ADeviceAnotherProgramHoldsIsReportedBusy) {
    PseudoTerminal terminal;
    ASSERT_FALSE(terminal.path.isEmpty());
    const auto holder = portOn(terminal.path);
    ASSERT_TRUE(holder->open());
    const auto second = portOn(terminal.path);
    EXPECT_FALSE(second->open());
    EXPECT_EQ(second->openFailureText(),
              terminal.path +
                  " wird von einem anderen Programm benutzt. Das Programm beenden und erneut versuchen.");
    // Once the holder lets go, the same second port opens and its failure text is cleared.
    holder->close();
    EXPECT_TRUE(second->open());
    EXPECT_TRUE(second->openFailureText().isEmpty());
}

TEST(PortRefusal, ADeviceWithoutRightsNamesTheGroupToJoin) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may open any device";
    PseudoTerminal terminal;
    ASSERT_FALSE(terminal.path.isEmpty());
    // An empty permission set clears every read and write bit on the slave, so the open fails for
    // lack of rights rather than because the device is busy.
    ASSERT_TRUE(QFile::setPermissions(terminal.path, {}));
    const auto port = portOn(terminal.path);
    EXPECT_FALSE(port->open());
    EXPECT_TRUE(port->openFailureText().startsWith("Keine Berechtigung für " + terminal.path + "."))
        << port->openFailureText().toStdString();
}
} // namespace

/*
 * Starts the program. It answers a version query before any Qt setup, then sets the application
 * identity and the German translation, reads extra serial ports from the command line, and builds
 * the main window around a ComPort over the Qt serial device. Only after the window is shown does
 * it point the safety net at its standard folders and offer recovery, and then it enters the event
 * loop.
 */
#include "app/main_window.h"
#include "app/safety_net.h"
#include "core/program/program_identity.h"
#include "core/program/program_version.h"
#include "core/protocol/qt_serial_device.h"
#include "ui/german_translation.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    // Checked before QApplication exists, so a version query ends the program with 0 without
    // creating the application.
    if (printVersionIfAsked(argc, argv))
        return 0;
    QApplication app(argc, argv);
    setProgramIdentity();
    QApplication::setApplicationVersion(QString::fromLatin1(MainWindow::kVersion));
    installGermanTranslation();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sonvero Manager: Anlagenkonfiguration, Systempflege"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"), QStringLiteral("Zusätzliche serielle Schnittstelle (z. B. /dev/pts/3)."),
        QStringLiteral("PFAD"));
    parser.addOption(portOption);
    parser.process(app);

    // --port may be given more than once; every path joins the port directory scan, and the first
    // one is made the chosen port below.
    const QStringList extraPorts = parser.values(portOption);
    auto port =
        std::make_unique<ComPort>(std::make_unique<QtSerialDevice>(), PortDirectory::scan(extraPorts));
    // A port named on the command line is the one the user means to use.
    if (!extraPorts.isEmpty())
        port->setNumber(port->directory().numberOf(extraPorts.first()));

    MainWindow window(std::move(port));
    window.show();
    window.safetyNet().useFolders(SafetyFolders::standard());
    window.safetyNet().offerRecovery();
    return app.exec();
}

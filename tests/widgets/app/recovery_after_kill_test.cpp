/*
 * Runs a second copy of the test program as an editing MainWindow, kills it with SIGKILL, and
 * checks that a fresh window offers the lost edit back. The parent writes the demo configuration
 * to a temporary folder and points XDG_DATA_HOME there for the child. It then waits for the
 * child's "bearbeitet" line and for the recovery copy on disk. While the child runs, a second
 * window must ask nothing. After the kill, a new window using the same folders must ask once,
 * restore the edited model and keep the file as its origin.
 */
#include "app/main_window.h"
#include "app/safety_net.h"
#include "core/files/config_file.h"
#include "core/program/program_identity.h"
#include "core/safety/recovery_copy.h"
#include "support/demo_images.h"
#include "support/installation_text.h"
#include "support/recording_prompts.h"

#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>

// The Manager killed (SIGKILL) after an edit: the next start offers the edit back. The test program
// is its own child: started with "--kind FILE" it is a Manager as main() starts it, opens FILE, edits
// the installation data and runs until it is killed.
namespace {
// The child writes this into installation entry 2, and the restarted window must get it back.
const QString kEdited = QStringLiteral("Nach dem Absturz");

int runEditingManager(int argc, char** argv) {
    QApplication app(argc, argv);
    setProgramIdentity();
    RecordingPrompts prompts;
    // argv[2] is the configuration file. The prompts give it as the answer to the open dialog
    // triggered below.
    prompts.nextFileName = QString::fromLocal8Bit(argv[2]);
    MainWindow window(noSerialPort());
    window.show();
    window.safetyNet().useFolders(SafetyFolders::standard());
    window.safetyNet().offerRecovery();
    window.action(QStringLiteral("aus_datei"))->trigger();
    editInstallationText(window, 2, kEdited);
    // The parent reads this line to know the edit registered as a change before it waits for the
    // recovery copy.
    std::puts(window.isWindowModified() ? "bearbeitet" : "unverändert");
    std::fflush(stdout);
    // Returns only if the loop ends. In the test the parent kills the child while the loop is
    // running.
    return app.exec();
}

// Builds the recovery question expected for a copy written at time, formatted to the minute.
QString question(const QDateTime& time) {
    return QStringLiteral("Nicht gespeicherte Änderungen vom %1 gefunden. Wiederherstellen?")
        .arg(time.toString(QStringLiteral("dd.MM.yyyy hh:mm")));
}
} // namespace

class RecoveryAfterKillTest : public QObject {
    Q_OBJECT

private slots:
    void aKilledManagerOffersItsEditAtTheNextStart() {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("anlage.cfg"));
        QVERIFY(!saveWholeFile(file, config_file::format(demoInstallation().systemdaten)));
        const QString dataHome = home.filePath(QStringLiteral("daten"));
        const QString dataFolder = dataHome + QStringLiteral("/Sonvero");

        QProcess manager;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        // offscreen lets the child create its window without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("SONVERO_BACKUP_DIR"));
        manager.setProcessEnvironment(environment);
        manager.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--kind"), file});
        QVERIFY(manager.waitForStarted());
        // Allows up to 20 seconds for the child to start and print. The line must report the
        // window as modified.
        QTRY_VERIFY_WITH_TIMEOUT(manager.canReadLine(), 20000);
        QCOMPARE(manager.readLine().trimmed(), QByteArray("bearbeitet"));
        // The copy is written only after the safety net's delay, so the wait allows that delay
        // plus five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(recovery_copy::exists(dataFolder), SafetyNet::kRecoveryDelayMs + 5000);

        // From here the parent uses the child's data folder, so its windows see the child's
        // recovery copy.
        qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
        setProgramIdentity();
        RecordingPrompts prompts;
        {
            // A second Manager while the first still runs leaves its copy alone.
            MainWindow alongside(noSerialPort());
            alongside.safetyNet().useFolders(SafetyFolders::standard());
            QCOMPARE(alongside.safetyNet().folders()->data, dataFolder);
            alongside.safetyNet().offerRecovery();
            QVERIFY(prompts.questions.isEmpty());
        }

        ::kill(static_cast<pid_t>(manager.processId()), SIGKILL);
        QVERIFY(manager.waitForFinished(10000));
        QCOMPARE(manager.exitStatus(), QProcess::CrashExit);

        const QDateTime restarted = QDateTime::currentDateTime();
        MainWindow next(noSerialPort());
        next.safetyNet().useFolders(SafetyFolders::standard());
        next.safetyNet().offerRecovery();
        QCOMPARE(prompts.questions.size(), 1);
        // Written within the last seconds: this minute or the one before.
        QVERIFY2(prompts.questions.first() == question(restarted) ||
                     prompts.questions.first() == question(restarted.addSecs(-60)),
                 qPrintable(prompts.questions.first()));
        // Entry 2 holds the edit while entry 0 keeps the demo value, so the edited model came back
        // as a whole and not just the changed entry.
        QCOMPARE(installationText(next.model(), 2), kEdited);
        QCOMPARE(installationText(next.model(), 0), installationText(demoInstallation(), 0));
        QCOMPARE(next.currentFile(), file);
        QCOMPARE(next.safetyNet().changes().origin().kind, DataOrigin::Kind::File);
        QCOMPARE(next.safetyNet().changes().origin().fileName, file);
        QVERIFY(next.isWindowModified());
        QVERIFY(prompts.messages.isEmpty());
    }
};

int main(int argc, char** argv) {
    // Only exactly "--kind FILE" selects the child role. Any other arguments run the test suite.
    if (argc == 3 && QByteArray(argv[1]) == "--kind")
        return runEditingManager(argc, argv);
    QApplication app(argc, argv);
    RecoveryAfterKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "recovery_after_kill_test.moc"

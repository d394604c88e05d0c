/*
 * Sets the Manager window on a simulated unit loaded with a random image, reads the installation,
 * edits one installation text and writes everything back. The safety net is pointed at folders
 * inside a temporary directory, and after each transfer the test lists the backups there, checks
 * their count and kind, and compares each file byte for byte with the formatted image packed from
 * the model. After the write, the unit's dumped image and the name of the newest backup are
 * checked as well.
 */
#include "app/main_window.h"
#include "app/safety_net.h"
#include "core/catalogue/installation_name.h"
#include "core/files/config_file.h"
#include "core/model/packing.h"
#include "core/safety/backups.h"
#include "core/safety/file_name_part.h"
#include "support/demo_images.h"
#include "support/installation_text.h"
#include "support/manager_login.h"
#include "support/recording_prompts.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

// The Manager reads an installation from the simulated unit, changes it and writes it back: each
// transfer leaves a backup that holds exactly the image read or written.
class ManagerBackupTest : public QObject {
    Q_OBJECT

    static constexpr int kSpeedUp = 10;

    // A file that cannot be opened yields an empty array, so a missing backup fails the comparison
    // instead of stopping the test.
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void backupsOfAReadAndAWriteHoldTheImagesByteForByte() {
        // Arbitrary bytes everywhere, so that any address that would not come back as it went shows.
        SystemImage unitImage{"systemdaten"};
        // The fixed seed gives every run the same image, so a failure can be repeated.
        std::mt19937 random(20250302);
        // Only the file range from kFileFirst to kLastAddress is filled; other addresses keep
        // their default value.
        for (int address = layout::kFileFirst; address <= layout::kLastAddress; ++address)
            unitImage(address) = static_cast<std::uint8_t>(random() & 0xFF);
        QTemporaryDir home;
        const QString unitFile = home.filePath(QStringLiteral("zentrale.cfg"));
        // The save's result is negated, so the check passes only when saveWholeFile reports no
        // failure.
        QVERIFY(!saveWholeFile(unitFile, config_file::format(unitImage)));
        const SafetyFolders folders{home.filePath(QStringLiteral("Sonvero")),
                                    home.filePath(QStringLiteral("Sicherungen"))};

        SimulatorProcess simulator({QStringLiteral("--image"), unitFile});
        QVERIFY(simulator.started());
        RecordingPrompts prompts;
        const std::unique_ptr<MainWindow> manager = managerOnSimulator(simulator, kSpeedUp);
        MainWindow& w = *manager;
        // Backups land in the temporary folder, so the listings below see only the ones this test
        // makes.
        w.safetyNet().useFolders(folders);
        openPortAndLogIn(w, QStringLiteral("444444"));
        QTRY_VERIFY_WITH_TIMEOUT(w.model().angemeldet, 5000);

        QSignalSpy responses(&w.session().events(), &ProtocolEvents::responseReceived);
        w.action(QStringLiteral("daten_holen"))->trigger();
        // The read brings two answers; packing before both have come would compare a half-filled
        // model.
        QTRY_VERIFY_WITH_TIMEOUT(responses.count() == 2, 10000);
        const SystemImage read = std::get<SystemImage>(packedImage(w.model()));
        std::vector<backups::Backup> found = backups::list(folders.backups);
        QCOMPARE(found.size(), std::size_t{1});
        QCOMPARE(found.front().kind, backups::Kind::Read);
        QCOMPARE(fileBytes(found.front().path), config_file::format(read));
        // The comparison stops at the end of the switching times.
        QCOMPARE(differences(read, unitImage, layout::kFileFirst, layout::kSwitchingTimesLast), QList<int>{});

        // The edit marks the window modified; the completed write must clear that mark again,
        // which is checked after it.
        editInstallationText(w, 2, QStringLiteral("Geändert"));
        QVERIFY(w.isWindowModified());
        QSignalSpy finished(&w.session().events(), &ProtocolEvents::writeAllFinished);
        w.action(QStringLiteral("daten_senden"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 60000);
        QCOMPARE(finished.at(0).at(0).value<ProtocolEvents::Outcome>(), ProtocolEvents::Outcome::Completed);
        QVERIFY(!w.isWindowModified());
        const SystemImage written = std::get<SystemImage>(packedImage(w.model()));
        found = backups::list(folders.backups);
        QCOMPARE(found.size(), std::size_t{2});
        // After two transfers the write's backup is expected at the front of the list, ahead of
        // the read's.
        QCOMPARE(found.front().kind, backups::Kind::Written);
        QCOMPARE(fileBytes(found.front().path), config_file::format(written));

        // What the unit holds after the write, up to the switching times, is the written backup.
        const std::optional<SystemImage> unit = simulator.dumpedImage();
        QVERIFY(unit.has_value());
        QCOMPARE(differences(*unit, written, layout::kFileFirst, layout::kSwitchingTimesLast), QList<int>{});
        // The backup's file name must carry the installation name in its file-name form.
        QVERIFY(QFileInfo(found.front().path).fileName().contains(fileNamePart(installationName(written))));
        QVERIFY(prompts.messages.isEmpty());
    }
};

QTEST_MAIN(ManagerBackupTest)
#include "manager_backup_test.moc"

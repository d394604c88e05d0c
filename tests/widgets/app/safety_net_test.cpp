/*
 * Exercises the safety net around unsaved changes: the window-modified marker, the discard
 * question asked before opening or reading, the recovery copy written after edits or on quitting
 * and offered at the next start, and the backups saved after a read or a complete write and listed
 * in the backups window. Manager builds a MainWindow on a fake serial device and a manual
 * timeline, logs it in, and points its safety net at folders inside a temporary directory.
 * Manager::restart rebuilds the window on the same folders to act as the next start.
 * RecordingPrompts records questions, messages and dialogs, and supplies answers through answerYes
 * and nextFileName.
 */
#include "app/backups/backups_window.h"
#include "app/main_window.h"
#include "app/safety_net.h"
#include "core/files/config_file.h"
#include "core/model/packing.h"
#include "core/protocol/frames.h"
#include "core/safety/recovery_copy.h"
#include "support/demo_images.h"
#include "support/fake_serial_device.h"
#include "support/installation_text.h"
#include "support/manual_timeline.h"
#include "support/recording_prompts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {
// The only port the fake device accepts and PortDirectory lists, so open() in Manager::start
// succeeds.
const QString kPort = QStringLiteral("/dev/ttyUSB0");
// The exact discard question; tests compare prompts.questions against it to see whether the
// discard check ran.
const QString kQuestion =
    QStringLiteral("Die Änderungen sind weder gespeichert noch zur Zentrale geschrieben. Verwerfen?");

// The Manager on a fake port, logged in at level 4, its recovery copy and backups in a private
// folder.
class Manager {
public:
    // Members are built in declaration order, and home is declared before folders, so the
    // temporary directory exists when both folder paths are derived from it: the data folder, and
    // the backups folder inside it.
    Manager()
        : folders{home.filePath(QStringLiteral("Sonvero")),
                  home.filePath(QStringLiteral("Sonvero/Sicherungen"))} {
        start();
    }

    void start() {
        // The fake can open kPort and nothing else.
        auto device = std::make_unique<FakeSerialDevice>(QSet<QString>{kPort});
        // The raw pointers are taken before ownership moves into ComPort and MainWindow, so they
        // stay valid only while window lives; every start() replaces them.
        device_ = device.get();
        auto timeline = std::make_unique<ManualTimeline>();
        timeline_ = timeline.get();
        window = std::make_unique<MainWindow>(
            std::make_unique<ComPort>(std::move(device), PortDirectory({kPort})), std::move(timeline));
        // Folders are set before the port opens and before any data arrives, so every recovery
        // copy and backup of this run lands in the temporary directory.
        window->safetyNet().useFolders(folders);
        window->port().open();
        // Injects the unit's Level4 acknowledgement as if it had answered, which puts the window
        // in the logged-in state the tests start from.
        device_->receive(frames::acknowledgement(frames::Status::Level4));
    }
    // Ends this Manager and starts the next on the same folders.
    void restart() {
        // The old window, and with it the old device and timeline, is destroyed before the new one
        // is built; home, prompts and folders survive, so recorded prompts accumulate across
        // restarts.
        window.reset();
        start();
    }

    MainWindow& w() { return *window; }
    FakeSerialDevice& device() { return *device_; }
    // Looks the action up by object name and triggers it synchronously, so any prompt it raises
    // has been answered when this returns.
    void trigger(const char* name) { window->action(QString::fromLatin1(name))->trigger(); }
    // The marker is Qt's window-modified flag, which the "[*]" placeholder in the title shows.
    bool changed() const { return window->isWindowModified(); }

    // The unit answers with a data frame; whatever was sent has left the port.
    void answer(frames::Code code, const QByteArray& payload) {
        // Zeroing the fake's queued count lets the outgoing frame count as sent before the answer
        // arrives.
        device_->queued = 0;
        device_->receive(frames::dataFrame(code, payload));
    }
    // "Systemdaten lesen", answered with the demo installation.
    void readDemo() {
        // The answers come in the order the read requests them, switching times first and then
        // system data, as openAndReadAskFirst... checks.
        trigger("daten_holen");
        answer(frames::befehl_gongzeiten, switchingTimes(demoInstallation()));
        answer(frames::befehl_systemdaten, systemData(demoInstallation()));
    }
    // "Systemdaten schreiben" to its end, every frame acknowledged unless told otherwise.
    void writeAll(bool acknowledged = true) {
        trigger("daten_senden");
        // Each tick zeroes the queue, acknowledges every write not yet acknowledged, and advances
        // the timeline by the writer's interval. answered persists across ticks, so each write
        // gets exactly one acknowledgement. With acknowledged false, nothing is answered and the
        // loop stops when the writer gives up or after 400 ticks.
        for (int answered = 0, tick = 0; tick < 400 && window->session().writeAll().running(); ++tick) {
            device_->queued = 0;
            for (; acknowledged && answered < device_->writes.size(); ++answered)
                device_->receive(frames::acknowledgement(frames::Status::Ok));
            timeline_->advance(window->session().writeAll().intervalMs());
        }
    }
    // nextFileName is set before the trigger so the save dialog returns this path. The path is
    // returned even if saving fails, as in the case of a missing folder.
    QString saveTo(const QString& name) {
        const QString path = home.filePath(name);
        prompts.nextFileName = path;
        trigger("in_datei_unter");
        return path;
    }

    // Slices the inclusive range kReceivedFirst..kReceivedLast out of the image, hence the +1: a
    // range from 10 to 12 gives 3 bytes.
    static QByteArray systemData(const SystemModel& model) {
        return QByteArray(reinterpret_cast<const char*>(model.systemdaten.data()) + layout::kReceivedFirst,
                          layout::kReceivedLast - layout::kReceivedFirst + 1);
    }
    // Bytes go row by row with 1-based indices, e outer and f inner, and each value is cut down to
    // a char.
    static QByteArray switchingTimes(const SystemModel& model) {
        QByteArray bytes;
        for (int e = 1; e <= layout::kSwitchingTimes; ++e)
            for (int f = 1; f <= layout::kSwitchingTimeBytes; ++f)
                bytes += static_cast<char>(model.gongzeiten(e, f));
        return bytes;
    }

    // Removed with the Manager, so each test's files vanish when its Manager goes out of scope.
    QTemporaryDir home;
    RecordingPrompts prompts;
    // Public so a test can redirect the backups folder before restart(); start() passes the
    // current value to useFolders.
    SafetyFolders folders;
    std::unique_ptr<MainWindow> window;

private:
    FakeSerialDevice* device_ = nullptr;
    ManualTimeline* timeline_ = nullptr;
};

// File names in the order backups::list returns them.
QStringList backupNames(const QString& folder) {
    QStringList names;
    for (const backups::Backup& backup : backups::list(folder))
        names << QFileInfo(backup.path).fileName();
    return names;
}
} // namespace

class SafetyNetTest : public QObject {
    Q_OBJECT

private slots:
    // Each case gets a fresh Manager and optionally makes an edit first. The marker is checked
    // before and after the action, the title must keep its placeholder, and the discard question
    // may only appear where changes existed.
    void theMarkerFollowsWhatChangesAndWhatSettlesTheData() {
        struct Case {
            const char* action;
            bool changedBefore;
            std::function<void(Manager&)> act;
            bool changedAfter;
        };
        const Case cases[] = {
            {"Übernehmen mit Änderung", false, [](Manager& m) { editInstallationText(m.w(), 2, "Rathaus"); },
             true},
            {"Übernehmen ohne Änderung", false, [](Manager& m) { editInstallationText(m.w(), 2, ""); },
             false},
            {"Änderung zurückgenommen", true, [](Manager& m) { editInstallationText(m.w(), 1, ""); }, false},
            {"Speichern unter", true, [](Manager& m) { m.saveTo("anlage.cfg"); }, false},
            {"Speichern in die aktuelle Datei", true,
             [](Manager& m) {
                 // Saving first gives the window a current file, so in_datei then writes into it
                 // without a dialog.
                 m.saveTo("anlage.cfg");
                 editInstallationText(m.w(), 3, "Stadt");
                 // A failing QVERIFY here returns from the lambda, not from the test; the failure
                 // is still recorded.
                 QVERIFY(m.changed());
                 m.trigger("in_datei");
             },
             false},
            {"Speichern in einen Ordner, den es nicht gibt", true,
             [](Manager& m) { m.saveTo("fehlt/anlage.cfg"); }, true},
            {"Öffnen", true,
             [](Manager& m) {
                 const QString path = m.home.filePath("demo.cfg");
                 // The negation expects saveWholeFile to report no error.
                 QVERIFY(!saveWholeFile(path, config_file::format(demoInstallation().systemdaten)));
                 m.prompts.nextFileName = path;
                 m.trigger("aus_datei");
                 // Confirms the file was actually loaded, not only that the marker was cleared.
                 QCOMPARE(m.w().model().unit_daten(1, 1), demoInstallation().unit_daten(1, 1));
             },
             false},
            {"Öffnen einer fehlerhaften Datei", true,
             [](Manager& m) {
                 const QString path = m.home.filePath("kaputt.cfg");
                 // Unparsable content: loading fails and the earlier edit stays marked.
                 QVERIFY(!saveWholeFile(path, " 8704  zwei \r\n"));
                 m.prompts.nextFileName = path;
                 m.trigger("aus_datei");
             },
             true},
            {"Systemdaten lesen", true, [](Manager& m) { m.readDemo(); }, false},
            {"Systemdaten mit falscher Prüfsumme", true,
             [](Manager& m) {
                 m.trigger("daten_holen");
                 QByteArray frame =
                     frames::dataFrame(frames::befehl_systemdaten, Manager::systemData(demoInstallation()));
                 // Flipping bit 0 of the last byte spoils the frame, so it is rejected and the
                 // changes stay marked.
                 frame[frame.size() - 1] = static_cast<char>(frame.back() ^ 1);
                 m.device().queued = 0;
                 m.device().receive(frame);
             },
             true},
            {"Schaltzeiten einlesen", false,
             [](Manager& m) {
                 m.trigger("schaltzeiten_lesen");
                 m.answer(frames::befehl_gongzeiten, Manager::switchingTimes(demoInstallation()));
             },
             true},
            {"Logbuch einlesen", false,
             [](Manager& m) {
                 m.trigger("buch_lesen");
                 // The payload is one byte shorter than responseLength(befehl_logbuch); the
                 // logbook leaves the marker alone.
                 m.answer(frames::befehl_logbuch,
                          QByteArray(frames::responseLength(frames::befehl_logbuch) - 1, 1));
             },
             false},
            {"Systemdaten schreiben bis zum Ende", true, [](Manager& m) { m.writeAll(); }, false},
            {"Systemdaten schreiben ohne Quittung", true, [](Manager& m) { m.writeAll(false); }, true},
        };
        for (const Case& c : cases) {
            Manager m;
            if (c.changedBefore)
                editInstallationText(m.w(), 1, "geändert");
            QVERIFY2(m.changed() == c.changedBefore, c.action);
            c.act(m);
            QVERIFY2(m.changed() == c.changedAfter, c.action);
            // The title keeps the placeholder in every case; Qt shows the asterisk only while the
            // window is modified.
            QCOMPARE(m.w().windowTitle(), QStringLiteral("Sonvero[*]"));
            // The discard question may only be asked where there was something to lose.
            QVERIFY2(!m.prompts.questions.contains(kQuestion) || c.changedBefore, c.action);
        }
    }

    // With no changes, aus_datei goes straight to its dialog. With changes and "Nein", both
    // commands stop after the question: no dialog, no frame, no port reopen, and the edit and
    // marker stay. With "Ja", the dialog opens and the read sends its two requests.
    void openAndReadAskFirstAndNeinStopsBeforeAnythingHappens() {
        Manager m;
        const int opens = m.device().opens;
        // Nothing to lose: no question.
        m.trigger("aus_datei");
        QVERIFY(m.prompts.questions.isEmpty());
        QCOMPARE(m.prompts.dialogs.size(), 1);

        editInstallationText(m.w(), 2, "Rathaus");
        // Drops the dialog recorded by the first trigger so the "Nein" run can be checked for
        // none.
        m.prompts.dialogs.clear();
        m.prompts.answerYes = false;
        m.trigger("aus_datei");
        m.trigger("daten_holen");
        QCOMPARE(m.prompts.questions, (QStringList{kQuestion, kQuestion}));
        QVERIFY(m.prompts.dialogs.isEmpty());
        QVERIFY(m.device().writes.isEmpty());
        QCOMPARE(m.device().opens, opens); // not even the port test
        QCOMPARE(installationText(m.w().model(), 2), QStringLiteral("Rathaus"));
        QVERIFY(m.changed());

        m.prompts.answerYes = true;
        m.trigger("aus_datei");
        QCOMPARE(m.prompts.dialogs.size(), 1);
        m.trigger("daten_holen");
        QCOMPARE(m.device().writes,
                 (QList<QByteArray>{frames::controlFrame(frames::Control::RequestSwitchingTimes),
                                    frames::controlFrame(frames::Control::RequestSystemData)}));
        // Two questions from the "Nein" run plus one for each command in the "Ja" run.
        QCOMPARE(m.prompts.questions.size(), 4);
    }

    // Quitting hides the window without a question and writes the recovery copy at once. At the
    // next start the copy is offered, and "Nein" moves it into the backups as a Discarded backup.
    // If that backup cannot be saved, the copy is kept for yet another start.
    void beendenAsksNothingAndKeepsTheChangesForTheNextStart() {
        Manager m;
        editInstallationText(m.w(), 2, "Rathaus");
        // Snapshot of the edited image, compared later with the Discarded backup.
        const SystemImage edited = std::get<SystemImage>(packedImage(m.w().model()));
        m.w().show();
        m.trigger("anwendung_beenden");
        QVERIFY(!m.w().isVisible());
        QVERIFY(m.prompts.questions.isEmpty());
        // Written at once, not a few seconds later.
        QVERIFY(recovery_copy::exists(m.folders.data));

        // "Nein" moves it into the backups: even that answer loses nothing. Where the backup cannot be
        // saved, the copy stays for the next start, whatever this run does.
        const QString backupFolder = m.folders.backups;
        m.folders.backups = m.home.filePath(QStringLiteral("keinOrdner"));
        // A plain file at the backups path, so the backup folder cannot be created there.
        QVERIFY(!saveWholeFile(m.folders.backups, "x"));
        m.restart();
        // Stays false through the rest of the test, so the later offer is refused too and yields
        // the Discarded backup.
        m.prompts.answerYes = false;
        m.w().safetyNet().offerRecovery();
        QCOMPARE(m.prompts.messages.size(), 1);
        QVERIFY(m.prompts.messages.first().endsWith(QStringLiteral(
            "Die nicht gespeicherten Änderungen werden beim nächsten Start wieder angeboten.")));
        editInstallationText(m.w(), 3, "Stadt");
        m.saveTo("anlage.cfg");
        // Saving clears the marker, but the copy left by the earlier run still exists.
        QVERIFY(!m.changed());
        QVERIFY(recovery_copy::exists(m.folders.data));

        m.folders.backups = backupFolder;
        // Questions accumulate across restarts, so they are cleared here to count only this offer.
        m.prompts.questions.clear();
        m.restart();
        m.w().safetyNet().offerRecovery();
        QCOMPARE(m.prompts.questions.size(), 1);
        // The question names the copy's time in the form dd.MM.yyyy hh:mm.
        QVERIFY(
            QRegularExpression(QStringLiteral("^Nicht gespeicherte Änderungen vom \\d\\d\\.\\d\\d\\.\\d{4} "
                                              "\\d\\d:\\d\\d gefunden\\. Wiederherstellen\\?$"))
                .match(m.prompts.questions.first())
                .hasMatch());
        QVERIFY(!recovery_copy::exists(m.folders.data));
        QVERIFY(!m.changed());
        // The refused copy is not applied: text 2 stays empty.
        QCOMPARE(installationText(m.w().model(), 2), QString());
        const std::vector<backups::Backup> kept = backups::list(m.folders.backups);
        QCOMPARE(kept.size(), std::size_t{1});
        QCOMPARE(kept.front().kind, backups::Kind::Discarded);
        // The read yields a variant whose Loaded alternative holds the image.
        const auto discarded = config_file::read(kept.front().path, SystemImage{"systemdaten"});
        QVERIFY(std::get<config_file::Loaded>(discarded).image == edited);

        // Nothing left to offer.
        m.restart();
        m.w().safetyNet().offerRecovery();
        // Still 1: no new question was asked because no copy is left.
        QCOMPARE(m.prompts.questions.size(), 1);
    }

    // The recovery copy is written only after a delay. QTRY spins the real event loop, so the
    // delay runs on wall-clock time, not on the manual timeline. The copy holds the packed image,
    // the current file and the data's origin, and saving into the current file removes it.
    void theRecoveryCopyFollowsAChangeWithinSecondsAndGoesWithTheMarker() {
        Manager m;
        const QString current = m.saveTo("anlage.cfg");
        editInstallationText(m.w(), 2, "Rathaus");
        QVERIFY(!recovery_copy::exists(m.folders.data));
        // Allows the safety net's delay plus two seconds of slack.
        QTRY_VERIFY_WITH_TIMEOUT(recovery_copy::exists(m.folders.data), SafetyNet::kRecoveryDelayMs + 2000);
        const auto copy = recovery_copy::read(m.folders.data);
        QVERIFY(std::holds_alternative<recovery_copy::Copy>(copy));
        QVERIFY(std::get<recovery_copy::Copy>(copy).image ==
                std::get<SystemImage>(packedImage(m.w().model())));
        QCOMPARE(std::get<recovery_copy::Copy>(copy).currentFile, current);
        QCOMPARE(std::get<recovery_copy::Copy>(copy).origin.kind, DataOrigin::Kind::File);

        m.trigger("in_datei");
        QVERIFY(!m.changed());
        QVERIFY(!recovery_copy::exists(m.folders.data));
        // The copy's separate image file must go as well.
        QVERIFY(!QFile::exists(recovery_copy::imagePath(m.folders.data)));
    }

    // A read leaves a backup named after its time, the word gelesen and the installation text.
    // When the backups folder cannot be created, the read and the complete write still succeed;
    // only the status line and one message per failed backup report it.
    void readAndCompleteWriteLeaveABackupAndABackupThatFailsOnlySaysSo() {
        Manager m;
        m.readDemo();
        QCOMPARE(
            backupNames(m.folders.backups),
            QStringList{
                QStringLiteral("%1_gelesen_Rathaus Nordst. · P-2025-017.cfg")
                    .arg(backups::list(m.folders.backups).front().time.toString("yyyy-MM-dd_hh-mm-ss"))});
        QCOMPARE(m.w().safetyNet().changes().origin().kind, DataOrigin::Kind::ReadFromUnit);

        // A file where the backup folder should be.
        QFile inTheWay(m.home.filePath(QStringLiteral("keinOrdner")));
        // Opening for writing creates the empty file that blocks the folder.
        QVERIFY(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.close();
        m.folders.backups = inTheWay.fileName();
        m.restart();
        m.readDemo();
        QVERIFY(!m.changed());
        QCOMPARE(m.w().model().unit_daten(1, 1), demoInstallation().unit_daten(1, 1));
        QCOMPARE(m.w().findChild<QLineEdit*>("meldung")->text(),
                 QStringLiteral("Sicherung nicht gespeichert."));
        // QTRY because the message arrives through the event loop after readDemo returns.
        QTRY_COMPARE(m.prompts.messages.size(), 1);
        QVERIFY(m.prompts.messages.first().contains(inTheWay.fileName()));

        editInstallationText(m.w(), 2, "Rathaus");
        m.writeAll();
        // A complete write clears the marker even though its backup fails.
        QVERIFY(!m.changed());
        QCOMPARE(m.w().findChild<QLabel*>("status_ser_aktiv")->text(),
                 QStringLiteral("Systemdaten gesendet"));
        QCOMPARE(m.w().findChild<QLineEdit*>("meldung")->text(),
                 QStringLiteral("Sicherung nicht gespeichert."));
        // One more message, this one for the write's failed backup.
        QTRY_COMPARE(m.prompts.messages.size(), 2);
    }

    // Two backups are seeded, a Read one two days old whose byte 9248 is 'A' and a Written demo
    // one a day old, and then an edit is made. Opening a backup asks the discard question like
    // Öffnen does, "Nein" leaves the edit, and "Ja" loads the backup as clean data with no current
    // file.
    void theBackupsWindowListsNewestFirstAndOpensLikeOeffnen() {
        Manager m;
        SystemModel older;
        older.systemdaten(9248) = 'A';
        const QDateTime now = QDateTime::currentDateTime();
        const auto olderPath =
            backups::save(m.folders.backups, older.systemdaten, backups::Kind::Read, now.addDays(-2));
        QVERIFY(backups::save(m.folders.backups, demoInstallation().systemdaten, backups::Kind::Written,
                              now.addDays(-1))
                    .index() == 0);
        editInstallationText(m.w(), 2, "Rathaus");

        QStringList shown;
        bool compareEnabled = true;
        // Records the grid's kind and text columns and the state of the compare button. It then
        // selects row 1, the older backup when the list is newest first, and clicks Öffnen. After
        // "Nein" the window stays open, so it is closed by hand.
        auto pickOlderAndOpen = [&](QWidget& window) {
            auto* grid = window.findChild<QTableWidget*>("Grid_Sicherungen");
            for (int r = 0; r < grid->rowCount(); ++r)
                shown << grid->item(r, 1)->text() + " " + grid->item(r, 2)->text();
            compareEnabled = window.findChild<QPushButton*>("Button_Sicherungen_Vergleichen")->isEnabled();
            grid->selectRow(1);
            window.findChild<QPushButton*>("Button_Sicherungen_Oeffnen")->click();
            if (window.isVisible()) // "Nein": the window stays
                window.findChild<QPushButton*>("Button_Sicherungen_Schliessen")->click();
        };
        m.prompts.answerYes = false;
        openFromMenu(m.w(), "Action_Sonvero_Manager_Sicherungen", pickOlderAndOpen);
        // Newest first. The "A" comes from the byte set at 9248, which shows as the older backup's
        // text.
        QCOMPARE(shown, (QStringList{"geschrieben Rathaus Nordst. · P-2025-017", "gelesen A"}));
        QVERIFY(compareEnabled);
        QCOMPARE(m.prompts.questions, QStringList{kQuestion});
        QCOMPARE(installationText(m.w().model(), 2), QStringLiteral("Rathaus"));

        m.prompts.answerYes = true;
        openFromMenu(m.w(), "Action_Sonvero_Manager_Sicherungen", pickOlderAndOpen);
        // The same byte shows up as installation text 2 once the older backup is open.
        QCOMPARE(installationText(m.w().model(), 2), QStringLiteral("A"));
        QVERIFY(!m.changed());
        // "Speichern" must not overwrite the backup: it asks for a name.
        QVERIFY(m.w().currentFile().isEmpty());
        // The origin still names the backup file, although it is not the current file.
        QCOMPARE(m.w().safetyNet().changes().origin().fileName, std::get<QString>(olderPath));

        QString compared;
        // Replaces the comparison so the test only records which path would be compared.
        m.w().setBackupComparison([&compared](const QString& path) { compared = path; });
        openFromMenu(m.w(), "Action_Sonvero_Manager_Sicherungen", [](QWidget& window) {
            window.findChild<QPushButton*>("Button_Sicherungen_Vergleichen")->click();
            window.findChild<QPushButton*>("Button_Sicherungen_Schliessen")->click();
        });
        // With no row picked here, the comparison gets the backup listed first by backups::list.
        QCOMPARE(QFileInfo(compared).fileName(), backupNames(m.folders.backups).first());
    }

    // A standalone BackupsWindow on a folder that does not exist yet: Öffnen starts disabled, and
    // Ordner creates the folder before handing its file URL to the opener. An opener that returns
    // false leads to a message that names the folder.
    void ordnerOeffnenShowsTheFolderEvenBeforeTheFirstBackup() {
        // Declared before the window so it is recording while the window is in use.
        RecordingPrompts prompts;
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("Sicherungen"));
        BackupsWindow window(folder, [](const QString&) { return false; }, {});
        QUrl opened;
        window.setFolderOpener([&opened](const QUrl& url) {
            opened = url;
            return true;
        });
        QVERIFY(!window.findChild<QPushButton*>("Button_Sicherungen_Oeffnen")->isEnabled());
        window.findChild<QPushButton*>("Button_Sicherungen_Ordner")->click();
        QCOMPARE(opened, QUrl::fromLocalFile(folder));
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(prompts.messages.isEmpty());

        window.setFolderOpener([](const QUrl&) { return false; });
        window.findChild<QPushButton*>("Button_Sicherungen_Ordner")->click();
        QCOMPARE(prompts.messages,
                 QStringList{QStringLiteral("Der Ordner „%1“ lässt sich nicht öffnen.").arg(folder)});
    }

    void neinIsTheDefaultAnswerOfTheQuestion() {
        // The real message box: Return answers it with its default button.
        QString defaultButton;
        // The zero-delay timer fires once the modal box runs its own event loop. It reads the
        // default button and then presses Return, which answers the box with that default.
        QTimer::singleShot(0, [&defaultButton] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failing QVERIFY returns only from this lambda; the null check still fails the
            // test.
            QVERIFY(box);
            defaultButton = box->standardButton(box->defaultButton()) == QMessageBox::No ? "Nein" : "Ja";
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!prompts().askYesNoDefaultNo(nullptr, kQuestion));
        QCOMPARE(defaultButton, QStringLiteral("Nein"));
    }
};

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(SafetyNetTest)
#include "safety_net_test.moc"

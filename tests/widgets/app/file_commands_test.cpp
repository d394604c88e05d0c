/*
 * Tests the main window's file commands (save under, save, open) against files in a temporary
 * folder. Each test makes its own window without a serial port, creates a RecordingPrompts whose
 * nextFileName answers the next file dialog (empty for a cancelled one) and which records dialogs
 * and messages, then runs menu actions by object name. Results are read from the Label1 label (the
 * current file), the meldung line (the status text), the fortschritt progress bar and the window's
 * model.
 */
#include "app/main_window.h"
#include "core/files/config_file.h"
#include "support/menu_window.h"
#include "support/model_parts.h"
#include "support/recording_prompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

// dir_ lives as long as the test object, so every test function shares one folder; init() only
// checks it, and files such as anlage.cfg are written anew by the tests that use them.
class FileCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    static std::unique_ptr<MainWindow> makeWindow() { return std::make_unique<MainWindow>(noSerialPort()); }

    // Triggering the action runs the command at once, dialogs included, so a test reads its
    // effects on the next line. Items used here: "aus_datei" opens, "in_datei" saves,
    // "in_datei_unter" saves under a new name.
    static void choose(MainWindow& w, const char* item) { w.action(QString::fromLatin1(item))->trigger(); }
    static QString label1(MainWindow& w) { return w.findChild<QLabel*>("Label1")->text(); }
    static QString meldung(MainWindow& w) { return w.findChild<QLineEdit*>("meldung")->text(); }
    static int progress(MainWindow& w) { return w.findChild<QProgressBar*>("fortschritt")->value(); }

    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    static QByteArray contentOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The bytes go out exactly as given, so a test decides each line's spacing and its "\r\n"
    // ending itself.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An installation whose every image byte differs from its neighbours, unpacked into the tables.
    static void fillInstallation(MainWindow& w) {
        // Example: a=255 gives 1785&0xFF=249 and a=256 gives 1793&0xFF=1; each step adds 7, or 8
        // across a 256 boundary, so neighbours never hold the same byte.
        SystemModel& model = w.model();
        for (int a = 0; a <= 65000; ++a)
            model.systemdaten(a) = static_cast<std::uint8_t>((a * 7 + a / 256) & 0xFF);
        // Unpacking makes the tables hold what the image holds before a test edits them.
        tabellen_auspacken(model, false);
    }

    static void openFile(MainWindow& w, RecordingPrompts& prompts, const QString& file) {
        // Set before the trigger, because the command asks for the file while the action runs.
        prompts.nextFileName = file;
        choose(w, "aus_datei");
    }

private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void savedInstallationOpensIdenticallyInAnotherWindow() {
        RecordingPrompts prompts;
        auto source = makeWindow();
        fillInstallation(*source);
        SystemModel& model = source->model();
        model.makrodaten(7, 2) = 33;
        model.unit_daten(1, 1) = -1;
        model.bez_gruppe(3) = QStringLiteral("Foyer Süd");

        prompts.nextFileName = path("anlage.cfg");
        choose(*source, "in_datei_unter");
        QCOMPARE(prompts.dialogs.size(), 1);
        // A file dialog is recorded as title, start folder and filter.
        QCOMPARE(prompts.dialogs[0], (QStringList{"Korvanta", model.programmpfad, "Konfiguration (*.cfg)"}));
        QCOMPARE(label1(*source), path("anlage.cfg"));
        QCOMPARE(meldung(*source), QStringLiteral("Datei gespeichert."));
        // The bar counts up to the image's last address and is back at 0 once the save is done.
        QCOMPARE(source->progressBar().maximum(), 65000);
        QCOMPARE(progress(*source), 0);

        // "Speichern" writes later edits to the same file without asking.
        model.gruppendaten(2, 5) = 9;
        choose(*source, "in_datei");
        QCOMPARE(prompts.dialogs.size(), 1);
        QVERIFY(prompts.messages.isEmpty());

        auto target = makeWindow();
        openFile(*target, prompts, path("anlage.cfg"));
        QCOMPARE(prompts.dialogs.size(), 2);
        QCOMPARE(prompts.dialogs[1], (QStringList{"Korvanta", model.programmpfad, "Konfiguration (*.cfg)"}));
        QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.messages.join('\n')));
        QCOMPARE(label1(*target), path("anlage.cfg"));
        QCOMPARE(meldung(*target), QStringLiteral("Datei geoffnet."));
        QCOMPARE(progress(*target), 0);
        SystemModel& loaded = target->model();
        // Only from 8704 on, the first address a file line holds in these tests' files.
        for (int a = 8704; a <= 65000; ++a)
            QCOMPARE(loaded.systemdaten(a), model.systemdaten(a));
        QCOMPARE(loaded.makrodaten(7, 2), 33);
        QCOMPARE(loaded.gruppendaten(2, 5), 9);
        // The -1 stored before saving comes back as 0; because the next line compares whole
        // tables, the source's cell holds 0 after its saves as well.
        QCOMPARE(loaded.unit_daten(1, 1), 0);
        QVERIFY(loaded.unit_daten == model.unit_daten);
        // The group name is kept at a fixed length: "Foyer Süd" has 9 characters, so seven NULs
        // pad it to 16.
        QCOMPARE(loaded.bez_gruppe(3), QStringLiteral("Foyer Süd") + QString(7, QChar(0)));
    }

    void malformedFileChangesNothing() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        write(path("gut.cfg"), " 8704  1 \r\n");
        openFile(*w, prompts, path("gut.cfg"));
        // The good file's message and status are cleared so that only what the bad open does is
        // checked.
        prompts.messages.clear();
        w->setMeldung(QString());
        fillInstallation(*w);
        w->model().makrodaten(1, 1) = 42; // an edit not yet packed into the image
        const SystemModel before = w->model();

        write(path("kaputt.cfg"), " 8704  1 \r\n 8705  2 \r\n 8706  256 \r\n");
        openFile(*w, prompts, path("kaputt.cfg"));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages[0].contains(QDir::toNativeSeparators(path("kaputt.cfg"))));
        QVERIFY(prompts.messages[0].contains(QStringLiteral("Zeile 3")));
        QCOMPARE(label1(*w), path("gut.cfg"));
        QVERIFY(meldung(*w).isEmpty());
        // Even the unpacked edit 42 survives, so a refused file neither loads nor unpacks
        // anything.
        QCOMPARE(differingParts(w->model(), before), 0u);
    }

    void shortFileLoadsItsLinesUnpacksAndSaysHowMany() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        fillInstallation(*w);
        const SystemImage before = w->model().systemdaten;
        w->model().makrodaten(1, 1) = 42;
        QByteArray text;
        // Ten lines for 8704..8713, hence the " 10 " in the message.
        for (int a = 8704; a < 8714; ++a)
            text += " " + QByteArray::number(a) + "  5 \r\n";
        write(path("kurz.cfg"), text);

        openFile(*w, prompts, path("kurz.cfg"));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages[0].contains(QStringLiteral(" 10 ")));
        QCOMPARE(label1(*w), path("kurz.cfg"));
        QCOMPARE(meldung(*w), QStringLiteral("Datei geoffnet."));
        QCOMPARE(w->model().systemdaten(8713), 5);
        QCOMPARE(w->model().systemdaten(8714), before(8714));
        // the tables show the image again, the unpacked edit is replaced
        QCOMPARE(w->model().makrodaten(1, 1), before(43792));
    }

    void fileOutOfOrderLoadsByItsAddressesAndNamesTheFirstLine() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        const SystemImage before = w->model().systemdaten;
        SystemImage image("systemdaten");
        for (int a = 8704; a <= 65000; ++a)
            image(a) = static_cast<std::uint8_t>(a & 0xFF);
        // Without the line of 8979 the value of 8980 lands on 8979, and 8980 keeps what it held.
        QByteArray text = config_file::format(image);
        text.remove(text.indexOf(" 8979  "), QByteArrayLiteral(" 8979  19 \r\n").size());
        write(path("luecke.cfg"), text);

        openFile(*w, prompts, path("luecke.cfg"));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(
            prompts.messages[0].contains(QStringLiteral("Zeile 276 nennt Adresse 8980, Adresse 8979 fehlt.")),
            qPrintable(prompts.messages[0]));
        QVERIFY(prompts.messages[0].contains(QDir::toNativeSeparators(path("luecke.cfg"))));
        QCOMPARE(meldung(*w), QStringLiteral("Datei geoffnet."));
        QCOMPARE(label1(*w), path("luecke.cfg"));
        QCOMPARE(w->model().systemdaten(8978), image(8978));
        QCOMPARE(w->model().systemdaten(8979), image(8980));
        QCOMPARE(w->model().systemdaten(8980), before(8980));
        QCOMPARE(w->model().systemdaten(8981), image(8981));
    }

    void cancelledOpenDoesNothing() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        openFile(*w, prompts, QString());
        // The dialog still counts as asked, but the cancel changes neither label, status nor
        // messages.
        QCOMPARE(prompts.dialogs.size(), 1);
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(label1(*w).isEmpty());
        QVERIFY(meldung(*w).isEmpty());
    }

    void cancelledSaveUnderIsReportedAsError32755() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        choose(*w, "in_datei_unter");
        // With no file name given, the save-under dialog is cancelled and that is reported as
        // error 32755.
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("Datei speichern. Fehler Nr.: 32755")});
        QCOMPARE(meldung(*w), QStringLiteral("Fehler beim speichern."));
        QVERIFY(label1(*w).isEmpty());
    }

    void saveWithoutAFilePacksThenAsksForOne() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        w->model().makrodaten(3, 1) = 12;
        choose(*w, "in_datei");
        // Saving packs the tables first: macro 3 cell 1 lands at 43792+32=43824, before the dialog
        // is even shown.
        QCOMPARE(w->model().systemdaten(43792 + 32), 12);
        QCOMPARE(prompts.dialogs.size(), 1);
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("Datei speichern. Fehler Nr.: 32755")});

        prompts.messages.clear();
        prompts.nextFileName = path("neu.cfg");
        choose(*w, "in_datei");
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(label1(*w), path("neu.cfg"));
        QCOMPARE(meldung(*w), QStringLiteral("Datei gespeichert."));
        // The second save writes that packed byte as the file line for 43824.
        QVERIFY(contentOf(path("neu.cfg")).contains("\r\n 43824  12 \r\n"));
    }

    void failedSaveReportsItsNumberAndKeepsFileAndPath() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        prompts.nextFileName = path("anlage.cfg");
        choose(*w, "in_datei_unter");
        const QByteArray saved = contentOf(path("anlage.cfg"));

        w->model().makrodaten(1, 1) = 7;
        // The folder "fehlt" does not exist, so the save fails with number 76.
        prompts.nextFileName = path("fehlt/anlage.cfg");
        choose(*w, "in_datei_unter");
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("Datei speichern. Fehler Nr.: 76")});
        QCOMPARE(meldung(*w), QStringLiteral("Fehler beim speichern."));
        QCOMPARE(label1(*w), path("anlage.cfg"));
        QCOMPARE(contentOf(path("anlage.cfg")), saved);
        // The edit 7 never reaches address 43792, so the failed save left the image as it was, and
        // the earlier file and path stay too.
        QCOMPARE(w->model().systemdaten(43792), 0);
        QCOMPARE(progress(*w), 0);
    }

    void cellOutsideAByteIsReportedAndNothingIsWritten() {
        RecordingPrompts prompts;
        auto w = makeWindow();
        // 300 does not fit a byte; packing refuses it with the cell's name, before any file is
        // created.
        w->model().unit_daten(2, 3) = 300;
        prompts.nextFileName = path("nie.cfg");
        choose(*w, "in_datei_unter");
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(prompts.messages[0].contains(QStringLiteral("unit_daten(2, 3)")));
        QCOMPARE(meldung(*w), QStringLiteral("Fehler beim speichern."));
        QVERIFY(!QFile::exists(path("nie.cfg")));
        QVERIFY(label1(*w).isEmpty());

        choose(*w, "in_datei"); // without a file the pack refuses before any dialog
        // No second dialog: the refused pack stops the save first, adding only a second message.
        QCOMPARE(prompts.dialogs.size(), 1);
        QCOMPARE(prompts.messages.size(), 2);
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"

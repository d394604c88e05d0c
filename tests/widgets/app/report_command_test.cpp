/*
 * Tests the report command on a demo installation. RecordingPrompts answers the save dialog
 * through nextFileName and records the dialogs and messages. makeReport sets that answer and
 * triggers the action. Each PDF is read back as text, and sourceOn pulls out the value after
 * "Quelle". This follows the origin from unsaved data, to data read from the Zentrale with its
 * time, to a loaded file, and shows that a bad answer leaves it unchanged.
 */
#include "app/main_window.h"
#include "app/safety_net.h"
#include "core/demo/demo_installation.h"
#include "core/files/config_file.h"
#include "core/protocol/frames.h"
#include "support/menu_window.h"
#include "support/pdf_text.h"
#include "support/recording_prompts.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// "Datei" → "Bericht erstellen…": the save dialog, the report of what the Manager holds and where it
// came from, and a failure that says why.
class ReportCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Paths inside the shared temporary folder. Naming a missing subfolder produces a save that
    // fails.
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    static QString meldung(MainWindow& w) { return w.findChild<QLineEdit*>("meldung")->text(); }

    // A window with no serial port whose model is filled with demo data.
    static std::unique_ptr<MainWindow> demoWindow() {
        auto w = std::make_unique<MainWindow>(noSerialPort());
        demo::buildInstallation(w->model());
        return w;
    }

    // An empty file name stands for a cancelled dialog, as aCancelledDialogWritesNothing uses it.
    static void makeReport(MainWindow& w, RecordingPrompts& prompts, const QString& file) {
        prompts.nextFileName = file;
        w.action(QStringLiteral("Action_Sonvero_Manager_Bericht_erstellen"))->trigger();
    }

    static QString sourceOn(const QString& pdf) {
        // Captures the rest of the line after "Quelle" and at least one space. If nothing matches,
        // the captured text is empty.
        const QRegularExpressionMatch source =
            QRegularExpression(QStringLiteral("Quelle +([^\\n]*)")).match(pdfText(pdf));
        return source.captured(1).trimmed();
    }

private slots:
    // Runs before each test. The folder belongs to the test object, so files remain from one test
    // to the next.
    void init() { QVERIFY(dir_.isValid()); }

    void writesTheReportChosenInTheSaveDialog() {
        RecordingPrompts prompts;
        auto w = demoWindow();
        w->model().bez_bereich(7) = QStringLiteral("Büro Chefin"); // held, not yet packed into the image
        makeReport(*w, prompts, path("bericht.pdf"));
        // Exactly one save dialog, with its caption, the model's program path as start folder and
        // a PDF filter.
        QCOMPARE(prompts.dialogs, (QList<QStringList>{{"Korvanta", w->model().programmpfad, "PDF (*.pdf)"}}));
        QVERIFY(prompts.messages.isEmpty());
        QCOMPARE(meldung(*w), QStringLiteral("Bericht gespeichert."));
        const QString text = pdfText(path("bericht.pdf"));
        // Finding the area name set above shows the report reads the model as held, not the packed
        // image.
        QVERIFY(text.contains(QStringLiteral("7 Büro Chefin")));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("14 +Logbuch"))));
        QVERIFY(text.contains(QStringLiteral("Havarieumschaltung")));
    }

    void aCancelledDialogWritesNothing() {
        RecordingPrompts prompts;
        auto w = demoWindow();
        // Snapshot of the existing files, because earlier tests may already have left reports
        // here.
        const QStringList files = QDir(dir_.path()).entryList(QDir::Files);
        makeReport(*w, prompts, QString());
        QCOMPARE(prompts.dialogs.size(), 1);
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(meldung(*w).isEmpty());
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), files);
    }

    void theCoverNamesWhereTheDataCameFrom() {
        RecordingPrompts prompts;
        auto w = demoWindow();
        const QString pdf = path("bericht.pdf");
        makeReport(*w, prompts, pdf);
        QCOMPARE(sourceOn(pdf), QStringLiteral("nicht gespeichert, nicht aus der Zentrale gelesen"));

        // A system-data answer that passes its check makes the Zentrale the origin and stamps the
        // read time.
        emit w->session().events().responseReceived(frames::befehl_systemdaten, true, true);
        const QDateTime read = w->safetyNet().changes().origin().time;
        QVERIFY(read.isValid());
        makeReport(*w, prompts, pdf);
        QCOMPARE(sourceOn(pdf), QStringLiteral("Zentrale, gelesen ") + read.toString("dd.MM.yyyy HH:mm"));

        QVERIFY(!saveWholeFile(path("anlage.cfg"), config_file::format(w->model().systemdaten)));
        prompts.nextFileName = path("anlage.cfg");
        // Opening the saved file makes its name the origin, replacing the read from the Zentrale.
        w->action(QStringLiteral("aus_datei"))->trigger();
        makeReport(*w, prompts, pdf);
        QCOMPARE(sourceOn(pdf), QStringLiteral("anlage.cfg"));

        // A system-data answer with a bad checksum leaves the data as it was.
        emit w->session().events().responseReceived(frames::befehl_systemdaten, false, true);
        makeReport(*w, prompts, pdf);
        QCOMPARE(sourceOn(pdf), QStringLiteral("anlage.cfg"));
    }

    void withoutLogbookEntriesTheReportHasNoLogbook() {
        RecordingPrompts prompts;
        auto w = demoWindow();
        // An all-zero logbook counts as having no entries, so the report drops the section and
        // even the word.
        w->model().logbuchdaten.fill(0);
        makeReport(*w, prompts, path("bericht.pdf"));
        QVERIFY(!pdfText(path("bericht.pdf")).contains(QStringLiteral("Logbuch")));
    }

    void aFailedSaveSaysWhy() {
        RecordingPrompts prompts;
        auto w = demoWindow();
        // The subfolder does not exist, so the save fails. The single message must end with that
        // reason, and the status line stays empty.
        makeReport(*w, prompts, path("fehlt/bericht.pdf"));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages[0].endsWith(QStringLiteral(
                     "bericht.pdf“ konnte nicht gespeichert werden. Der Ordner ist nicht vorhanden.")),
                 qPrintable(prompts.messages[0]));
        QVERIFY(meldung(*w).isEmpty());
    }
};

QTEST_MAIN(ReportCommandTest)
#include "report_command_test.moc"

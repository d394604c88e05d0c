/*
 * Reads the logbook and the measured values from the simulated unit through the Manager and checks
 * what their windows show. The logbook window is built after its answer and shows it from the
 * model; the measured-values window is opened empty and fills when its own read answers. An edited
 * tolerance is then sent, and the unit's dumped image must hold the new value.
 */
#include "app/main_window.h"
#include "core/model/image_layout.h"
#include "editors/logbook/logbook_window.h"
#include "editors/measure/measure_window.h"
#include "support/manager_login.h"
#include "support/recording_prompts.h"
#include "ui/grid_table.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

// The logbook and the measured values read from the simulated central unit through the real serial
// stack appear decoded in their windows, and a tolerance edited in the measured-values window reaches
// the unit with "Toleranzen senden".
class ManagerLogbookMeasureTest : public QObject {
    Q_OBJECT

    static constexpr int kSpeedUp = 10;

    // Row 0 is left out, so only rows 1 and up are counted.
    static int shownRowCount(const GridTable& grid) {
        int shown = 0;
        for (int r = 1; r < grid.rowCount(); ++r)
            shown += grid.isRowShown(r) ? 1 : 0;
        return shown;
    }

private slots:
    void readBothTablesAndSendAnEditedTolerance() {
        SimulatorProcess simulator;
        QVERIFY(simulator.started());
        RecordingPrompts prompts;
        const std::unique_ptr<MainWindow> manager = managerOnSimulator(simulator, kSpeedUp);
        MainWindow& w = *manager;
        openPortAndLogIn(w, QStringLiteral("444444"));
        QTRY_VERIFY_WITH_TIMEOUT(w.model().angemeldet, 5000);

        QSignalSpy responses(&w.session().events(), &ProtocolEvents::responseReceived);
        w.action(QStringLiteral("buch_lesen"))->trigger();
        // The spy counts every answer, so the measured values below are awaited as the second one.
        QTRY_COMPARE_WITH_TIMEOUT(responses.count(), 1, 5000);
        LogbookWindow logbook(w.model(), &w);
        auto& grid_log = *logbook.findChild<GridTable*>("grid_log");
        // With the default simulator image, 20 logbook rows are shown, and row 6 decodes to a line
        // fault with its date and a "B" in column 9.
        QCOMPARE(shownRowCount(grid_log), 20);
        QCOMPARE(grid_log.text(6, 3), QStringLiteral("Leitungs Fehler"));
        QCOMPARE(grid_log.text(6, 1), QStringLiteral("7.1.25"));
        QCOMPARE(grid_log.text(6, 9), QStringLiteral("B"));

        // Read from inside the window: the list follows the answer.
        MeasureWindow measure(w.model(), w.session(), &w);
        measure.show();
        auto& grid_mess = *measure.findChild<GridTable*>("grid_mess");
        // Nothing is shown before the window's own read, which proves the list follows the answer
        // and not data loaded earlier.
        QCOMPARE(shownRowCount(grid_mess), 0);
        measure.findChild<QAction*>("Action_Messwerte_Toleranzen_Einlesen")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(responses.count(), 2, 5000);
        QCOMPARE(responses.at(1), (QVariantList{frames::befehl_messwerte, true, true}));
        QCOMPARE(shownRowCount(grid_mess), 128);
        QCOMPARE(grid_mess.text(8, 0), QStringLiteral("4 B"));
        QCOMPARE(grid_mess.text(8, 2), QStringLiteral("-"));

        // 1 B is record 257.
        emit grid_mess.clicked(2, 0);
        measure.findChild<QLineEdit*>("Text1_1")->setText(QStringLiteral("45"));
        measure.findChild<QPushButton*>("bt_aendern")->click();
        // The spy is created only after the edit, so just the acknowledgement of the send is
        // counted.
        QSignalSpy acknowledged(&w.session().events(), &ProtocolEvents::acknowledgementReceived);
        measure.findChild<QAction*>("Action_Messwerte_Toleranzen_Senden")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(acknowledged.count(), 1, 10000);
        QCOMPARE(acknowledged.at(0).at(0).toInt(), int(frames::Status::Ok));
        QVERIFY(prompts.messages.isEmpty());

        const std::optional<SystemImage> unit = simulator.dumpedImage();
        QVERIFY(unit.has_value());
        QCOMPARE(int((*unit)(layout::kToleranceBase + 257)), 45);
        // A record that was not edited keeps 20, so the send changed only the edited tolerance.
        QCOMPARE(int((*unit)(layout::kToleranceBase + 1)), 20);
    }
};

QTEST_MAIN(ManagerLogbookMeasureTest)
#include "manager_logbook_measure_test.moc"

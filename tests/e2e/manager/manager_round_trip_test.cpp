#include "app/main_window.h"
#include "core/model/image_layout.h"
#include "support/demo_images.h"
#include "support/manager_login.h"
#include "support/recording_prompts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// The whole Manager as a user drives it, against the simulated central unit through the real serial
// stack: open the port, log in, read the installation, change one zone relay in the amplifier window
// and one key each in the call-station and fire-brigade windows, write everything back. The unit must
// then hold exactly what was read plus these changes.
class ManagerRoundTripTest : public QObject {
    Q_OBJECT

    // Paced transfers on a faster clock: the write-all sequence's line time and ticks would take a
    // minute and a half at the real pace.
    static constexpr int kSpeedUp = 10;

    static void trigger(MainWindow& w, const char* name) { w.action(QString::fromLatin1(name))->trigger(); }

    // Chooses an entry as a click does, so that the window follows the choice.
    static void pickEntry(QWidget& window, const char* listName, int position) {
        auto* list = window.findChild<QComboBox*>(QString::fromLatin1(listName));
        list->setCurrentIndex(position);
        emit list->activated(position);
    }

    // Runs once the modal window that `trigger` opens is up.
    static void whenModalOpens(std::function<void(QWidget&)> act) {
        QTimer::singleShot(0, [act] {
            QWidget* window = QApplication::activeModalWidget();
            QVERIFY(window);
            act(*window);
        });
    }

private slots:
    void readEditWriteChangesExactlyTheEditedBytes() {
        SimulatorProcess simulator;
        QVERIFY(simulator.started());
        RecordingPrompts prompts;
        const std::unique_ptr<MainWindow> manager = managerOnSimulator(simulator, kSpeedUp);
        MainWindow& w = *manager;
        openPortAndLogIn(w, QStringLiteral("444444"));
        QTRY_VERIFY_WITH_TIMEOUT(w.model().angemeldet, 5000);
        QCOMPARE(w.model().zugangsebene, QStringLiteral("4"));

        QSignalSpy responses(&w.session().events(), &ProtocolEvents::responseReceived);
        trigger(w, "daten_holen");
        QTRY_VERIFY_WITH_TIMEOUT(responses.count() == 2, 10000);
        QCOMPARE(responses.at(0), (QVariantList{frames::befehl_gongzeiten, true, true}));
        QCOMPARE(responses.at(1), (QVariantList{frames::befehl_systemdaten, true, true}));
        const SystemImage read = w.model().systemdaten;
        const int revision = w.model().unit_daten(1, 17);

        // Unit 1, zone relay 1: a zone the unit does not use yet (stored as zone - 1).
        const int relayField = 35;
        const int oldZone = w.model().unit_daten(1, relayField) + 1;
        const int newZone = oldZone == 200 ? 201 : 200;
        whenModalOpens([newZone](QWidget& amp) {
            QCOMPARE(amp.objectName(), QStringLiteral("AMP"));
            auto* relay = amp.findChild<QComboBox*>("linierel_0");
            relay->setCurrentIndex(relay->findText(QString::number(newZone)));
            amp.findChild<QPushButton*>("Daten_uebernehmen")->click();
            amp.findChild<QPushButton*>("beenden_amp")->click();
        });
        trigger(w, "ampdaten_bearbeiten");
        QCOMPARE(w.model().unit_daten(1, relayField), newZone - 1);

        // Call station 49, function key 2: another group; fire-brigade station 45: another alarm zone.
        const int keyColumn = 28;
        const int newGroup = w.model().unit_daten(49, keyColumn) == 9 ? 10 : 9;
        whenModalOpens([newGroup](QWidget& ksx) {
            QCOMPARE(ksx.objectName(), QStringLiteral("KSX200"));
            pickEntry(ksx, "KSX_id", 1);
            pickEntry(ksx, "index_10_1", newGroup - 1);
            ksx.findChild<QPushButton*>("daten_uebernehmen")->click();
            ksx.findChild<QPushButton*>("ksx_abbruch")->click();
        });
        trigger(w, "ksxdaten_bearbeiten");
        QCOMPARE(w.model().unit_daten(49, keyColumn), newGroup);
        const int areaColumn = 12;
        const int newArea = w.model().unit_daten(45, areaColumn) == 19 ? 20 : 19;
        whenModalOpens([newArea](QWidget& fes) {
            QCOMPARE(fes.objectName(), QStringLiteral("KSXFW"));
            pickEntry(fes, "KSX_id", 1);
            pickEntry(fes, "tast_wert_2", newArea);
            fes.findChild<QPushButton*>("daten_uebernehmen")->click();
            fes.findChild<QPushButton*>("ksx_abbruch")->click();
        });
        trigger(w, "ksxfwdaten_bearbeiten");
        QCOMPARE(w.model().unit_daten(45, areaColumn), newArea);

        QSignalSpy finished(&w.session().events(), &ProtocolEvents::writeAllFinished);
        trigger(w, "daten_senden");
        QCOMPARE(prompts.questions, QStringList{QStringLiteral("Daten wirklich schreiben?")});
        // Reading or logging in while the first settings block is on its way is refused, not run.
        auto* step = w.findChild<QLabel*>("status_ser_aktiv");
        QTRY_COMPARE_WITH_TIMEOUT(step->text(), QStringLiteral("Sende CU1"), 5000);
        trigger(w, "daten_holen");
        trigger(w, "system_login");
        QCOMPARE(prompts.messages,
                 QStringList(2, QStringLiteral("Bitte warten: Eine Übertragung zur Zentrale läuft noch.")));
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 60000);
        QCOMPARE(finished.at(0).at(0).value<ProtocolEvents::Outcome>(), ProtocolEvents::Outcome::Completed);

        const std::optional<SystemImage> unit = simulator.dumpedImage();
        QVERIFY(unit.has_value());
        const int unit1 = w.model().blockStart(1);
        const QList<int> changed = differences(*unit, read, layout::kFileFirst, layout::kReceivedLast);
        // The take-over also clears the unit's software revision (field 17), as the window does.
        QList<int> expected{unit1 + relayField - 1, w.model().blockStart(45) + areaColumn - 1,
                            w.model().blockStart(49) + keyColumn - 1};
        if (revision != 0)
            expected.prepend(unit1 + 17 - 1);
        QCOMPARE(changed, expected);
        QCOMPARE((*unit)(unit1 + relayField - 1), newZone - 1);
        QCOMPARE(prompts.messages.size(), 2);
    }
};

QTEST_MAIN(ManagerRoundTripTest)
#include "manager_round_trip_test.moc"

#include "app/main_window.h"
#include "app/safety_net.h"
#include "core/files/config_file.h"
#include "core/files/whole_file.h"
#include "core/model/packing.h"
#include "core/protocol/sent_areas.h"
#include "support/demo_images.h"
#include "support/manager_login.h"
#include "support/recording_prompts.h"
#include "ui/text_row_list.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

// "Zentrale prüfen" in the Manager against the simulated central unit through the real serial stack:
// the unit holds the current data with one field changed, and the compare window names that field,
// while the current data stay exactly as they were.
class ManagerUnitCheckTest : public QObject {
    Q_OBJECT

    static constexpr int kSpeedUp = 10;
    static constexpr int kUnit3Type = 34544 + 64 * 2;

    // The data a read could overwrite: the image, the tables, and the labels as they would be packed.
    static bool sameData(const SystemModel& a, const SystemModel& b) {
        return a.systemdaten == b.systemdaten && a.unit_daten == b.unit_daten &&
               a.makrodaten == b.makrodaten && a.gruppendaten == b.gruppendaten &&
               a.gongzeiten == b.gongzeiten && a.messwerte == b.messwerte &&
               std::get<SystemImage>(packedImage(a)) == std::get<SystemImage>(packedImage(b));
    }

private slots:
    void theUnitIsReadBesideTheCurrentDataAndTheChangedFieldNamed() {
        QTemporaryDir folder;
        SystemImage unit = sent_areas::asSent(demoInstallation().systemdaten);
        unit(kUnit3Type) = 2;
        const QString unitFile = folder.filePath(QStringLiteral("zentrale.cfg"));
        QVERIFY(!saveWholeFile(unitFile, config_file::format(unit)));
        SimulatorProcess simulator({QStringLiteral("--image"), unitFile});
        QVERIFY(simulator.started());
        RecordingPrompts prompts;
        const std::unique_ptr<MainWindow> manager = managerOnSimulator(simulator, kSpeedUp);
        MainWindow& w = *manager;
        w.model() = demoInstallation();
        // Edits not yet saved: a check of the unit must neither take them for the unit's data nor
        // keep a backup of them as read.
        const QString backups = folder.filePath(QStringLiteral("Sicherungen"));
        w.safetyNet().useFolders({folder.filePath(QStringLiteral("daten")), backups});
        w.model().bez_gruppe(1) = QStringLiteral("Geändert");
        w.safetyNet().dataMayHaveChanged();
        QVERIFY(w.safetyNet().changes().changed());
        openPortAndLogIn(w, QStringLiteral("444444"));
        QTRY_VERIFY_WITH_TIMEOUT(w.model().angemeldet, 5000);
        const SystemModel before = w.model();

        // The compare window, once it is open: what it shows, then closed.
        QStringList headings;
        QList<QStringList> rows;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget* window = QApplication::activeModalWidget();
            if (!window || window->objectName() != QLatin1String("Vergleich"))
                return;
            auto* list = window->findChild<TextRowList*>("Grid_Vergleich");
            headings = QStringList{list->heading(4), list->heading(5)};
            for (int r = 0; r < list->rowCount(); ++r)
                rows << QStringList{list->text(r, 0), list->text(r, 1), list->text(r, 2), list->text(r, 5)};
            window->close();
        });
        watch.start(20);

        QSignalSpy progress(&w.session().events(), &ProtocolEvents::progressMaximumChanged);
        w.action(QStringLiteral("Action_Sonvero_Manager_Zentrale_pruefen"))->trigger();
        // One transfer at a time, also for the check.
        w.action(QStringLiteral("daten_holen"))->trigger();
        QCOMPARE(prompts.messages, QStringList{"Bitte warten: Eine Übertragung zur Zentrale läuft noch."});
        QTRY_VERIFY_WITH_TIMEOUT(!headings.isEmpty(), 15000);
        QCOMPARE(headings[0], QStringLiteral("Manager"));
        QVERIFY2(headings[1].startsWith(QStringLiteral("Zentrale (gelesen ")), qPrintable(headings[1]));
        QCOMPARE(rows, (QList<QStringList>{{"AMP Unit", "Unit 3", "Typ", "Relais Unit"},
                                           {"LS Gruppen", "Gruppe 1", "Bezeichnung", "Erdgeschoss"}}));
        QVERIFY(!progress.isEmpty());
        QVERIFY(sameData(w.model(), before));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY(w.safetyNet().changes().changed());
        QVERIFY(QDir(backups).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(ManagerUnitCheckTest)
#include "manager_unit_check_test.moc"

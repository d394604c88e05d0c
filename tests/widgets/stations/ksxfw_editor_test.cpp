/*
 * Drives the KSXFW station editor through StationWindowFixture over stations 44 to 47. Each
 * station's SystemModel row holds a type code in column 1 (0 for "keine", 4 for KSXFW, 11 for FES)
 * and the values that type uses. Each test puts rows into model_, shows a station and works
 * controls by their object names. It then calls takeOver and compares the station's row, all rows
 * or the packed image with what it expects. KSXFW and FES share several controls that read and
 * write different columns per type, so many tests show one type after another. Values a shown list
 * has no entry for appear as "n ?", are reported through prompts_ and stay unchanged.
 */
#include "app/main_window.h"
#include "core/model/labels.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "editors/stations/ksxfw_editor.h"
#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/recording_prompts.h"
#include "support/station_window_fixture.h"
#include "support/unit_rows.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Columns compared per station row; the clean-station loop and unitRow use the same count.
constexpr int kColumns = 32;
// Type codes in column 1 that the GID list names "KSXFW" and "FES"; other nonzero codes show as "n
// ?".
constexpr int kKsxfw = 4;
constexpr int kFes = 11;

// The station's columns 1 to 32 as one vector, for comparing a row before and after takeOver.
QVector<int> row(const SystemModel& model, int station) {
    return unitRow(model, station, kColumns);
}

// A station of the given type whose every shown value is one its list has an entry for.
void setCleanStation(SystemModel& model, int station, int type) {
    // Zeroes every column so nothing is left from an earlier row. Column 2 gets priority 1 because
    // priority 0 is reported for every type. Column 5 gets 1 because a KSXFW reads it as the bus
    // and a FES reads it as the microphone volume.
    for (int j = 1; j <= kColumns; ++j)
        model.unit_daten(station, j) = 0;
    model.unit_daten(station, 1) = static_cast<std::int16_t>(type);
    model.unit_daten(station, 2) = 1;
    model.unit_daten(station, 5) = 1;
}

// "keine" with the columns of a KSXFW: priority 3, ALARM macro 5, chime 7, bus 2, volumes 60 and 62,
// function bit "Summer", version 4, keys zone 12, group 0 and general call.
const QVector<int> kUnusedStation = {0, 3, 5, 7, 2, 60, 62, 0, 2, 4, 1, 11, 2, 0, 5, 0};

// The demo's KSXFW (44) and FES (45), and in slot 46 the row of a case.
SystemModel demoWithStation46(const QVector<int>& row) {
    SystemModel model = demoInstallation();
    setUnitRow(model, 46, row);
    return model;
}
} // namespace

// Each slot runs between init and cleanup. model_, ui_, prompts_ and editor_ come from the
// fixture, and ui_ finds controls by object name, such as "KSX_id" for the station and "GID" for
// the type.
class KsxfwEditorTest : public QObject, StationWindowFixture<KsxfwEditor> {
    Q_OBJECT

    QStringList shownTexts() const { return ui_->shownCaptions() + ui_->shownBoxTexts(); }

private slots:
    // Every test starts from an empty model with 44 to 47 as clean "keine" rows; tests that need
    // the demo replace model_ and call open() again.
    void init() {
        start(SystemModel());
        for (int station = 44; station <= 47; ++station)
            setCleanStation(model_, station, 0);
        open();
    }
    void cleanup() { finish(); }

    // Station 44 is made a FES before the menu entry is used, so the expected text shows the
    // window opened on 44 with that type.
    void menuOpensTheWindowOnStation44() {
        MainWindow main(noSerialPort());
        main.model().unit_daten(44, 1) = kFes;
        QCOMPARE(shownFromMenu(main, "ksxfwdaten_bearbeiten"), QStringLiteral("KSXFW:FES:44:FES"));
    }

    void listsHoldTheirEntries() {
        // Four stations, 44 to 47, so entry 3 is "47".
        QCOMPARE(ui_->control("KSX_id")->count(), 4);
        QCOMPARE(ui_->control("KSX_id")->itemText(3), QStringLiteral("47"));
        QCOMPARE(ui_->control("GID")->itemText(2), QStringLiteral("FES"));
        const QStringList keyTypes = {"nicht belegt", "Bereich", "Gruppe", "Generalruf"};
        for (int p = 0; p < keyTypes.size(); ++p)
            QCOMPARE(ui_->control("tasten_typ_1")->itemText(p), keyTypes[p]);
        // Alarm macros 0 to 255; picking "Makro 255" stores 255 in the settings row below.
        QCOMPARE(ui_->control("alarm_taste_wert")->count(), 256);
        QCOMPARE(ui_->control("warnsignal")->itemText(99), QStringLiteral("MP3 Datei 99"));
        // Eleven pre-signal durations; picking "10" stores 10. Volume entries are named by the
        // value they store, so entry 72 reads "72".
        QCOMPARE(ui_->control("dauer_vorsignal")->count(), 11);
        QCOMPARE(ui_->control("V_raeumungssignal")->itemText(72), QStringLiteral("72"));
        QCOMPARE(ui_->control<QLineEdit>("txt_bez")->maxLength(), 16);
    }

    // Rows give the type, the controls that must be shown and hidden, and captions or box texts
    // that must appear. The third key, both volumes and boxes 0 and 1 appear for KSXFW and FES
    // under different captions. The bus, pre-signal and standard keys appear only for KSXFW, and
    // the signal lists only for FES.
    void layoutFollowsTheType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("texts");
        const QStringList common = {"KSX_id", "GID", "KSX_Prio", "txt_bez", "LB_Version"};
        const QStringList standardKeys = {"tasten_typ_0", "tast_wert_0",      "tasten_typ_1",
                                          "tast_wert_1",  "alarm_taste_wert", "Button_KSXFW"};
        const QStringList key3 = {"tasten_typ_2", "tast_wert_2"};
        const QStringList signalLists = {"dauer_vorsignal",  "laut_pilot",   "laut_aux",
                                         "warnsignal",       "V_warnsignal", "raeumungssignal",
                                         "V_raeumungssignal"};
        const QStringList volumes = {"Laut_vor", "Laut_mikro"};
        const QStringList boxes = {"ksxfw_stoer_0", "ksxfw_stoer_1"};
        const QStringList hiddenBoxes = {"ksxfw_stoer_2", "ksxfw_stoer_7"};
        // Type 0 shows only the common controls.
        QTest::newRow("keine") << 0 << common
                               << QStringList{"KSX_BUS", "vor_signal"} + volumes + boxes + standardKeys +
                                      key3 + signalLists
                               << QStringList{"Typ :", "Priorität:"};
        QTest::newRow("KSXFW") << kKsxfw
                               << common + QStringList{"KSX_BUS", "vor_signal"} + volumes + boxes +
                                      standardKeys + key3
                               << signalLists + hiddenBoxes
                               << QStringList{"KSX-Bus:",
                                              "Auswahl Vorsignal :",
                                              "Lautstärke Vorsignal :",
                                              "Lautstärke Mikro :",
                                              "Funktionen",
                                              "Alarm aus aktivieren",
                                              "Summer",
                                              "Standardtasten",
                                              "Taste 1 :",
                                              "Taste 3 :"};
        // For a FES the third key's controls become the alarm area.
        QTest::newRow("FES") << kFes << common + volumes + boxes + key3 + signalLists
                             << QStringList{"KSX_BUS", "vor_signal"} + standardKeys + hiddenBoxes
                             << QStringList{"Dauer Vorsignal :",      "Lautstärke Vorsignal :",
                                            "Lautstärke Mikro :",     "Lautstärke Pilotton:",
                                            "Lautstärke NF:",         "Nr. Warnsignal :",
                                            "Volumen Warnsignal:",    "Nr. Rämungssignal:",
                                            "Volumen Rämungssignal:", "Funktionen",
                                            "Aktivierung FES",        "Aktivierung Bus 2",
                                            "Alarmierungsbereich"};
        // Code 7 has no list entry and hides the type groups as "keine" does; only "Typ :" is
        // required among the texts.
        QTest::newRow("code 7, no type")
            << 7 << common << volumes + boxes + key3 + signalLists << QStringList{"Typ :"};
    }

    void layoutFollowsTheType() {
        QFETCH(int, type);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, texts);
        setCleanStation(model_, 46, type);
        // Station 45 gets the other of the two types, so 46's layout is always entered from a
        // different one.
        setCleanStation(model_, 45, type == kFes ? kKsxfw : kFes);
        showStation(45); // coming from another layout
        showStation(46);
        for (const QString& name : visible)
            QVERIFY2(ui_->isShown(name), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!ui_->isShown(name), qPrintable(name));
        const QStringList seen = shownTexts();
        for (const QString& text : texts)
            QVERIFY2(seen.contains(text), qPrintable(text));
        // Each type has one heading the other must not show: a FES hides "Standardtasten", every
        // other type hides "Alarmierungsbereich".
        QVERIFY(!seen.contains(type == kFes ? "Standardtasten" : "Alarmierungsbereich"));
        // Clean rows hold only listed values, so showing them reports nothing.
        QVERIFY(prompts_->messages.isEmpty());
    }

    // Rows give the type, controls, entries picked, columns and the values takeOver stores. Zones
    // are stored minus one: "Bereich 256" stores 255 and "Bereich 12" stores 11. Groups store
    // their number, and "Generalruf" stores key type 5 with value 0.
    void pickedValuesAreStored_data() {
        addPickedValuesColumns();
        QTest::newRow("key 2 group 7")
            << kKsxfw << QStringList{"tasten_typ_1", "tast_wert_1"} << QStringList{"Gruppe", "Gruppe 7"}
            << QVector<int>{13, 14} << QVector<int>{2, 7};
        QTest::newRow("key 3 general call")
            << kKsxfw << QStringList{"tasten_typ_2"} << QStringList{"Generalruf"} << QVector<int>{15, 16}
            << QVector<int>{5, 0};
        QTest::newRow("key 1 zone 256")
            << kKsxfw << QStringList{"tasten_typ_0", "tast_wert_0"} << QStringList{"Bereich", "Bereich 256"}
            << QVector<int>{11, 12} << QVector<int>{1, 255};
        QTest::newRow("key 1 unused") << kKsxfw << QStringList{"tasten_typ_0"} << QStringList{"nicht belegt"}
                                      << QVector<int>{11, 12} << QVector<int>{0, 0};
        QTest::newRow("KSXFW settings")
            << kKsxfw
            << QStringList{"KSX_Prio", "alarm_taste_wert", "vor_signal", "KSX_BUS", "Laut_vor", "Laut_mikro"}
            << QStringList{"99", "Makro 255", "MP3 Datei 99", "2", "72", "0"}
            << QVector<int>{2, 3, 4, 5, 6, 7} << QVector<int>{99, 255, 99, 2, 72, 0};
        // A FES keeps its alarm area in columns 11 and 12, where a KSXFW keeps key 1.
        QTest::newRow("FES alarm area zone 12")
            << kFes << QStringList{"tasten_typ_2", "tast_wert_2"} << QStringList{"Bereich", "Bereich 12"}
            << QVector<int>{11, 12} << QVector<int>{1, 11};
        QTest::newRow("FES alarm area group 50")
            << kFes << QStringList{"tasten_typ_2", "tast_wert_2"} << QStringList{"Gruppe", "Gruppe 50"}
            << QVector<int>{11, 12} << QVector<int>{2, 50};
        QTest::newRow("FES settings")
            << kFes << QStringList{"dauer_vorsignal", "Laut_vor",     "Laut_mikro",
                                   "laut_pilot",      "laut_aux",     "warnsignal",
                                   "raeumungssignal", "V_warnsignal", "V_raeumungssignal"}
            << QStringList{"10", "72", "1", "72", "0", "MP3 Datei 5", "keine", "72", "1"}
            << QVector<int>{3, 4, 5, 6, 7, 9, 10, 15, 16} << QVector<int>{10, 72, 1, 72, 0, 5, 0, 72, 1};
    }

    void pickedValuesAreStored() { checkPickedValuesStored(47, setCleanStation); }

    // After key 2 is switched to "Bereich", its value list has no choice yet but is enabled.
    // takeOver stores type 1 in column 13 and 0 in column 14, which is zone 1 because zones are
    // stored minus one. The list then shows "Bereich 1".
    void aKeyWithoutValueGetsTheFirstOne() {
        setCleanStation(model_, 47, kKsxfw);
        showStation(47);
        ui_->pick("tasten_typ_1", "Bereich");
        QCOMPARE(ui_->control("tast_wert_1")->currentIndex(), -1);
        QVERIFY(ui_->control("tast_wert_1")->isEnabled());
        takeOver();
        QCOMPARE(model_.unit_daten(47, 13), 1);
        QCOMPARE(model_.unit_daten(47, 14), 0);
        QCOMPARE(ui_->control("tast_wert_1")->currentText(), QStringLiteral("Bereich 1"));
    }

    // Each box is one bit of the type's function column. KSXFW box 1 in column 9 stores 2, and FES
    // box 0 in column 8 stores 1.
    void checkedFunctionBoxesAreStoredAsBits_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("value");
        QTest::newRow("KSXFW buzzer") << kKsxfw << 1 << 9 << 2;
        QTest::newRow("FES activation") << kFes << 0 << 8 << 1;
    }

    void checkedFunctionBoxesAreStoredAsBits() {
        QFETCH(int, type);
        QFETCH(int, box);
        QFETCH(int, column);
        QFETCH(int, value);
        setCleanStation(model_, 45, type);
        model_.unit_daten(45, column) = 0x80; // a bit without a box
        showStation(45);
        ui_->control<QCheckBox>(QStringLiteral("ksxfw_stoer_%1").arg(box))->setChecked(true);
        takeOver();
        // Checking a box adds its bit and keeps the others: 0x80 | 2 gives 0x82 for the KSXFW row.
        QCOMPARE(model_.unit_daten(45, column), 0x80 | value);
    }

    // Rows give a station, its shown type text, row 46 and the expected reports. The reset row has
    // 1, 68 and 68 in columns 5 to 7 and 0 elsewhere, as resetOfStation45 leaves it. The code rows
    // change only the type code of kUnusedStation to 7 or 2.
    void unchangedTakeOverKeepsTheWholeModel_data() {
        QTest::addColumn<int>("station");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QVector<int>>("station46");
        QTest::addColumn<QStringList>("messages");
        QVector<int> reset(kColumns, 0);
        reset[5 - 1] = 1;
        reset[6 - 1] = 68;
        reset[7 - 1] = 68;
        QVector<int> code7 = kUnusedStation;
        code7[0] = 7;
        QVector<int> code2 = kUnusedStation;
        code2[0] = 2;
        QTest::newRow("KSXFW with keys of every type") << 44 << "KSXFW" << kUnusedStation << QStringList();
        QTest::newRow("FES") << 45 << "FES" << kUnusedStation << QStringList();
        QTest::newRow("keine with a KSXFW's columns") << 46 << "keine" << kUnusedStation << QStringList();
        // "Zurücksetzen" leaves priority 0, which no station can have.
        QTest::newRow("reset station") << 46 << "keine" << reset << QStringList{"KSXFW"};
        QTest::newRow("code 7") << 46 << "7 ?" << code7 << QStringList();
        QTest::newRow("code 2") << 46 << "2 ?" << code2 << QStringList();
    }

    void unchangedTakeOverKeepsTheWholeModel() {
        QFETCH(QVector<int>, station46);
        QFETCH(QStringList, messages);
        checkUnchangedTakeOver(demoWithStation46(station46), {44, 45, 46}, {}, messages);
    }

    // Rows give the station shown first, the station changed, an optional replacement row, the
    // type picked and the expected columns with values. The demo FES shows its volumes from
    // columns 4 and 5, its function bits from column 8 and its alarm area from 11 and 12. Picked
    // as KSXFW, those shown values land in columns 6, 7, 9, 15 and 16.
    void pickedTypeStoresTheRowsOwnValues_data() {
        addPickedTypeColumns();
        QTest::newRow("keine row made KSXFW, after a KSXFW")
            << 44 << 46 << kUnusedStation << "KSXFW" << QVector<int>{1} << QVector<int>{kKsxfw};
        // What both types share (volumes, function bits, the third key) shows the columns of the
        // type shown, and the other type stores what they show.
        QTest::newRow("FES row made KSXFW, after a KSXFW")
            << 44 << 45 << QVector<int>() << "KSXFW" << QVector<int>{1, 6, 7, 9, 15, 16}
            << QVector<int>{kKsxfw, 60, 58, 1, 1, 11};
        QTest::newRow("KSXFW row made FES, after a FES")
            << 45 << 44 << QVector<int>() << "FES" << QVector<int>{1, 4, 5, 8, 11, 12}
            << QVector<int>{kFes, 56, 60, 3, 5, 0};
        QTest::newRow("code 7 made FES, after a FES")
            << 45 << 44 << QVector<int>{7} << "FES" << QVector<int>{1, 4, 5, 8, 11, 12}
            << QVector<int>{kFes, 56, 60, 3, 5, 0};
    }

    // Every group of controls is filled from the station shown, also the groups its type hides.
    void pickedTypeStoresTheRowsOwnValues() { checkPickedTypeStoresTheRowsOwnValues(kColumns); }

    // Each row sets cells on a clean station 46 and gives the expected number of reports. Priority
    // 0 is reported for every type. Values no list has, such as alarm macro 300 or bus 3, go
    // unreported while their controls are hidden.
    void onlyShownControlsReportValuesTheyCannotShow_data() {
        addCellsColumns();
        QTest::addColumn<int>("messages");
        QTest::newRow("keine: priority 0") << 0 << QVector<int>{2, 0} << 1;
        QTest::newRow("KSXFW: priority 0") << kKsxfw << QVector<int>{2, 0} << 1;
        QTest::newRow("FES: priority 0") << kFes << QVector<int>{2, 0} << 1;
        QTest::newRow("keine: every other column")
            << 0 << QVector<int>{3, 300, 5, 3, 6, 80, 10, 150, 11, 9, 12, 4, 15, 64, 16, 66} << 0;
        QTest::newRow("KSXFW: FES settings") << kKsxfw << QVector<int>{3, 40, 10, 150} << 0;
        // Column 15 is a volume of the FES, and the type of the key it shares with a KSXFW.
        QTest::newRow("FES: KSXFW bus, keys 2 and 3") << kFes << QVector<int>{5, 3, 13, 9, 15, 64} << 0;
        // Column 5 is a shown FES control, the microphone volume, whose list has no entry 80.
        QTest::newRow("FES: its microphone volume") << kFes << QVector<int>{5, 80} << 1;
    }

    void onlyShownControlsReportValuesTheyCannotShow() { checkReportedSteps(46, setCleanStation, "KSXFW"); }

    void aStoredKeyValueZeroIsKept_data() {
        addCellsColumns();
        QTest::addColumn<QString>("key");
        QTest::newRow("KSXFW key 1 group 0") << kKsxfw << QVector<int>{11, 2, 12, 0} << "tast_wert_0";
        QTest::newRow("KSXFW key 3 group 0") << kKsxfw << QVector<int>{15, 2, 16, 0} << "tast_wert_2";
        QTest::newRow("FES alarm area group 0") << kFes << QVector<int>{11, 2, 12, 0} << "tast_wert_2";
    }

    // Group 0 shows as no choice; the unit would take a stored 1 for group 1.
    void aStoredKeyValueZeroIsKept() {
        QFETCH(QString, key);
        setCaseStation(46, setCleanStation);
        const QVector<int> before = row(model_, 46);
        showStation(46);
        QCOMPARE(ui_->control(key)->currentIndex(), -1);
        takeOver();
        QCOMPARE(row(model_, 46), before);
        QCOMPARE(ui_->control(key)->currentIndex(), -1);
        QVERIFY(prompts_->messages.isEmpty());
    }

    // Picking the key type or station type already shown must leave the row alone, even with group
    // 0. In aKeyWithoutValueGetsTheFirstOne a changed type does store the first value.
    void choosingTheShownEntryAgainChangesNothing_data() {
        addCellsColumns();
        QTest::addColumn<QString>("list");
        QTest::newRow("key type Gruppe again") << kKsxfw << QVector<int>{13, 2, 14, 7} << "tasten_typ_1";
        QTest::newRow("key type Gruppe again, group 0")
            << kKsxfw << QVector<int>{13, 2, 14, 0} << "tasten_typ_1";
        QTest::newRow("alarm area Bereich again") << kFes << QVector<int>{11, 1, 12, 11} << "tasten_typ_2";
        QTest::newRow("KSXFW again") << kKsxfw << QVector<int>{13, 2, 14, 7} << "GID";
    }

    void choosingTheShownEntryAgainChangesNothing() { checkShownEntryChosenAgain(46, setCleanStation); }

    // Key 2 types 3, 4 and 9 have no entry and show as "n ?". With value 0 the value list shows
    // "-" and nothing is reported. Type 3 with value 7 shows "7 ?" and type 9 with value 4 shows
    // "4", each with one report.
    void keyTypesWithoutEntry_data() {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("valueShown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("3") << 3 << 0 << "-" << QStringList();
        QTest::newRow("4") << 4 << 0 << "-" << QStringList();
        QTest::newRow("3 with a value") << 3 << 7 << "7 ?" << QStringList{"KSXFW"};
        QTest::newRow("9") << 9 << 4 << "4" << QStringList{"KSXFW"};
    }

    void keyTypesWithoutEntry() {
        QFETCH(int, keyType);
        QFETCH(int, value);
        QFETCH(QString, valueShown);
        QFETCH(QStringList, messages);
        setCleanStation(model_, 45, kKsxfw);
        model_.unit_daten(45, 13) = static_cast<std::int16_t>(keyType);
        model_.unit_daten(45, 14) = static_cast<std::int16_t>(value);
        const QVector<int> before = row(model_, 45);
        showStation(45);
        QCOMPARE(ui_->control("tasten_typ_1")->currentText(), QString::number(keyType) + " ?");
        QCOMPARE(ui_->control("tast_wert_1")->currentText(), valueShown);
        QCOMPARE(prompts_->messages, messages);
        takeOver();
        // takeOver writes both key columns back as they were.
        QCOMPARE(row(model_, 45), before);
    }

    // Alarm macro 300, bus 3, volume 80 and group 60 have no entries and are each reported once
    // when shown. Group type 2 in column 13 is valid, so five cells give four reports. Neither
    // showing nor takeOver rewrites them, and takeOver adds no report.
    void valuesNoListCanShowAreReportedAndKept() {
        setCleanStation(model_, 45, kKsxfw);
        const QVector<std::pair<int, int>> cells = {{3, 300}, {5, 3}, {6, 80}, {13, 2}, {14, 60}};
        for (const auto& [j, value] : cells)
            model_.unit_daten(45, j) = static_cast<std::int16_t>(value);
        const QVector<int> before = row(model_, 45);
        showStation(45);
        QCOMPARE(prompts_->messages, QStringList(4, "KSXFW"));
        QCOMPARE(ui_->control("alarm_taste_wert")->currentText(), QStringLiteral("300 ?"));
        QCOMPARE(ui_->control("KSX_BUS")->currentText(), QStringLiteral("3 ?"));
        QCOMPARE(ui_->control("Laut_vor")->currentText(), QStringLiteral("80 ?"));
        QCOMPARE(ui_->control("tast_wert_1")->currentText(), QStringLiteral("60 ?"));
        QCOMPARE(row(model_, 45), before);
        takeOver();
        QCOMPARE(row(model_, 45), before);
        QCOMPARE(prompts_->messages.size(), 4);
    }

    // Code 7 shows as "7 ?" without a report, while 12 is reported by its number.
    void typeCodesWithoutEntry_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("7") << 7 << QStringList();
        QTest::newRow("12, past every type: its number") << 12 << QStringList{"12"};
    }

    void typeCodesWithoutEntry() {
        QFETCH(int, code);
        QFETCH(QStringList, messages);
        setCleanStation(model_, 46, code);
        model_.unit_daten(46, 2) = 7;
        // before is taken while 45 is still a clean "keine" row, but only row 46 is compared.
        // allUnitRows is flat, with station s column j at index s * 313 + j, which is how mid here
        // and the loop in resetOfStation45 read it.
        const QVector<int> before = allUnitRows(model_);
        setCleanStation(model_, 45, kFes);
        showStation(45);
        showStation(46);
        QCOMPARE(ui_->control("GID")->currentText(), QString::number(code) + " ?");
        QCOMPARE(ui_->control("KSX_Prio")->currentText(), QStringLiteral("7"));
        QCOMPARE(prompts_->messages, messages);
        ui_->control<QLineEdit>("txt_bez")->setText("Reserve");
        takeOver();
        QCOMPARE(row(model_, 46), before.mid(46 * 313 + 1, kColumns));
        // Station 46 stores its label in slot 3. As the tests on 45 and 47 show, the slot is the
        // station number minus 43.
        QCOMPARE(model_.bez_ksxfw(3), QStringLiteral("Reserve"));
    }

    // The reset button writes the model at once. Row 45 becomes zeros except columns 5 to 7, and
    // it stays so when 44 is shown without takeOver. Its label and every other row stay as they
    // were.
    void resetOfStation45() {
        model_ = demoInstallation();
        open();
        const QVector<int> before = allUnitRows(model_);
        const QString label = model_.bez_ksxfw(2);
        showStation(45);
        ui_->click("bt_zuruecksetzen");
        QVector<int> expected(kColumns, 0);
        expected[5 - 1] = 1;
        expected[6 - 1] = 68;
        expected[7 - 1] = 68;
        QCOMPARE(row(model_, 45), expected);
        QCOMPARE(ui_->control("GID")->currentText(), QStringLiteral("keine"));
        QCOMPARE(model_.bez_ksxfw(2), label);
        showStation(44);
        QVector<int> after = allUnitRows(model_);
        // Copies row 45 back from before, so the comparison that follows covers every other cell.
        for (int j = 1; j <= kColumns; ++j)
            after[45 * 313 + j] = before[45 * 313 + j];
        QCOMPARE(after, before);
    }

    // A picked type changes only the layout, shown here by laut_pilot appearing for FES. Moving
    // between stations, picking again and cancelling leaves the model as loaded, and cancel hides
    // the editor.
    void pickedTypeChangesNothingUntilTakeOver() {
        model_ = demoInstallation();
        open();
        const QVector<int> before = allUnitRows(model_);
        ui_->pick("GID", "FES");
        QVERIFY(ui_->isShown("laut_pilot"));
        showStation(45);
        showStation(44);
        ui_->pick("GID", "keine");
        ui_->click("ksx_abbruch");
        QVERIFY(!editor_->isVisible());
        QCOMPARE(allUnitRows(model_), before);
    }

    void labelIsStoredForEveryType_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("keine") << 0;
        QTest::newRow("KSXFW") << kKsxfw;
        QTest::newRow("FES") << kFes;
    }

    void labelIsStoredForEveryType() {
        QFETCH(int, type);
        setCleanStation(model_, 47, type);
        showStation(47);
        // An empty model shows a default label with the slot number, "KSXFW Nr. 4" for station 47.
        QCOMPARE(ui_->control<QLineEdit>("txt_bez")->text(), QStringLiteral("KSXFW Nr. 4"));
        ui_->control<QLineEdit>("txt_bez")->setText("Tiefgarage");
        takeOver();
        // The label is stored for type 0 as well, and slot 3 keeps its default.
        QCOMPARE(model_.bez_ksxfw(4), QStringLiteral("Tiefgarage"));
        QCOMPARE(model_.bez_ksxfw(3), QStringLiteral("KSXFW Nr. 3"));
    }

    // 43 lies before the window's first station, 48 past its last, and "vier" is no number.
    void typedStationNumbersOutsideTheWindowAreRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("row before") << "43";
        QTest::newRow("call station") << "48";
        QTest::newRow("no number") << "vier";
    }

    void typedStationNumbersOutsideTheWindowAreRefused() { checkTypedStationNumberRefused(); }

    // Text typed into laut_pilot but not confirmed is not stored. takeOver reports it once and
    // column 6 keeps 40, while the picked aux volume 30 is stored in column 7.
    void typedVolumeThatIsNoEntry() {
        setCleanStation(model_, 45, kFes);
        model_.unit_daten(45, 6) = 40;
        showStation(45);
        ui_->control("laut_pilot")->lineEdit()->setText("80"); // typed, not yet confirmed
        ui_->pick("laut_aux", "30");
        takeOver();
        QCOMPARE(prompts_->messages, QStringList{"KSXFW"});
        QCOMPARE(model_.unit_daten(45, 6), 40);
        QCOMPARE(model_.unit_daten(45, 7), 30);

        // Confirming 80 with editingFinished reports it again and puts the stored 40 back into the
        // list's text.
        ui_->control("laut_pilot")->lineEdit()->setText("80");
        emit ui_->control("laut_pilot")->lineEdit()->editingFinished();
        QCOMPARE(prompts_->messages.size(), 2);
        QCOMPARE(ui_->control("laut_pilot")->currentText(), QStringLiteral("40"));
    }

    void versionLabelShowsColumn10() {
        setCleanStation(model_, 45, kFes);
        model_.unit_daten(45, 10) = 7;
        showStation(45);
        // Column 10 holds the last part of the version text, so 7 gives "1.3.7".
        QCOMPARE(ui_->control<QLabel>("LB_Version")->text(), QStringLiteral("Software: 1.3.7"));
    }

    void roundTripThroughTheImageChangesOnlyTheEditedBytes() {
        model_ = demoInstallation();
        open();
        SystemModel expected = model_;
        // expected is the demo model plus only the bytes the edits should change. address maps a
        // station and column to its byte in systemdaten, counted from blockStart.
        auto address = [&](int station, int j) { return model_.blockStart(station) + j - 1; };
        expected.systemdaten(address(44, 14)) = 9;  // key 2: group 9
        expected.systemdaten(address(45, 12)) = 19; // alarm area: zone 20
        const QByteArray label = "FES Tor 3";
        // The label slot gets the text bytes, then zeros up to kLabelSlotBytes.
        for (int i = 0; i < kLabelSlotBytes; ++i)
            expected.systemdaten(labelAddress(LabelKind::Ksxfw, 2, i + 1)) =
                i < label.size() ? static_cast<std::uint8_t>(label[i]) : 0;

        // The window opens on station 44, so its key 2 is set to group 9 first.
        ui_->pick("tast_wert_1", shownLabel(model_.bez_gruppe(9)));
        takeOver();
        showStation(45);
        ui_->pick("tast_wert_2", shownLabel(model_.bez_bereich(20)));
        ui_->control<QLineEdit>("txt_bez")->setText(QString::fromLatin1(label));
        takeOver();
        // After packing, which must return false, systemdaten is compared byte by byte from offset
        // 0. Any change besides the key, the alarm area and the label would show up in
        // differences.
        QVERIFY(!tabellen_packen(model_));
        QCOMPARE(differences(model_.systemdaten, expected.systemdaten, 0), QList<int>());
        QVERIFY(prompts_->messages.isEmpty());
    }
};

QTEST_MAIN(KsxfwEditorTest)
#include "ksxfw_editor_test.moc"

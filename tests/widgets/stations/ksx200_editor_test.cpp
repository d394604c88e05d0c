/*
 * Drives the KSX station window through StationWindowFixture and checks how stations 48..71 map to
 * their unit rows of 288 columns. Column 1 holds the type code (0 keine, 6 KSX200, 7 KSX10, 12
 * KSXU-NET, 13 KSXU-KSX), and each type shows its own set of lists and check boxes. A list shows a
 * value it has no entry for as "n ?"; where the control is shown this raises a "KSX200 - Daten
 * prüfen" prompt, while hidden controls keep their column silently. Edits reach the model only on
 * take-over, except the reset button, which writes the row at once. Labels are stored per station
 * under number station - 47.
 */
#include "app/main_window.h"
#include "core/model/labels.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "editors/stations/ksx_editor.h"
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
// Columns per unit row; rows are read and compared over all of them.
constexpr int kColumns = 288;
// Its label number is 60 - 47 = 13, hence the default "KSX Nr. 13".
constexpr int kFreeStation = 60; // no station in the demo installation either

// Index 0 of the result is column 1.
QVector<int> row(const SystemModel& model, int station) {
    return unitRow(model, station, kColumns);
}

// A station of the given type whose every shown value is one its list has an entry for; a KSXU-KSX
// holds what its type fixes in columns 8..36, as the demo's does.
void setCleanStation(SystemModel& model, int station, int type) {
    // Clears the whole row first so values set earlier on this station do not linger in columns
    // the new type hides.
    for (int j = 1; j <= kColumns; ++j)
        model.unit_daten(station, j) = 0;
    model.unit_daten(station, 1) = static_cast<std::int16_t>(type);
    // Priority, status bits, signal and bus get 1, a value their controls accept; priority 0, for
    // one, has no list entry.
    for (int j : {2, 3, 4, 11})
        model.unit_daten(station, j) = 1;
    // Copies demo station 51's columns 8..36, the values a KSXU-KSX take-over fixes (see
    // interfaceTakeOverFixesColumns8To36), so taking over a clean type 13 row leaves them as they
    // are.
    if (type == 13)
        for (int j = 8; j <= 36; ++j)
            model.unit_daten(station, j) = demoInstallation().unit_daten(51, j);
}

// The demo installation with, besides its stations of every type, an unused slot, a code without a
// type entry and a reset station. Each row holds values in the columns its type hides, some that no
// list there can show.
SystemModel everyKindOfStation() {
    SystemModel model = demoInstallation();
    model.unit_daten(52, 14) = 12; // LED time of a KSX200
    model.unit_daten(52, 20) = 6;  // key 4: display ...
    model.unit_daten(52, 30) = 9;  // ... without entry
    setUnitRow(model, 54, unitRow(model, 49, kColumns));
    model.unit_daten(54, 1) = 0;                         // "keine" with a KSX10's keys
    setUnitRow(model, 55, unitRow(model, 50, kColumns)); // a KSXU-NET's columns ...
    model.unit_daten(55, 1) = 9;                         // ... under a code without entry
    setUnitRow(model, 56, unitRow(model, 53, kColumns)); // a KSX10 after "Zurücksetzen"
    // Columns 1..13 take the values bt_zuruecksetzen writes and 14..32 are zeroed below, matching
    // the row in resetWritesTheStandardValues, while columns 33 on keep station 53's values.
    setUnitRow(model, 56, {2, 5, 255, 0, 0, 0, 0, 0, 0, 0, 2, 54, 54});
    for (int j = 14; j <= 32; ++j)
        model.unit_daten(56, j) = 0;
    return model;
}
} // namespace

// The fixture supplies model_, editor_, ui_ and prompts_ and the shared check helpers;
// prompts_->messages collects the prompt texts the tests compare.
class Ksx200EditorTest : public QObject, StationWindowFixture<KsxEditor> {
    Q_OBJECT

private slots:
    // Every station in the window starts as a clean keine row, so a test changes only the stations
    // it names.
    void init() {
        start(SystemModel());
        for (int station = 48; station <= 71; ++station)
            setCleanStation(model_, station, 0);
        open();
    }
    void cleanup() { finish(); }

    // Column 1 = 7 makes station 48 a KSX10, which the type part of the shown text confirms.
    void menuOpensTheWindowOnStation48() {
        MainWindow main(noSerialPort());
        main.model().unit_daten(48, 1) = 7;
        main.model().unit_daten(48, 2) = 3;
        QCOMPARE(shownFromMenu(main, "ksxdaten_bearbeiten"), QStringLiteral("KSX200:KSX:48:KSX10"));
    }

    void listsHoldTheirEntries() {
        // The station list runs 48..71, 24 entries.
        QCOMPARE(ui_->control("KSX_id")->count(), 24);
        QCOMPARE(ui_->control("KSX_id")->itemText(23), QStringLiteral("71"));
        const QStringList types = {"keine", "KSX200", "KSX10", "KSXU-NET", "KSXU-KSX"};
        for (int p = 0; p < types.size(); ++p)
            QCOMPARE(ui_->control("GID")->itemText(p), types[p]);
        QCOMPARE(ui_->control("vor_signal")->count(), 100);
        QCOMPARE(ui_->control("vor_signal")->itemText(99), QStringLiteral("MP3 Datei 99"));
        QCOMPARE(ui_->control("UMakroEingang_7")->count(), 256);
        QCOMPARE(ui_->control("tast_fkt_5")->itemText(255), QStringLiteral("Makro 255"));
        QCOMPARE(ui_->control("UEntprellkurz")->itemText(14), QStringLiteral("15"));
        QCOMPARE(ui_->control("Laut_mikro")->itemText(72), QStringLiteral("72"));
        QCOMPARE(ui_->control("funktion_10_8")->itemText(6), QStringLiteral("Anzeige"));
        // Key 10's function is fixed to "sprechen" and its list disabled.
        QCOMPARE(ui_->control("funktion_10_9")->currentText(), QStringLiteral("sprechen"));
        QVERIFY(!ui_->control("funktion_10_9")->isEnabled());
        QCOMPARE(ui_->control<QCheckBox>("ksx_stoer_3")->toolTip(),
                 QStringLiteral("Auswahl LED blinkt während Funktion aktiv"));
        // The label field takes 16 characters.
        QCOMPARE(ui_->control<QLineEdit>("txt_bez")->maxLength(), 16);
    }

    // Each row names a type code, the controls that must be shown, those that must be hidden and
    // captions that must appear; code 2 has no type entry and keeps only the common controls.
    void layoutFollowsTheType_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("captions");
        const QStringList common = {"KSX_id", "GID", "KSX_Prio", "txt_bez", "LB_Version"};
        const QStringList interfaceRows = {"URelaisTakt_0", "URelaisModus_7", "UFktRelais_3", "UUBWEA_0",
                                           "UMakroEingang_7"};
        const QStringList interfaceSettings = {"UPrioMax", "UPrioMin",     "UVolSig",
                                               "UVolInt",  "UEntprellein", "UEntprellkurz"};
        const QStringList macroKeys = {"tast_fkt_0", "tast_fkt_5", "Button_KSX200_0"};
        const QStringList functionKeys = {"funktion_10_0", "index_10_0", "funktion_10_9", "index_10_8"};
        const QStringList deskRows = {"KSX_BUS", "vor_signal", "Laut_vor", "Laut_mikro"};
        const QStringList deskCaptions = {"KSX-Bus:", "Auswahl Vorsignal :", "Lautstärke Vorsignal :",
                                          "Lautstärke Mikro :", "Störungsanzeige"};
        QTest::newRow("keine") << 0 << common + deskRows
                               << QStringList{"fkt_led", "ksx_stoer_0", "UStatus_0", "index_10_9"} +
                                      macroKeys + functionKeys + interfaceSettings
                               << deskCaptions;
        QTest::newRow("KSX200") << 6
                                << common + deskRows + macroKeys +
                                       QStringList{"ksx_stoer_0", "ksx_stoer_1", "ksx_stoer_2", "ksx_stoer_3"}
                                << QStringList{"ksx_stoer_4", "ksx_stoer_7", "fkt_led", "UStatus_0"} +
                                       functionKeys
                                << deskCaptions + QStringList{"Tasten/Funktionen"};
        QTest::newRow("KSX10") << 7
                               << common + deskRows + functionKeys +
                                      QStringList{"ksx_stoer_0", "ksx_stoer_1", "ksx_stoer_3", "fkt_led"}
                               << QStringList{"ksx_stoer_2", "index_10_9", "UStatus_0"} + macroKeys
                               << deskCaptions + QStringList{"LED Schaltzeiten aus:"};
        QTest::newRow("KSXU-NET") << 12
                                  << common + interfaceSettings + interfaceRows + QStringList{"UStatus_7"}
                                  << deskRows + macroKeys +
                                         QStringList{"ksx_stoer_0", "fkt_led", "funktion_10_0"}
                                  << QStringList{"Prio Max.:",
                                                 "Prio Min.:",
                                                 "Lautstärke Signal:",
                                                 "Lautstärke Intern:",
                                                 "Eingangsentprellung:",
                                                 "Eingangsempfindlichkeit:",
                                                 "Relais 8:",
                                                 "Eingang 1:",
                                                 "Status",
                                                 "getaktet",
                                                 "no/nc",
                                                 "Fkt. (Prio.)",
                                                 "UBW",
                                                 "Makro"};
        QTest::newRow("KSXU-KSX") << 13 << common + QStringList{"vor_signal",  "Laut_vor",    "Laut_mikro",
                                                                "ksx_stoer_0", "ksx_stoer_1", "UStatus_0",
                                                                "UStatus_7"}
                                  << interfaceRows + interfaceSettings +
                                         QStringList{"KSX_BUS", "ksx_stoer_2", "fkt_led", "tast_fkt_0",
                                                     "funktion_10_0"}
                                  << QStringList{"Auswahl Vorsignal :", "Lautstärke Signal:",
                                                 "Lautstärke Vorsignal:", "Störungsanzeige", "Status"};
        QTest::newRow("code 2, no type")
            << 2 << common
            << deskRows + interfaceSettings +
                   QStringList{"ksx_stoer_0", "fkt_led", "tast_fkt_0", "funktion_10_0", "UStatus_0"}
            << QStringList{"Typ :", "Priorität:"};
    }

    void layoutFollowsTheType() {
        QFETCH(int, type);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, captions);
        setCleanStation(model_, kFreeStation, type);
        // Station 49 gets the KSXU-NET layout, or the KSX10 one when KSXU-NET is tested, so that
        // showing it first forces a layout switch.
        setCleanStation(model_, 49, type == 12 ? 7 : 12);
        showStation(49); // coming from another layout
        showStation(kFreeStation);
        for (const QString& name : visible)
            QVERIFY2(ui_->isShown(name), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!ui_->isShown(name), qPrintable(name));
        const QStringList shownTexts = ui_->shownCaptions();
        for (const QString& caption : captions)
            QVERIFY2(shownTexts.contains(caption), qPrintable(caption));
        // Clean rows hold only listed values, so no prompt may appear.
        QVERIFY(prompts_->messages.isEmpty());
    }

    // The status boxes keep their names but take their captions from the interface type; the lists
    // index UStatus_0..7.
    void statusCaptionsFollowTheInterfaceType() {
        setCleanStation(model_, 50, 12);
        setCleanStation(model_, 51, 13);
        showStation(50);
        const QStringList net = {" -", " FES-Port", " KSX BUS-2", " -", " -", " -", " -", " -"};
        for (int k = 0; k < 8; ++k)
            QCOMPARE(ui_->control<QCheckBox>(QStringLiteral("UStatus_%1").arg(k))->text(), net[k]);
        showStation(51);
        const QStringList ksx = {" -",
                                 " -",
                                 " Aktivierung BUS-2",
                                 " Aktivierung USB",
                                 " Aktivierung Summer",
                                 " Aktivierung AUX",
                                 " Überwachung USB",
                                 " -"};
        for (int k = 0; k < 8; ++k)
            QCOMPARE(ui_->control<QCheckBox>(QStringLiteral("UStatus_%1").arg(k))->text(), ksx[k]);
    }

    // Key n of a KSX10 uses column 16+n for its function and 26+n for its value: key 1 uses 17 and
    // 27, and key 9 uses 25 and 35. Function codes run Bereich 1, Gruppe 2, Sammelruf 3, Funktion
    // 4, PGS 5, Anzeige 6. Zones are stored as their number minus one (zone 256 gives 255), while
    // groups and macros keep their number. KSX200 key k (tast_fkt_k) uses column 5+k.
    void pickedValuesAreStored_data() {
        addPickedValuesColumns();
        const QStringList key1 = {"funktion_10_0", "index_10_0"};
        QTest::newRow("zone 1") << 7 << key1 << QStringList{"Bereich", "Bereich 1"} << QVector<int>{17, 27}
                                << QVector<int>{1, 0};
        QTest::newRow("zone 256") << 7 << key1 << QStringList{"Bereich", "Bereich 256"}
                                  << QVector<int>{17, 27} << QVector<int>{1, 255};
        QTest::newRow("group 3") << 7 << key1 << QStringList{"Gruppe", "Gruppe 3"} << QVector<int>{17, 27}
                                 << QVector<int>{2, 3};
        QTest::newRow("PGS of group 3")
            << 7 << key1 << QStringList{"PGS", "Gruppe 3"} << QVector<int>{17, 27} << QVector<int>{5, 3};
        QTest::newRow("all-call") << 7 << QStringList{"funktion_10_0"} << QStringList{"Sammelruf"}
                                  << QVector<int>{17, 27} << QVector<int>{3, 0};
        QTest::newRow("display of holidays") << 7 << key1 << QStringList{"Anzeige", "Ferienschaltung"}
                                             << QVector<int>{17, 27} << QVector<int>{6, 2};
        QTest::newRow("macro 250 on key 9")
            << 7 << QStringList{"funktion_10_8", "index_10_8"} << QStringList{"Funktion", "Makro 250"}
            << QVector<int>{25, 35} << QVector<int>{4, 250};
        QTest::newRow("KSX200 key 3 macro 17") << 6 << QStringList{"tast_fkt_2"} << QStringList{"Makro 17"}
                                               << QVector<int>{7} << QVector<int>{17};
        QTest::newRow("KSX200 key 6 without macro")
            << 6 << QStringList{"tast_fkt_5"} << QStringList{"keine"} << QVector<int>{10} << QVector<int>{0};
        // Desk columns: 2 priority, 4 signal, 11 bus, 12 and 13 volumes, 14 LED time.
        QTest::newRow("desk settings")
            << 7 << QStringList{"KSX_Prio", "vor_signal", "KSX_BUS", "Laut_vor", "Laut_mikro", "fkt_led"}
            << QStringList{"99", "MP3 Datei 99", "2", "72", "0", "9"} << QVector<int>{2, 4, 11, 12, 13, 14}
            << QVector<int>{99, 99, 2, 72, 0, 9};
        // UMakroEingang_k uses column 22+k, so inputs 1 and 8 are columns 22 and 29.
        QTest::newRow("KSXU-NET input without macro, relay function 0")
            << 12 << QStringList{"UMakroEingang_0", "UFktRelais_7", "UMakroEingang_7"}
            << QStringList{"keine", "0", "Makro 255"} << QVector<int>{22, 18, 29} << QVector<int>{0, 0, 255};
        // UEntprellein "1" stores 0 and UEntprellkurz "15" stores 14: both store the list index,
        // not the text.
        QTest::newRow("KSXU-NET settings")
            << 12
            << QStringList{"UPrioMax", "UPrioMin", "UVolSig", "UVolInt", "UEntprellein", "UEntprellkurz"}
            << QStringList{"99", "1", "72", "0", "1", "15"} << QVector<int>{3, 4, 5, 6, 30, 31}
            << QVector<int>{99, 1, 72, 0, 0, 14};
        // A KSXU-KSX keeps signal and volumes in columns 4..6, not in the desk's 4, 12 and 13.
        QTest::newRow("KSXU-KSX settings")
            << 13 << QStringList{"vor_signal", "Laut_vor", "Laut_mikro"}
            << QStringList{"MP3 Datei 1", "72", "0"} << QVector<int>{4, 5, 6} << QVector<int>{1, 72, 0};
    }

    void pickedValuesAreStored() { checkPickedValuesStored(kFreeStation, setCleanStation); }

    // A box named _k sets bit k of its column. So boxes 0 and 3 give 1+8 = 9, UStatus_1 and _2
    // give 2+4 = 6, and URelaisTakt_7 gives 128.
    void checkedBoxesAreStoredAsBits_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("value");
        QTest::newRow("KSX10 LED and flashing") << 7 << QStringList{"ksx_stoer_0", "ksx_stoer_3"} << 3 << 9;
        QTest::newRow("KSX200 display") << 6 << QStringList{"ksx_stoer_2"} << 3 << 4;
        QTest::newRow("KSXU-NET status") << 12 << QStringList{"UStatus_1", "UStatus_2"} << 7 << 6;
        QTest::newRow("KSXU-NET relay 8 clocked") << 12 << QStringList{"URelaisTakt_7"} << 9 << 128;
        QTest::newRow("KSXU-NET relay 1 nc") << 12 << QStringList{"URelaisModus_0"} << 10 << 1;
        QTest::newRow("KSXU-NET input 4 supervised") << 12 << QStringList{"UUBWEA_3"} << 20 << 8;
        QTest::newRow("KSXU-KSX USB supervision") << 13 << QStringList{"UStatus_6"} << 7 << 64;
        QTest::newRow("KSXU-KSX buzzer") << 13 << QStringList{"ksx_stoer_1"} << 3 << 2;
    }

    void checkedBoxesAreStoredAsBits() {
        QFETCH(int, type);
        QFETCH(QStringList, boxes);
        QFETCH(int, column);
        QFETCH(int, value);
        setCleanStation(model_, kFreeStation, type);
        // The column is cleared first so the stored value is exactly the checked boxes' bits;
        // otherwise the clean row's 1 in column 3 would add bit 0.
        model_.unit_daten(kFreeStation, column) = 0;
        showStation(kFreeStation);
        for (const QString& box : boxes)
            ui_->control<QCheckBox>(box)->setChecked(true);
        takeOver();
        QCOMPARE(model_.unit_daten(kFreeStation, column), value);
    }

    // The type text is what the type list shows; codes without an entry appear as the number
    // followed by " ?".
    void unchangedTakeOverKeepsTheWholeModel_data() {
        QTest::addColumn<int>("station");
        QTest::addColumn<QString>("type");
        QTest::newRow("KSX200") << 48 << "KSX200";
        QTest::newRow("KSX10 with keys of every function") << 49 << "KSX10";
        QTest::newRow("KSXU-NET") << 50 << "KSXU-NET";
        QTest::newRow("KSXU-KSX") << 51 << "KSXU-KSX";
        QTest::newRow("KSX200 with a hidden key value without entry") << 52 << "KSX200";
        QTest::newRow("second KSX10") << 53 << "KSX10";
        QTest::newRow("keine with a KSX10's columns") << 54 << "keine";
        QTest::newRow("code 9 with a KSXU-NET's columns") << 55 << "9 ?";
        QTest::newRow("reset station, code 2") << 56 << "2 ?";
    }

    void unchangedTakeOverKeepsTheWholeModel() {
        QFETCH(int, station);
        // The lambda passed in requires the current unit to be this row's station.
        checkUnchangedTakeOver(everyKindOfStation(), {48, 49, 50, 51, 52, 53, 54, 55, 56},
                               [&] { QCOMPARE(model_.aktuelle_unit, station); });
    }

    // Each row shows one station, then another of the target type, picks a type and checks named
    // columns after take-over, so leftovers from the earlier station's controls would show up in
    // the expected values.
    void pickedTypeStoresTheRowsOwnValues_data() {
        addPickedTypeColumns();
        QTest::newRow("KSXU-NET row made KSX10, after a KSX10")
            << 53 << 49 << QVector<int>{12} << "KSX10" << QVector<int>{1, 27, 28, 29, 30, 31, 32, 33, 34, 35}
            << QVector<int>{7, 0, 1, 0, 1, 1, 1, 0, 1, 1};
        QTest::newRow("KSX10 row made KSXU-NET, after a KSXU-NET")
            << 50 << 53 << QVector<int>() << "KSXU-NET" << QVector<int>{1} << QVector<int>{12};
        // The volumes show columns 5 and 6 of a KSXU-KSX, and a KSX200 stores what they show.
        QTest::newRow("KSXU-KSX row made KSX200, after a KSX200")
            << 48 << 51 << QVector<int>() << "KSX200"
            << QVector<int>{1, 12, 13, 27, 28, 29, 30, 31, 32, 33, 34, 35}
            << QVector<int>{6, 60, 50, 0, 0, 0, 1, 1, 1, 1, 1, 1};
        QTest::newRow("code 9 made KSXU-NET, after a KSXU-NET")
            << 50 << 53 << QVector<int>{9} << "KSXU-NET" << QVector<int>{1} << QVector<int>{12};
        QTest::newRow("reset station made KSXU-NET, after a KSXU-NET")
            << 50 << 53 << QVector<int>{2} << "KSXU-NET" << QVector<int>{1} << QVector<int>{12};
    }

    // Every group of controls is filled from the station shown, also the groups its type hides; a
    // type change still starts every function key at its first value.
    void pickedTypeStoresTheRowsOwnValues() { checkPickedTypeStoresTheRowsOwnValues(kColumns); }

    // Each row writes (column, value) pairs into a clean station of the given type and expects
    // that many prompts. A value without an entry is reported only where its control is shown, so
    // a KSX10 reports the LED time 20 of column 14 but not the KSX200 key 300 of column 5.
    void onlyShownControlsReportValuesTheyCannotShow_data() {
        addCellsColumns();
        QTest::addColumn<int>("messages");
        // Column 33 is the value of key 7, whose function "keine" has the one entry "-".
        const QVector<int> hiddenDeskValues = {5, 300, 14, 20, 17, 9, 27, 7, 33, 200};
        const QVector<int> hiddenNetValues = {3, 120, 30, 20, 31, 40};
        QTest::newRow("keine: keys, LED time and KSXU-NET group")
            << 0 << hiddenDeskValues + hiddenNetValues << 0;
        QTest::newRow("keine: a shown volume") << 0 << QVector<int>{12, 80} << 1;
        QTest::newRow("reset station, code 2: every column but the priority")
            << 2 << QVector<int>{12, 80} + hiddenDeskValues + hiddenNetValues << 0;
        // Code 2 shows only the priority, and priority 0 has no entry, hence the one prompt.
        QTest::newRow("reset station, code 2: priority 0") << 2 << QVector<int>{2, 0} << 1;
        QTest::newRow("code 9") << 9 << QVector<int>{11, 3, 12, 80} + hiddenDeskValues << 0;
        QTest::newRow("KSX200: LED time and function keys") << 6 << QVector<int>{14, 20, 17, 9} << 0;
        QTest::newRow("KSX10: LED time shown, macro key hidden") << 7 << QVector<int>{14, 20, 5, 300} << 1;
        QTest::newRow("KSXU-NET: relay function shown, bus hidden") << 12 << QVector<int>{11, 150} << 1;
        QTest::newRow("KSXU-KSX: KSXU-NET priority hidden") << 13 << QVector<int>{3, 120} << 0;
        QTest::newRow("KSXU-KSX: its signal volume") << 13 << QVector<int>{5, 80} << 1;
    }

    void onlyShownControlsReportValuesTheyCannotShow() {
        checkReportedSteps(kFreeStation, setCleanStation, "KSX200 - Daten prüfen");
    }

    void choosingTheShownEntryAgainChangesNothing_data() {
        addCellsColumns();
        QTest::addColumn<QString>("list");
        // Cells (17, 1) and (27, 5) make key 1 Bereich with index 5, which is zone 6; cells (18,
        // 2) and (28, 3) make key 2 group 3.
        const QVector<int> keys = {17, 1, 27, 5, 18, 2, 28, 3}; // zone 6, group 3
        QTest::newRow("KSX10 again") << 7 << keys << "GID";
        QTest::newRow("KSX200 again") << 6 << keys << "GID";
        QTest::newRow("keine again") << 0 << keys << "GID";
        QTest::newRow("key function Gruppe again") << 7 << keys << "funktion_10_1";
    }

    void choosingTheShownEntryAgainChangesNothing() {
        checkShownEntryChosenAgain(kFreeStation, setCleanStation);
    }

    void priorityOfAStationWithoutTypeEntryIsStored_data() {
        QTest::addColumn<int>("code");
        QTest::newRow("2, a reset station") << 2;
        QTest::newRow("3") << 3;
        QTest::newRow("11") << 11;
    }

    // Without a type entry the priority stays enabled, and only column 2 may change: expected is
    // the row with 7 at index 1.
    void priorityOfAStationWithoutTypeEntryIsStored() {
        QFETCH(int, code);
        setCleanStation(model_, kFreeStation, code);
        QVector<int> expected = row(model_, kFreeStation);
        expected[2 - 1] = 7;
        showStation(kFreeStation);
        QVERIFY(ui_->control("KSX_Prio")->isEnabled());
        ui_->pick("KSX_Prio", "7");
        takeOver();
        QCOMPARE(row(model_, kFreeStation), expected);
        QVERIFY(prompts_->messages.isEmpty());
    }

    void anEmptySlotIsShownAsItsRowSays() {
        model_ = demoInstallation();
        open();
        const QVector<int> before = allUnitRows(model_);
        // Showing station 49 first fills every control, so the checks below catch any value that
        // 54's zeros fail to replace.
        showStation(49);
        showStation(54);
        QCOMPARE(ui_->control("GID")->currentText(), QStringLiteral("keine"));
        // Priority 0 has no entry; the other fields show the row's zeros, not station 49's values.
        QCOMPARE(prompts_->messages, QStringList{"KSX200 - Daten prüfen"});
        QCOMPARE(ui_->control("KSX_Prio")->currentIndex(), -1);
        QCOMPARE(ui_->control("vor_signal")->currentText(), QStringLiteral("keine"));
        QCOMPARE(ui_->control("Laut_vor")->currentText(), QStringLiteral("0"));
        takeOver();
        QCOMPARE(allUnitRows(model_), before);
    }

    // Seven of the values set are shown and have no entry: columns 2, 12, 17, 27, 28, 30 and 31.
    // Group 0 and the hidden column 5 add no prompt. Take-over must neither prompt again nor
    // rewrite them.
    void valuesNoListCanShowAreReportedAndKept() {
        setCleanStation(model_, kFreeStation, 7);
        const QVector<std::pair<int, int>> cells = {
            {2, 0},              // priority 0
            {5, 300},            // KSX200 key past the macros
            {12, 80},            // volume above 72
            {17, 9},  {27, 7},   // function type past "Anzeige"
            {18, 2},  {28, 60},  // group past 50
            {19, 2},  {29, 0},   // group 0: no entry, no message
            {20, 6},  {30, 5},   // display past "E1/E2 aktiv"
            {21, 4},  {31, 251}, // macro past 250
        };
        for (const auto& [j, value] : cells)
            model_.unit_daten(kFreeStation, j) = static_cast<std::int16_t>(value);
        const QVector<int> before = row(model_, kFreeStation);
        showStation(kFreeStation);
        // The KSX200 key of column 5 is hidden on a KSX10: it keeps its value without a message.
        QCOMPARE(prompts_->messages, QStringList(7, "KSX200 - Daten prüfen"));
        QCOMPARE(ui_->control("KSX_Prio")->currentIndex(), -1);
        QCOMPARE(ui_->control("tast_fkt_0")->currentText(), QStringLiteral("300 ?"));
        QCOMPARE(ui_->control("Laut_vor")->currentText(), QStringLiteral("80 ?"));
        QCOMPARE(ui_->control("funktion_10_0")->currentText(), QStringLiteral("9 ?"));
        QCOMPARE(ui_->control("index_10_0")->currentText(), QStringLiteral("7 ?"));
        QCOMPARE(ui_->control("index_10_1")->currentText(), QStringLiteral("60 ?"));
        QCOMPARE(ui_->control("index_10_2")->currentIndex(), -1);
        QCOMPARE(ui_->control("index_10_3")->currentText(), QStringLiteral("5 ?"));
        QCOMPARE(ui_->control("index_10_4")->currentText(), QStringLiteral("251 ?"));
        // The version label ends in column 40, which is zero on a clean row.
        QCOMPARE(ui_->control<QLabel>("LB_Version")->text(), QStringLiteral("Software: 1.3.0"));
        QCOMPARE(row(model_, kFreeStation), before);
        takeOver();
        QCOMPARE(row(model_, kFreeStation), before);
        QCOMPARE(prompts_->messages.size(), 7);
    }

    // Codes 2 and 9 show as "n ?" without a prompt, while 20 gives a prompt holding only its
    // number.
    void typeCodesWithoutEntry_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("messages");
        // The volume of column 12 is not shown, so it is kept without a message.
        QTest::newRow("2, a reset station") << 2 << QStringList();
        QTest::newRow("9") << 9 << QStringList();
        QTest::newRow("20, past every type: its number only") << 20 << QStringList{"20"};
    }

    void typeCodesWithoutEntry() {
        QFETCH(int, code);
        QFETCH(QStringList, messages);
        setCleanStation(model_, kFreeStation, code);
        model_.unit_daten(kFreeStation, 12) = 80;
        const QVector<int> before = row(model_, kFreeStation);
        // A KSX10 is picked on station 49 first, so its layout must give way to the code's, which
        // hides the bus and the function keys.
        showStation(49);
        ui_->pick("GID", "KSX10");
        showStation(kFreeStation);
        QCOMPARE(ui_->control("GID")->currentText(), QString::number(code) + " ?");
        QCOMPARE(prompts_->messages, messages);
        QVERIFY(!ui_->isShown("KSX_BUS"));
        QVERIFY(!ui_->isShown("funktion_10_0"));
        ui_->control<QLineEdit>("txt_bez")->setText("Reserve");
        takeOver();
        QCOMPARE(row(model_, kFreeStation), before);
        // The label number is station - 47, so station 60 gives 13.
        QCOMPARE(model_.bez_ksx(kFreeStation - 47), QStringLiteral("Reserve"));
    }

    void noTypeStoresNothing() {
        // -1 matches no type entry, so nothing is selected and take-over must write neither the
        // row nor the label, while the current unit still moves to the station.
        setCleanStation(model_, kFreeStation, -1);
        const QVector<int> before = allUnitRows(model_);
        showStation(kFreeStation);
        QCOMPARE(ui_->control("GID")->currentIndex(), -1);
        ui_->control<QLineEdit>("txt_bez")->setText("Reserve");
        takeOver();
        QCOMPARE(allUnitRows(model_), before);
        QCOMPARE(model_.bez_ksx(kFreeStation - 47), QStringLiteral("KSX Nr. 13"));
        QCOMPARE(model_.aktuelle_unit, kFreeStation);
    }

    void interfaceTakeOverFixesColumns8To36() {
        setCleanStation(model_, kFreeStation, 13);
        // Every column from 8 on is set to 200 so the check shows which columns take-over
        // rewrites.
        for (int j = 8; j <= kColumns; ++j)
            model_.unit_daten(kFreeStation, j) = 200;
        showStation(kFreeStation);
        takeOver();
        // Expected columns 8..36: three 0s, then 1..8 in columns 11..18, 3 and 0 in 19 and 20,
        // eight 2s in 21..28, and 1..8 in 29..36. mid(7, 29) starts at index 7, which is column 8.
        QVector<int> expected = {0, 0, 0};
        for (int n = 1; n <= 8; ++n)
            expected << n;
        expected << 3 << 0;
        for (int n = 1; n <= 8; ++n)
            expected << 2;
        for (int n = 1; n <= 8; ++n)
            expected << n;
        QCOMPARE(row(model_, kFreeStation).mid(7, 29), expected);
        QCOMPARE(row(model_, kFreeStation).mid(36), QVector<int>(kColumns - 36, 200));
    }

    void labelIsStoredForEveryType_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("keine") << 0;
        QTest::newRow("KSX200") << 6;
        QTest::newRow("KSX10") << 7;
        QTest::newRow("KSXU-NET") << 12;
        QTest::newRow("KSXU-KSX") << 13;
    }

    // Station 71 is label 24 (71 - 47), and label 23 is checked to keep its default.
    void labelIsStoredForEveryType() {
        QFETCH(int, type);
        setCleanStation(model_, 71, type);
        showStation(71);
        QCOMPARE(ui_->control<QLineEdit>("txt_bez")->text(), QStringLiteral("KSX Nr. 24"));
        ui_->control<QLineEdit>("txt_bez")->setText("Dachgeschoss");
        takeOver();
        QCOMPARE(model_.bez_ksx(24), QStringLiteral("Dachgeschoss"));
        QCOMPARE(model_.bez_ksx(23), QStringLiteral("KSX Nr. 23"));
    }

    void resetWritesTheStandardValues() {
        setCleanStation(model_, 50, 12);
        // Columns up to 32 get 9 and the rest 1, so the check shows what the reset reaches: it
        // rewrites columns 1..32 and leaves 33 on.
        for (int j = 2; j <= kColumns; ++j)
            model_.unit_daten(50, j) = j <= 32 ? 9 : 1;
        showStation(50);
        // Reset writes the row at once, without a take-over: columns 1..13 get the listed values
        // and 14..32 get zero.
        ui_->click("bt_zuruecksetzen");
        QVector<int> expected = {2, 5, 255, 0, 0, 0, 0, 0, 0, 0, 2, 54, 54};
        expected += QVector<int>(19, 0);
        QCOMPARE(row(model_, 50).mid(0, 32), expected);
        QCOMPARE(row(model_, 50).mid(32), QVector<int>(kColumns - 32, 1));
        QCOMPARE(model_.bez_ksx(3), QStringLiteral("KSX Nr. 3"));
        QCOMPARE(ui_->control("GID")->currentText(), QStringLiteral("2 ?"));
        // Priority 5 is column 2 of the reset row, and label 3 of station 50 returns to its
        // default.
        QCOMPARE(ui_->control("KSX_Prio")->currentText(), QStringLiteral("5"));

        // Picking a type shows the reset values, not those of the station before.
        ui_->pick("GID", "KSX200");
        // Bus 2 and signal volume 54 are columns 11 and 12 of the reset row. Key 1 in column 5 is
        // 0, "keine", and column 3 holds 255, so box 3 is checked.
        QCOMPARE(ui_->control("KSX_BUS")->currentText(), QStringLiteral("2"));
        QCOMPARE(ui_->control("Laut_vor")->currentText(), QStringLiteral("54"));
        QCOMPARE(ui_->control("tast_fkt_0")->currentText(), QStringLiteral("keine"));
        QVERIFY(ui_->control<QCheckBox>("ksx_stoer_3")->isChecked());
        takeOver();
        QCOMPARE(model_.unit_daten(50, 1), 6);
        // Columns 2..14 keep the reset values; only column 1 takes the picked type 6.
        QCOMPARE(row(model_, 50).mid(1, 13), expected.mid(1, 13));
        QVERIFY(prompts_->messages.isEmpty());
    }

    // Picking a type only changes the layout: the rows stay as they were, and cancel then closes
    // without storing.
    void pickedTypeChangesNothingUntilTakeOver() {
        model_ = demoInstallation();
        open();
        const QVector<int> before = allUnitRows(model_);
        ui_->pick("GID", "KSX10");
        QVERIFY(ui_->isShown("funktion_10_0"));
        QCOMPARE(allUnitRows(model_), before);
        ui_->click("ksx_abbruch");
        QVERIFY(!editor_->isVisible());
        QCOMPARE(allUnitRows(model_), before);
    }

    void stationTypeChangeStartsEveryFunctionKeyAtItsFirstValue() {
        model_ = demoInstallation();
        open();
        showStation(49); // key 2 is group 3
        ui_->pick("GID", "KSX200");
        // Going through KSX200 and back to KSX10 resets key 2 to Gruppe with its first value,
        // group 1, which take-over stores as 1 in column 28 in place of 3.
        ui_->pick("GID", "KSX10");
        QCOMPARE(ui_->control("funktion_10_1")->currentText(), QStringLiteral("Gruppe"));
        QCOMPARE(ui_->control("index_10_1")->currentIndex(), 0);
        takeOver();
        QCOMPARE(model_.unit_daten(49, 28), 1);
    }

    void valueListFollowsTheKeyFunction() {
        // Key 4 uses columns 20 and 30: function 2, Gruppe, with value 7.
        setCleanStation(model_, kFreeStation, 7);
        model_.unit_daten(kFreeStation, 20) = 2;
        model_.unit_daten(kFreeStation, 30) = 7;
        showStation(kFreeStation);
        CodeList* values = ui_->control("index_10_3");
        QCOMPARE(values->currentText(), QStringLiteral("Gruppe 7"));
        // Switching the function swaps the value list and starts it at its first entry.
        ui_->pick("funktion_10_3", "Funktion");
        QCOMPARE(values->count(), 250);
        QCOMPARE(values->currentText(), QStringLiteral("Makro 1"));
        QVERIFY(values->isEnabled());
        ui_->pick("funktion_10_3", "Sammelruf");
        QCOMPARE(values->count(), 1);
        QCOMPARE(values->currentText(), QStringLiteral("-"));
        QVERIFY(!values->isEnabled());
        ui_->pick("funktion_10_3", "Bereich");
        QCOMPARE(values->count(), 256);
        QCOMPARE(values->itemText(255), QStringLiteral("Bereich 256"));
        ui_->pick("funktion_10_3", "keine");
        QCOMPARE(values->currentText(), QStringLiteral("-"));
        QVERIFY(!values->isEnabled());
        takeOver();
        // Function keine stores 0, and its "-" value stores 1.
        QCOMPARE(model_.unit_daten(kFreeStation, 20), 0);
        QCOMPARE(model_.unit_daten(kFreeStation, 30), 1);
    }

    void typedStationNumbersOutsideTheWindowAreRefused_data() {
        QTest::addColumn<QString>("typed");
        // 47 lies below the first station, 48, and 72 past the last, 71.
        QTest::newRow("fire-brigade station") << "47";
        QTest::newRow("past the last station") << "72";
        QTest::newRow("no number") << "fünfzig";
    }

    void typedStationNumbersOutsideTheWindowAreRefused() { checkTypedStationNumberRefused(); }

    void typedStationNumberShowsThatStation() {
        setCleanStation(model_, 66, 7);
        // editingFinished is emitted by hand to confirm the typed number.
        ui_->control("KSX_id")->lineEdit()->setText("66");
        emit ui_->control("KSX_id")->lineEdit()->editingFinished();
        QCOMPARE(model_.aktuelle_unit, 66);
        QCOMPARE(ui_->control("GID")->currentText(), QStringLiteral("KSX10"));
    }

    // Key 1 is Bereich with value 4, which is zone 5; the value field then gets typed text that
    // names no list entry.
    void takeOverReportsAKeyTextNamingNoEntry() {
        setCleanStation(model_, kFreeStation, 7);
        model_.unit_daten(kFreeStation, 17) = 1;
        model_.unit_daten(kFreeStation, 27) = 4;
        showStation(kFreeStation);
        ui_->control("index_10_0")->lineEdit()->setText("Nirgendwo"); // typed, not yet confirmed
        ui_->pick("Laut_mikro", "30");
        // Take-over prompts once and keeps column 27 at 4, yet still stores the picked microphone
        // volume 30 in column 13.
        takeOver();
        QCOMPARE(prompts_->messages, QStringList{"Daten übernehmen KSX"});
        QCOMPARE(model_.unit_daten(kFreeStation, 27), 4);
        QCOMPARE(model_.unit_daten(kFreeStation, 13), 30);
    }

    void versionLabelShowsColumn40() {
        setCleanStation(model_, kFreeStation, 6);
        model_.unit_daten(kFreeStation, 40) = 5;
        // Column 40 = 5 appears as the last part of "1.3.5", and take-over leaves it as it is.
        showStation(kFreeStation);
        QCOMPARE(ui_->control<QLabel>("LB_Version")->text(), QStringLiteral("Software: 1.3.5"));
        takeOver();
        QCOMPARE(model_.unit_daten(kFreeStation, 40), 5);
    }

    // The expected image is built by writing bytes into systemdaten directly: a station's column j
    // sits at blockStart(station) + j - 1, and station 48's KSX label slot 1 holds the text padded
    // with zeros to kLabelSlotBytes. The same edits then go through the window, the tables are
    // packed, and the two images must match byte for byte.
    void roundTripThroughTheImageChangesOnlyTheEditedBytes() {
        model_ = demoInstallation();
        open();
        SystemModel expected = model_;
        auto address = [&](int station, int j) { return model_.blockStart(station) + j - 1; };
        expected.systemdaten(address(48, 7)) = 17; // key 3: macro 17
        expected.systemdaten(address(49, 18)) = 5; // key 2: PGS ...
        expected.systemdaten(address(49, 28)) = 9; // ... of group 9
        const QByteArray label = "Tor Nord";
        for (int i = 0; i < kLabelSlotBytes; ++i)
            expected.systemdaten(labelAddress(LabelKind::Ksx, 1, i + 1)) =
                i < label.size() ? static_cast<std::uint8_t>(label[i]) : 0;

        // Entries are picked by the text the list shows for the model's own macro and group names.
        ui_->pick("tast_fkt_2", shownLabel(model_.bez_makro(17)));
        ui_->control<QLineEdit>("txt_bez")->setText(QString::fromLatin1(label));
        takeOver();
        showStation(49);
        ui_->pick("funktion_10_1", "PGS");
        ui_->pick("index_10_1", shownLabel(model_.bez_gruppe(9)));
        takeOver();
        QVERIFY(!tabellen_packen(model_));
        // The list of differences must come out empty, so only the edited bytes and the label
        // changed.
        QCOMPARE(differences(model_.systemdaten, expected.systemdaten, 0), QList<int>());
        QVERIFY(prompts_->messages.isEmpty());
    }
};

QTEST_MAIN(Ksx200EditorTest)
#include "ksx200_editor_test.moc"

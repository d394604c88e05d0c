/*
 * Tests the AMP unit editor, which shows and writes one unit's 64 fields at a time. Unit numbers
 * 1..32 are accepted in its "unitid" list. Before each test every unit holds the row
 * "Zurücksetzen" leaves, and the window opens on unit 1. A test then sets fields through
 * unit_daten, shows a unit, changes controls and takes over. Results are compared as whole unit
 * rows, labels, warning colours and prompts, and in two cases as the packed image.
 * randomShowableUnit builds rows that every control can show, so an unchanged take-over must write
 * them back as they were.
 */
#include "app/main_window.h"
#include "core/demo/demo_installation.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "editors/units/amp_editor.h"
#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/model_parts.h"
#include "support/recording_prompts.h"
#include "support/unit_rows.h"
#include "support/window_fixture.h"
#include "ui/code_list.h"
#include "ui/warning_colour.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

namespace {
// unitRow reads fields 1..64, so the vectors here hold field j at index j - 1.
constexpr int kFields = 64;

// What "Zurücksetzen" leaves in a unit, fields 1..53.
const QVector<int> kResetRow = {0,   0,   0,   0,   0, 0, 0,  0, 0, 16, 16, 16, 4, 0, 0, 0,   0,  0,
                                255, 255, 255, 255, 1, 0, 40, 7, 8, 1,  0,  40, 7, 8, 0, 0,   0,  0,
                                0,   0,   0,   0,   0, 0, 0,  0, 0, 0,  0,  0,  0, 0, 0, 255, 255};

QVector<int> row(const SystemModel& model, int unit) {
    return unitRow(model, unit, kFields);
}

// A unit whose every field holds a value its control can show (fields 17 and 18, which the window
// always writes as 0, excepted).
QVector<int> randomShowableUnit(QRandomGenerator& random) {
    // bounded excludes its upper end, so last + 1 makes the range inclusive: any(0, 2) yields 0, 1
    // or 2.
    auto any = [&](int first, int last) { return static_cast<int>(random.bounded(first, last + 1)); };
    QVector<int> cells(kFields);
    auto set = [&](int j, int value) { cells[j - 1] = value; };
    set(1, any(0, 2));
    // Loudspeaker groups A take 1..64 (0 is none) and groups B take 129..192; 65..128 are left out
    // because no list entry shows them. For example, 130 is group B 2, zones 5..8.
    for (int j = 2; j <= 5; ++j)
        set(j, any(0, 1) ? any(0, 64) : any(129, 192));
    set(6, any(0, 64));
    set(7, any(0, 64));
    set(8, 16 * any(0, 4) + any(0, 15));
    set(9, 16 * any(0, 4) + any(0, 15));
    // Fields 8 and 9 above hold a standby number (0..4) times 16 plus a priority (0..15): 53 = 3 *
    // 16 + 5 shows standby 3, priority 5. Fields 10..12 take 1..22.
    for (int j = 10; j <= 12; ++j)
        set(j, any(1, 22));
    set(13, any(1, 6));
    // Fields whose controls show every byte value.
    for (int j : {14, 15, 16, 19, 20, 21, 22, 33, 34, 52, 53})
        set(j, any(0, 255));
    // Two blocks of five fields, 23..27 and 28..32, one for each EV, with the same ranges in each.
    for (int first : {23, 28}) {
        set(first, any(1, 4));
        set(first + 1, any(0, 1));
        set(first + 2, any(1, 40));
        set(first + 3, any(0, 15));
        set(first + 4, any(0, 15));
    }
    // Fields 35..42 are the zone relays, where any byte is shown as 1..256. Fields 43..50 are
    // relay priorities 0..98.
    for (int k = 0; k < 8; ++k) {
        set(35 + k, any(0, 255));
        set(43 + k, any(0, 98));
    }
    set(51, any(0, 32));
    set(54, any(0, 15));
    set(55, any(0, 15));
    // The vector starts zeroed, so fields 17 and 18, never set, stay 0 as the window writes them.
    for (int j = 56; j <= kFields; ++j)
        set(j, any(0, 255));
    return cells;
}
} // namespace

class AmpEditorTest : public QObject, WindowFixture<AmpEditor> {
    Q_OBJECT

    void open() {
        // The window always opens on unit 1, whatever the model held before.
        model_.aktuelle_unit = 1;
        WindowFixture::open();
    }
    // Unit n is entry n - 1 of the list.
    void showUnit(int unit) { ui_->control("unitid")->choose(unit - 1); }
    void takeOver() { ui_->click("Daten_uebernehmen"); }
    static bool red(const QWidget* w) { return showsWarningColour(*w); }
    // A cleared warning must also leave no style sheet behind, not just drop the flag.
    static bool ordinary(const QWidget* w) { return !showsWarningColour(*w) && w->styleSheet().isEmpty(); }

private slots:
    void init() {
        start(SystemModel());
        // A known row in every unit gives each comparison a fixed starting point and keeps all
        // fields showable.
        for (int unit = 1; unit <= 32; ++unit)
            setUnitRow(model_, unit, kResetRow);
        open();
    }
    void cleanup() { finish(); }

    void systemMenuOpensTheWindowOnUnit1() {
        MainWindow main(noSerialPort());
        // The menu resets the current unit to 1 even when 9 was current.
        main.model().aktuelle_unit = 9;
        QString seen;
        openFromMenu(main, "ampdaten_bearbeiten", [&](QWidget& modal) {
            seen = modal.objectName() + ":" + modal.findChild<CodeList*>("unitid")->currentText();
            modal.close();
        });
        QCOMPARE(seen, QStringLiteral("AMP:1"));
        QCOMPARE(main.model().aktuelle_unit, 1);
    }

    void listsHoldTheirEntries() {
        CodeList* lsid = ui_->control("LSID_2");
        // The entries are "-", then 64 A groups, then 64 B groups, each covering four zones: 1 +
        // 64 + 64 = 129.
        QCOMPARE(lsid->count(), 129);
        QCOMPARE(lsid->itemText(0), QStringLiteral("-"));
        QCOMPARE(lsid->itemText(1), QStringLiteral("A 1 - 4"));
        QCOMPARE(lsid->itemText(128), QStringLiteral("B 253 - 256"));
        CodeList* card = ui_->control("Ein_ID");
        // "keine" plus 32 input cards of eight inputs each.
        QCOMPARE(card->count(), 33);
        QCOMPARE(card->itemText(1), QStringLiteral("1 Eingang 1 - 8"));
        QCOMPARE(card->itemText(32), QStringLiteral("32 Eingang 249 - 256"));
        QCOMPARE(ui_->control("routing_4")->itemText(0), QStringLiteral("EV2"));
        QCOMPARE(ui_->control("routing_8")->itemText(0), QStringLiteral("EV1"));
        QCOMPARE(ui_->control("linierel_7")->itemText(255), QStringLiteral("256"));
        // Priorities 0..98.
        QCOMPARE(ui_->control("priorel_0")->count(), 99);
        QCOMPARE(ui_->control("HAV_NR_1")->itemText(0), QStringLiteral("kein"));
        QCOMPARE(ui_->control("datentprellung")->count(), 6);
        QCOMPARE(editor_->windowTitle(), QStringLiteral("AMP Unit"));
    }

    void fieldIsShownAndTakenOver_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<QStringList>("texts");
        // 129 is the first B group.
        QTest::newRow("LS ID B 1 - 4") << 2 << 129 << QStringList{"LSID_0"} << QStringList{"B 1 - 4"};
        QTest::newRow("LS ID A 253 - 256") << 5 << 64 << QStringList{"LSID_3"} << QStringList{"A 253 - 256"};
        QTest::newRow("LS ID B 253 - 256") << 4 << 192 << QStringList{"LSID_2"} << QStringList{"B 253 - 256"};
        QTest::newRow("LS ID none") << 3 << 0 << QStringList{"LSID_1"} << QStringList{"-"};
        QTest::newRow("standby 3, priority 5")
            << 8 << 53 << QStringList{"HAV_NR_0", "HAV_PRIO_0"} << QStringList{"3", "5"};
        QTest::newRow("no standby, priority 15")
            << 9 << 15 << QStringList{"HAV_NR_1", "HAV_PRIO_1"} << QStringList{"kein", "15"};
        QTest::newRow("zone relay 1") << 35 << 0 << QStringList{"linierel_0"} << QStringList{"1"};
        QTest::newRow("zone relay 256") << 42 << 255 << QStringList{"linierel_7"} << QStringList{"256"};
        QTest::newRow("routing line 5 by EV 1") << 33 << 16 << QStringList{"routing_4"} << QStringList{"EV1"};
        QTest::newRow("routing line 1 by EV 1") << 33 << 0 << QStringList{"routing_0"} << QStringList{"EV1"};
        QTest::newRow("routing line 16 by EV 1")
            << 34 << 128 << QStringList{"routing_15"} << QStringList{"EV1"};
        // Bit 7 of field 16 is the relay type of the top row.
        QTest::newRow("relay type of the top row")
            << 16 << 128 << QStringList{"Typrel_7"} << QStringList{"Öffner"};
        QTest::newRow("debounce 6") << 13 << 6 << QStringList{"datentprellung"} << QStringList{"6"};
        QTest::newRow("pilot measurement 22") << 12 << 22 << QStringList{"Pilot_mess"} << QStringList{"22"};
        QTest::newRow("amplifier number 64") << 7 << 64 << QStringList{"EV_NR_1"} << QStringList{"64"};
        QTest::newRow("EV 2 gain") << 29 << 1 << QStringList{"EV2_1"} << QStringList{"1"};
        QTest::newRow("relay priority 98") << 50 << 98 << QStringList{"priorel_7"} << QStringList{"98"};
        QTest::newRow("music zone 15") << 55 << 15 << QStringList{"MUZone_1"} << QStringList{"15"};
        QTest::newRow("relay unit") << 1 << 2 << QStringList{"GID"} << QStringList{"Relais Unit"};
    }

    void fieldIsShownAndTakenOver() {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(QStringList, lists);
        QFETCH(QStringList, texts);
        model_.unit_daten(3, field) = static_cast<std::int16_t>(value);
        showUnit(3);
        for (int i = 0; i < lists.size(); ++i)
            QCOMPARE(ui_->control(lists[i])->currentText(), texts[i]);

        // The unit is reset before picking, so the stored value can only come from the picked
        // entries.
        setUnitRow(model_, 3, kResetRow);
        model_.unit_daten(3, 13) = 1; // so that the debounce entry is a change too
        showUnit(3);
        for (int i = 0; i < lists.size(); ++i)
            ui_->pick(lists[i], texts[i]);
        takeOver();
        // Field 13's starting value of 1 makes even the debounce row a real change.
        QCOMPARE(model_.unit_daten(3, field), value);
        QVERIFY(prompts_->messages.isEmpty());
    }

    void relayTypeRowsRunUpsideDown() {
        // Relay types run bottom up: Typrel_7 sits level with the first zone relay and Typrel_0
        // with the last.
        const int top = ui_->control("linierel_0")->geometry().center().y();
        const int bottom = ui_->control("linierel_7")->geometry().center().y();
        QCOMPARE(ui_->control("Typrel_7")->geometry().center().y(), top);
        QCOMPARE(ui_->control("Typrel_0")->geometry().center().y(), bottom);
        QCOMPARE(ui_->control<QCheckBox>("impa_0")->geometry().center().y(), top);
    }

    void unchangedTakeOverWritesEveryFieldBack() {
        // A fixed seed makes the random rows the same on every run.
        QRandomGenerator random(2024);
        for (int unit : {2, 9, 17, 32}) {
            const QVector<int> cells = randomShowableUnit(random);
            setUnitRow(model_, unit, cells);
        }
        // Each unit is shown and taken over unchanged, and its full row must come back, fields 17
        // and 18 included.
        for (int unit : {2, 9, 17, 32}) {
            const QVector<int> before = row(model_, unit);
            showUnit(unit);
            takeOver();
            QCOMPARE(row(model_, unit), before);
        }
    }

    void valuesNoListCanShowAreKept() {
        QVector<int> cells = row(model_, 5);
        auto set = [&](int j, int value) { cells[j - 1] = value; };
        set(1, 3);   // a power-unit type
        set(2, 100); // between the A and the B groups
        set(3, 250); // past the B groups
        set(6, 70);  // amplifier number above 64
        set(8, 16 * 7 + 3);
        set(10, 30);  // pilot level above 22
        set(13, 9);   // debounce 7..15
        set(28, 5);   // source above 4
        set(43, 120); // relay priority above 98
        set(51, 40);  // input card above 32
        set(54, 20);  // music zone above 15
        setUnitRow(model_, 5, cells);
        showUnit(5);
        // Of all the out-of-range fields, only the unit type raises a message, with the text "3".
        // The others only show " ?".
        QCOMPARE(prompts_->messages, QStringList{"3"});
        QCOMPARE(ui_->control("GID")->currentText(), QStringLiteral("3 ?"));
        // 100 lies between the A groups (up to 64) and the B groups (from 129).
        QCOMPARE(ui_->control("LSID_0")->currentText(), QStringLiteral("100 ?"));
        QCOMPARE(ui_->control("datentprellung")->currentText(), QStringLiteral("9 ?"));
        // 16 * 7 + 3 is standby 7, beyond the list's 0..4, with priority 3.
        QCOMPARE(ui_->control("HAV_NR_0")->currentText(), QStringLiteral("7 ?"));
        // With no group and no card known, no zone or input label is shown.
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_bereich_0")->text(), QString());
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_eingang_0")->text(), QString());
        QCOMPARE(row(model_, 5), cells); // showing changed nothing
        takeOver();
        QCOMPARE(row(model_, 5), cells);
        QCOMPARE(prompts_->messages, QStringList{"3"});
    }

    void showingRepairsTheNamedFieldsOfAmplifierAndRelayUnitsOnly_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("amplifier unit") << 1;
        QTest::newRow("relay unit") << 2;
        QTest::newRow("a power unit's type: only looked at") << 3;
    }

    // Showing an amplifier or relay unit writes to the model: zeros in fields 10, 11, 12, 23, 25,
    // 28 and 30 become 1, debounce 200 becomes 4, and field 18 becomes 0. A unit of type 3 is only
    // shown.
    void showingRepairsTheNamedFieldsOfAmplifierAndRelayUnitsOnly() {
        QFETCH(int, type);
        QVector<int> cells = row(model_, 6);
        cells[1 - 1] = type;
        for (int j : {10, 11, 12, 23, 25, 28, 30})
            cells[j - 1] = 0;
        cells[13 - 1] = 200;
        cells[18 - 1] = 7;
        setUnitRow(model_, 6, cells);
        showUnit(6);
        if (type > 2) {
            QCOMPARE(prompts_->messages, QStringList{"3"});
            QCOMPARE(ui_->control("GID")->currentText(), QStringLiteral("3 ?"));
            // 0 lies below the pilot range 1..22, so it is shown with " ?" and not repaired.
            QCOMPARE(ui_->control("Pilot_mess")->currentText(), QStringLiteral("0 ?"));
            QCOMPARE(row(model_, 6), cells);
            return;
        }
        for (int j : {10, 11, 12, 23, 25, 28, 30})
            QCOMPARE(model_.unit_daten(6, j), 1);
        QCOMPARE(model_.unit_daten(6, 13), 4);
        QCOMPARE(model_.unit_daten(6, 18), 0);
        QCOMPARE(ui_->control("datentprellung")->currentText(), QStringLiteral("4"));
        QCOMPARE(ui_->control("EV2_2")->currentText(), QStringLiteral("1"));
    }

    void versionLabelAndItsField() {
        // Field 17 supplies the last part of the version text. Every take-over writes it as 0, so
        // "1.3.4" becomes "1.3.0".
        model_.unit_daten(7, 17) = 4;
        showUnit(7);
        QCOMPARE(ui_->control<QLabel>("LB_Version")->text(), QStringLiteral("Software: 1.3.4"));
        takeOver();
        QCOMPARE(model_.unit_daten(7, 17), 0);
        showUnit(7);
        QCOMPARE(ui_->control<QLabel>("LB_Version")->text(), QStringLiteral("Software: 1.3.0"));
    }

    // Card c covers inputs 8(c - 1) + 1 to 8c, and box k shows input 8(c - 1) + k + 1. Card 2
    // therefore puts input 9 in box 0 and input 12 in box 3, with its null padding dropped.
    void inputCardLabelsAreShownAndTakenOver() {
        for (int n = 1; n <= 24; ++n)
            model_.bez_eingang(n) = QStringLiteral("Eingang %1").arg(n);
        model_.bez_eingang(12) = QString("Taster") + QString(10, QChar()); // padded as read from an image
        model_.unit_daten(4, 51) = 2;
        showUnit(4);
        QCOMPARE(ui_->control("Ein_ID")->currentText(), QStringLiteral("2 Eingang 9 - 16"));
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_eingang_0")->text(), QStringLiteral("Eingang 9"));
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_eingang_3")->text(), QStringLiteral("Taster"));
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_eingang_7")->text(), QStringLiteral("Eingang 16"));
        ui_->control<QLineEdit>("txt_bez_eingang_1")->setText("Notaus");
        takeOver();
        // Box 1 on card 2 is input 10. Labels of the inputs outside the card stay as they were.
        QCOMPARE(model_.bez_eingang(10), QStringLiteral("Notaus"));
        QCOMPARE(model_.bez_eingang(8), QStringLiteral("Eingang 8"));
        QCOMPARE(model_.bez_eingang(17), QStringLiteral("Eingang 17"));

        // Without a card the input boxes empty and the checkboxes disable, but the take-over keeps
        // the stored labels.
        ui_->pick("Ein_ID", "keine");
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_eingang_0")->text(), QString());
        QVERIFY(!ui_->control<QCheckBox>("eubw_0")->isEnabled());
        QVERIFY(!ui_->control<QCheckBox>("eakt_7")->isEnabled());
        takeOver();
        QCOMPARE(model_.unit_daten(4, 51), 0);
        QCOMPARE(model_.bez_eingang(10), QStringLiteral("Notaus"));
    }

    void zoneLabelsFollowTheLoudspeakerGroup() {
        model_.bez_bereich(5) = "Foyer";
        model_.bez_bereich(8) = "Treppe";
        // The zone boxes are disabled here. Picking "A 5 - 8" covers the same zones and keeps the
        // labels, while "-" clears them.
        model_.unit_daten(8, 3) = 130; // group 2 on circuit B: zones 5..8 on lines 5..8
        showUnit(8);
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_bereich_4")->text(), QStringLiteral("Foyer"));
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_bereich_7")->text(), QStringLiteral("Treppe"));
        QVERIFY(!ui_->control<QLineEdit>("txt_bez_bereich_4")->isEnabled());
        ui_->pick("LSID_1", "A 5 - 8");
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_bereich_4")->text(), QStringLiteral("Foyer"));
        ui_->pick("LSID_1", "-");
        QCOMPARE(ui_->control<QLineEdit>("txt_bez_bereich_4")->text(), QString());
    }

    void resetWritesTheFreshUnit() {
        QRandomGenerator random(7);
        QVector<int> cells = randomShowableUnit(random);
        // Distinct music zones make it visible that the reset leaves fields 54 and 55 alone.
        cells[54 - 1] = 5;
        cells[55 - 1] = 6;
        setUnitRow(model_, 4, cells);
        showUnit(4);
        // Command1 is the reset button.
        ui_->click("Command1");
        QCOMPARE(row(model_, 4).mid(0, 53), kResetRow);
        QCOMPARE(row(model_, 4).mid(53), cells.mid(53)); // music zones and fields 56..64 stay
        QCOMPARE(ui_->control("GID")->currentText(), QStringLiteral("keine"));
        for (int k = 0; k < 16; ++k) {
            QVERIFY(ui_->control<QCheckBox>(QStringLiteral("Check1_%1").arg(k))->isChecked());
            QVERIFY(ui_->control<QCheckBox>(QStringLiteral("Check2_%1").arg(k))->isChecked());
        }
        for (int k = 0; k < 8; ++k) {
            QVERIFY(ui_->control<QCheckBox>(QStringLiteral("eubw_%1").arg(k))->isChecked());
            QVERIFY(ui_->control<QCheckBox>(QStringLiteral("eakt_%1").arg(k))->isChecked());
        }
        // The first five values match fields 23..27 and 28..32 of the reset row.
        const QStringList expected = {"1", "0", "40", "7", "8", "16"};
        for (int k = 0; k < 6; ++k) {
            QCOMPARE(ui_->control(QStringLiteral("EV1_%1").arg(k))->currentText(), expected[k]);
            QCOMPARE(ui_->control(QStringLiteral("EV2_%1").arg(k))->currentText(), expected[k]);
        }
        QCOMPARE(ui_->control("Pilot_mess")->currentText(), QStringLiteral("16"));
        QCOMPARE(ui_->control("datentprellung")->currentText(), QStringLiteral("4"));
        QCOMPARE(ui_->control("MUZone_0")->currentText(), QStringLiteral("5"));
        QCOMPARE(ui_->control("MUZone_1")->currentText(), QStringLiteral("6"));
    }

    void relayUnitDisablesTheAmplifierSettings() {
        const QStringList followType = {"lb_nf_0", "lb_nf_4", "lb_nf_9", "lb_ueber_0", "lb_ueber_3"};
        const QStringList followTypeLists = {"EV1_1", "EV1_5", "EV2_3", "HAV_NR_0", "HAV_NR_1"};
        const QStringList alwaysOn = {"EV1_0", "EV2_0", "EV_NR_0", "EV_NR_1"};
        model_.unit_daten(10, 1) = 2;
        // A relay unit (type 1 = 2) disables labels and lists that follow the type, while the ones
        // in alwaysOn stay enabled. Picking "Amp Unit" enables them again.
        showUnit(10); // showing a relay unit lays the window out as picking the type does
        for (const QString& name : followType)
            QVERIFY2(!ui_->control<QLabel>(name)->isEnabled(), qPrintable(name));
        for (const QString& name : followTypeLists)
            QVERIFY2(!ui_->control(name)->isEnabled(), qPrintable(name));
        for (const QString& name : alwaysOn + QStringList{"lb_nf_10", "lb_nf_13"})
            QVERIFY2(ui_->control<QWidget>(name)->isEnabled(), qPrintable(name));
        ui_->pick("GID", "Amp Unit");
        for (const QString& name : followTypeLists)
            QVERIFY2(ui_->control(name)->isEnabled(), qPrintable(name));
        QVERIFY(ui_->control<QLabel>("lb_nf_9")->isEnabled());
    }

    void standbyPriorityFollowsItsAssignment() {
        // 0x20 is standby 2 with priority 0, so the first priority list is enabled. Field 9 is 0
        // in the reset row, which leaves the second one disabled.
        model_.unit_daten(11, 8) = 0x20;
        showUnit(11);
        QVERIFY(ui_->control("HAV_PRIO_0")->isEnabled());
        QVERIFY(!ui_->control("HAV_PRIO_1")->isEnabled());
        ui_->pick("HAV_NR_0", "kein");
        QVERIFY(!ui_->control("HAV_PRIO_0")->isEnabled());
        ui_->pick("HAV_PRIO_0", "9");
        takeOver();
        // With standby "kein" (0) and priority 9, the field becomes 0 * 16 + 9 = 9.
        QCOMPARE(model_.unit_daten(11, 8), 9); // stored although its list is disabled
    }

    void typedUnitNumbersOutsideTheWindowAreRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("power unit") << "33";
        QTest::newRow("zero") << "0";
        QTest::newRow("no number") << "zwei";
    }

    void typedUnitNumbersOutsideTheWindowAreRefused() {
        QFETCH(QString, typed);
        showUnit(2);
        QVector<QVector<int>> before;
        // Rows 0..75 cover units beyond the 32 the window shows. No typed number may write to any
        // of them.
        for (int unit = 0; unit <= 75; ++unit)
            before << row(model_, unit);
        ui_->control("unitid")->lineEdit()->setText(typed);
        takeOver();
        ui_->control("unitid")->lineEdit()->setText(typed);
        ui_->click("Command1");
        // One message comes from the take-over and one from the reset, and the window stays on
        // unit 2.
        QCOMPARE(prompts_->messages.size(), 2);
        QCOMPARE(model_.aktuelle_unit, 2);
        QCOMPARE(ui_->control("unitid")->currentText(), QStringLiteral("2"));
        for (int unit = 0; unit <= 75; ++unit)
            QCOMPARE(row(model_, unit), before[unit]);
    }

    void typedUnitNumberShowsThatUnit() {
        model_.unit_daten(12, 6) = 23;
        ui_->control("unitid")->lineEdit()->setText("12");
        // Only confirming the typed number switches the unit; typing alone does not.
        emit ui_->control("unitid")->lineEdit()->editingFinished();
        QCOMPARE(model_.aktuelle_unit, 12);
        QCOMPARE(ui_->control("EV_NR_0")->currentText(), QStringLiteral("23"));
    }

    void takeOverReportsAFieldWithoutValueAndGoesOn() {
        model_.unit_daten(1, 12) = 16;
        // The text is not a list entry. The take-over reports "AMP", leaves field 12 at 16, and
        // still stores the other fields.
        ui_->control("Pilot_mess")->lineEdit()->setText("hoch"); // typed, not yet confirmed
        ui_->pick("datentprellung", "2");
        takeOver();
        QCOMPARE(prompts_->messages, QStringList{"AMP"});
        QCOMPARE(model_.unit_daten(1, 12), 16);
        QCOMPARE(model_.unit_daten(1, 13), 2);
    }

    void roundTripThroughTheImageChangesOnlyTheEditedBytes() {
        demo::buildInstallation(model_);
        // Field k of unit 3 sits at blockStart(3) + k - 1, so +16 is field 17 and +36 is field 37.
        const int start = model_.blockStart(3);
        model_.systemdaten(start + 16) = 0; // field 17, which every take-over writes as 0
        // Unpacking after zeroing byte 17 keeps the model and the image in step before the window
        // opens.
        tabellen_auspacken(model_, false);
        const int card = model_.unit_daten(3, 51);
        QVERIFY(card > 0);
        SystemImage expected = model_.systemdaten;
        // Zone relay list 3 shows n + 1, so picking "100" stores 99.
        expected(start + 36) = 99; // field 37: zone relay 3
        // Box 4 of card c is input 8c - 7 + 4. Its label slot holds "Pforte" padded with zeros.
        const int label = labelAddress(LabelKind::Eingang, 8 * card - 7 + 4, 1);
        for (int i = 0; i < kLabelSlotBytes; ++i)
            expected(label + i) = i < 6 ? static_cast<std::uint8_t>("Pforte"[i]) : 0;

        showUnit(3);
        ui_->pick("linierel_2", "100");
        ui_->control<QLineEdit>("txt_bez_eingang_4")->setText("Pforte");
        takeOver();
        // Packing must report no failure, after which the image may differ only in the bytes set
        // in expected.
        QVERIFY(!tabellen_packen(model_));
        int differences = 0;
        for (int a = 0; a <= 65000; ++a)
            differences += model_.systemdaten(a) != expected(a);
        QCOMPARE(differences, 0);
        QVERIFY(prompts_->messages.isEmpty());
    }

    // A unit of another type shown first, then this one: taking it over unchanged leaves the whole
    // model as it was, the packed image and every label (the input card's included) too.
    void unchangedTakeOverAfterAnotherTypeKeepsTheModel_data() {
        QTest::addColumn<int>("shownFirst");
        QTest::addColumn<int>("unit");
        QTest::newRow("amplifier unit with a card after a relay unit") << 8 << 3;
        QTest::newRow("relay unit with a card after an amplifier unit") << 2 << 7;
        QTest::newRow("unused unit after a relay unit") << 7 << 20;
        QTest::newRow("amplifier unit after an unused unit") << 20 << 1;
    }

    void unchangedTakeOverAfterAnotherTypeKeepsTheModel() {
        QFETCH(int, shownFirst);
        QFETCH(int, unit);
        // The demo installation with unit 20 reset. Field 17 of the tested unit is zeroed, so its
        // take-over has nothing to change.
        model_ = demoInstallation();
        setUnitRow(model_, 20, kResetRow); // unused, as "Zurücksetzen" leaves it
        model_.unit_daten(unit, 17) = 0;   // the software revision, which every take-over writes as 0
        QVERIFY(!tabellen_packen(model_));
        const SystemModel before = model_;
        open();
        showUnit(shownFirst);
        showUnit(unit);
        takeOver();
        QVERIFY(!tabellen_packen(model_));
        // Every part of the model, including labels and the packed image, must equal the snapshot.
        QCOMPARE(differingParts(model_, before), 0u);
        QVERIFY(prompts_->messages.isEmpty());
    }

    void inputCardTakenByAnotherUnit() {
        model_.unit_daten(1, 51) = 3;
        model_.unit_daten(2, 51) = 3;
        showUnit(2);
        // Showing a unit whose card another unit already holds raises the message and turns the
        // list red.
        QCOMPARE(prompts_->messages, QStringList{" Eingangs ID : 3 Eingang 17 - 24 ist schon vergeben."});
        QVERIFY(red(ui_->control("Ein_ID")));
        ui_->pick("Ein_ID", "keine");
        QVERIFY(ordinary(ui_->control("Ein_ID")));
        ui_->pick("Ein_ID", "4 Eingang 25 - 32");
        // Both a free card and "keine" clear the red, and no further message follows.
        QVERIFY(ordinary(ui_->control("Ein_ID")));
        QCOMPARE(prompts_->messages.size(), 1);
        takeOver(); // a warning never blocks the take-over
        QCOMPARE(model_.unit_daten(2, 51), 4);
    }

    void identicalAmplifierNumbers_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("identical");
        // 0 counts as no number, so two zeros are not identical. 70 lies beyond the lists and is
        // still compared.
        QTest::newRow("both 0") << 0 << 0 << false;
        QTest::newRow("both 5") << 5 << 5 << true;
        QTest::newRow("5 and 6") << 5 << 6 << false;
        QTest::newRow("both 70, unknown to the lists") << 70 << 70 << true;
    }

    void identicalAmplifierNumbers() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, identical);
        model_.unit_daten(6, 6) = static_cast<std::int16_t>(first);
        model_.unit_daten(6, 7) = static_cast<std::int16_t>(second);
        showUnit(6);
        QCOMPARE(prompts_->messages, identical ? QStringList{"Die EV NR sind identisch."} : QStringList{});
        QCOMPARE(red(ui_->control("EV_NR_0")), identical);
        QCOMPARE(red(ui_->control("EV_NR_1")), identical);
        // Changing either number clears the red on both.
        ui_->pick("EV_NR_1", "1");
        QVERIFY(ordinary(ui_->control("EV_NR_0")));
        QVERIFY(ordinary(ui_->control("EV_NR_1")));
    }

    void amplifierNumberTakenByAnotherUnit() {
        model_.unit_daten(4, 7) = 7;
        showUnit(1);
        // Unit 4 holds 7, so whichever list picks 7 turns red, without a message.
        ui_->pick("EV_NR_0", "7");
        QVERIFY(red(ui_->control("EV_NR_0")));
        QVERIFY(ordinary(ui_->control("EV_NR_1")));
        ui_->pick("EV_NR_0", "1");
        ui_->pick("EV_NR_1", "7");
        QVERIFY(ordinary(ui_->control("EV_NR_0")));
        QVERIFY(red(ui_->control("EV_NR_1")));
        QVERIFY(prompts_->messages.isEmpty());
    }

    void takenNumbersComeFromTheStoredUnits() {
        model_.unit_daten(4, 7) = 7;
        showUnit(4);
        // Picked but not taken over, so 9 counts as free for unit 1.
        ui_->pick("EV_NR_1", "9"); // not taken over
        showUnit(1);
        ui_->pick("EV_NR_0", "7");
        QVERIFY(red(ui_->control("EV_NR_0")));
        ui_->pick("EV_NR_0", "9");
        QVERIFY(ordinary(ui_->control("EV_NR_0")));
        // The shown unit's own stored numbers never count against it.
        model_.unit_daten(1, 6) = 9;
        showUnit(1);
        QVERIFY(ordinary(ui_->control("EV_NR_0")));
    }

    void showingAUnitChecksItsTwoNumbersTogether() {
        // Unit 2's first number equals the second number unit 1 showed; no half-shown pair may
        // look identical.
        setUnitRow(model_, 1, kResetRow);
        model_.unit_daten(1, 6) = 5;
        model_.unit_daten(1, 7) = 6;
        model_.unit_daten(2, 6) = 6;
        model_.unit_daten(2, 7) = 8;
        // When unit 2 replaces unit 1, its first number (6) equals unit 1's second number (6). The
        // pair must be checked only once both lists show unit 2.
        showUnit(1);
        showUnit(2);
        QVERIFY(prompts_->messages.isEmpty());
    }
};

QTEST_MAIN(AmpEditorTest)
#include "amp_editor_test.moc"

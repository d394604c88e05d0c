/*
 * Tests the power-supply editor, which shows one unit picked in "unitid_PU" and writes its fields
 * into unit_daten when "pu_uebernahme" is clicked. init gives units 33..39 of an empty model the
 * same fields before opening: type 3, battery 1, field 3 at 0, output bits 63 and field 16 at 2.
 * The tests read these codes back through the type list, the battery list and the six output boxes
 * Check1_0..Check1_5. They also check that take-over sets field 3 to 0 and leaves bits and codes
 * that no control shows as stored. Typed text that names no entry must be refused with one prompt
 * and nothing written.
 */
#include "app/main_window.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "editors/units/power_editor.h"
#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/model_parts.h"
#include "support/recording_prompts.h"
#include "support/unit_rows.h"
#include "support/window_fixture.h"
#include "ui/code_list.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class PowerEditorTest : public QObject, WindowFixture<PowerEditor> {
    Q_OBJECT

    QCheckBox* output(int k) { return ui_->control<QCheckBox>(QStringLiteral("Check1_%1").arg(k)); }
    // Units are chosen by their number as list text, just as a user would pick them.
    void showUnit(int unit) { ui_->pick("unitid_PU", QString::number(unit)); }
    void takeOver() { ui_->click("pu_uebernahme"); }

private slots:
    void init() {
        start(SystemModel());
        // Seven units, 33 to 39, are prepared, matching the seven entries the unit list is
        // expected to hold.
        for (int unit = 33; unit <= 39; ++unit) {
            model_.unit_daten(unit, 1) = 3;
            model_.unit_daten(unit, 2) = 1;
            model_.unit_daten(unit, 3) = 0;
            // 63 sets bits 0..5, one for each output box, so every output starts ticked.
            model_.unit_daten(unit, 15) = 63;
            model_.unit_daten(unit, 16) = 2;
        }
        // The window is opened only after the fields are set, because it reads the unit when
        // shown.
        open();
    }
    void cleanup() { finish(); }

    void systemMenuOpensTheWindowOnUnit33() {
        MainWindow main(noSerialPort());
        main.model().unit_daten(33, 1) = 3;
        // Field 3 at 255 before take-over and 0 after proves that the window wrote into the main
        // window's own model.
        main.model().unit_daten(33, 3) = 255;
        QString seen;
        openFromMenu(main, "pudaten_bearbeiten", [&](QWidget& modal) {
            seen = modal.objectName() + ":" + modal.findChild<CodeList*>("pu_typ")->currentText();
            modal.findChild<QPushButton*>("pu_uebernahme")->click();
        });
        QCOMPARE(seen, QStringLiteral("Power:Power Unit"));
        QCOMPARE(main.model().unit_daten(33, 3), 0); // taken over into the main window's model
    }

    void opensOnUnit33() {
        QCOMPARE(editor_->windowTitle(), QStringLiteral("Energieversorgung"));
        QCOMPARE(ui_->control("unitid_PU")->currentText(), QStringLiteral("33"));
        // The list holds exactly the seven prepared unit numbers, and opening also sets
        // aktuelle_unit to 33.
        QCOMPARE(ui_->control("unitid_PU")->count(), 7);
        QCOMPARE(model_.aktuelle_unit, 33);
        QCOMPARE(ui_->control<QLabel>("LB_Version")->text(), QStringLiteral("Software: 1.3.2"));
    }

    // outputBits is the sum of 1<<k over the ticked outputs: {0,1,5} gives 1+2+32=35, {3} gives 8
    // and all six give 63. The row texts map to codes "Power Unit"=3, "keine"=0, "45 Ah"=1, "65
    // Ah"=2, "100 Ah"=3 and " - - "=4.
    void takeOverWritesTheShownUnitAndCloses_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("battery");
        QTest::addColumn<QList<int>>("outputs");
        QTest::addColumn<int>("typeCode");
        QTest::addColumn<int>("batteryCode");
        QTest::addColumn<int>("outputBits");
        QTest::newRow("outputs 1, 2 and 6") << "Power Unit"
                                            << "45 Ah" << QList<int>{0, 1, 5} << 3 << 1 << 35;
        QTest::newRow("65 Ah") << "Power Unit"
                               << "65 Ah" << QList<int>{} << 3 << 2 << 0;
        QTest::newRow("no battery type") << "keine"
                                         << " - - " << QList<int>{3} << 0 << 4 << 8;
        QTest::newRow("100 Ah, every output") << "keine"
                                              << "100 Ah" << QList<int>{0, 1, 2, 3, 4, 5} << 0 << 3 << 63;
    }

    void takeOverWritesTheShownUnitAndCloses() {
        QFETCH(QString, type);
        QFETCH(QString, battery);
        QFETCH(QList<int>, outputs);
        QFETCH(int, typeCode);
        QFETCH(int, batteryCode);
        QFETCH(int, outputBits);
        // 255 in field 3 makes the reset to 0 on take-over visible.
        model_.unit_daten(36, 3) = 255;
        showUnit(36);
        ui_->pick("pu_typ", type);
        ui_->pick("RI_Wert", battery);
        for (int k = 0; k < 6; ++k)
            output(k)->setChecked(outputs.contains(k));
        takeOver();
        QCOMPARE(model_.unit_daten(36, 1), typeCode);
        QCOMPARE(model_.unit_daten(36, 2), batteryCode);
        QCOMPARE(model_.unit_daten(36, 3), 0);
        QCOMPARE(model_.unit_daten(36, 15), outputBits);
        // Field 16 has no control and must pass through untouched.
        QCOMPARE(model_.unit_daten(36, 16), 2);
        QVERIFY(!editor_->isVisible());
        QCOMPARE(editor_->result(), int(QDialog::Accepted));

        // Reopening and showing unit 36 again checks that the stored codes decode back to the same
        // texts and ticks.
        open();
        showUnit(36);
        QCOMPARE(ui_->control("pu_typ")->currentText(), type);
        QCOMPARE(ui_->control("RI_Wert")->currentText(), battery);
        for (int k = 0; k < 6; ++k)
            QCOMPARE(output(k)->isChecked(), outputs.contains(k));
    }

    // A unit of the other type shown first, then this one: taking it over unchanged leaves the whole
    // model as it was, the packed image and every label too.
    void unchangedTakeOverAfterAnotherTypeKeepsTheModel_data() {
        // The first unit shown has the other type from the second, so anything carried over
        // between units would change the model.
        QTest::addColumn<int>("shownFirst");
        QTest::addColumn<int>("unit");
        QTest::newRow("power unit after an unused one") << 35 << 34;
        QTest::newRow("unused unit after a power unit") << 33 << 36;
    }

    void unchangedTakeOverAfterAnotherTypeKeepsTheModel() {
        QFETCH(int, shownFirst);
        QFETCH(int, unit);
        // The demo installation replaces the prepared model, and open() shows it afresh.
        model_ = demoInstallation();
        const SystemModel before = model_;
        open();
        showUnit(shownFirst);
        showUnit(unit);
        takeOver();
        // tabellen_packen must report false here, and differingParts must find no part of the
        // model that differs from the copy taken before.
        QVERIFY(!tabellen_packen(model_));
        QCOMPARE(differingParts(model_, before), 0u);
        QVERIFY(prompts_->messages.isEmpty());
    }

    // Field 15 has two bits more than there are outputs: they are written back as they were stored.
    void bitsNoOutputStandsForAreKept() {
        // 0xC5 has bits 0, 2, 6 and 7 set. Outputs 1 and 3 show ticked; bits 6 and 7 stand for no
        // output.
        model_.unit_daten(34, 15) = 0xC5;
        showUnit(34);
        QCOMPARE(ui_->shown({"Check1_0", "Check1_1", "Check1_2", "Check1_5"}),
                 (QStringList{"Check1_0=an", "Check1_1=aus", "Check1_2=an", "Check1_5=aus"}));
        takeOver();
        QCOMPARE(model_.unit_daten(34, 15), 0xC5);
        open();
        showUnit(34);
        output(1)->click();
        takeOver();
        // Ticking output 2 adds bit 1, so 0xC5 | 0x02 gives 0xC7 while bits 6 and 7 stay set.
        QCOMPARE(model_.unit_daten(34, 15), 0xC7);
    }

    // "bt_zuruecksetzen" writes the fresh unit into the model at once, with no take-over click,
    // and leaves the window open.
    void resetShowsAFreshUnit() {
        // Field 16 is set to 7 to show that reset leaves it alone.
        model_.unit_daten(35, 16) = 7;
        showUnit(35);
        ui_->click("bt_zuruecksetzen");
        QCOMPARE(ui_->control("pu_typ")->currentText(), QStringLiteral("keine"));
        for (int k = 0; k < 6; ++k)
            QVERIFY(output(k)->isChecked());
        QCOMPARE(model_.unit_daten(35, 1), 0);
        // Reset stores 255 in field 2, which the window turns into 3 ("100 Ah") as soon as it
        // shows the unit.
        QCOMPARE(model_.unit_daten(35, 2), 3); // 255 repaired as soon as it is shown
        QCOMPARE(ui_->control("RI_Wert")->currentText(), QStringLiteral("100 Ah"));
        QCOMPARE(model_.unit_daten(35, 3), 255);
        QCOMPARE(model_.unit_daten(35, 15), 63);
        QCOMPARE(model_.unit_daten(35, 16), 7);
        QVERIFY(editor_->isVisible());
    }

    // Type codes 2 and 1 have no list entry and show as "2 ?" and "1 ?". Battery 0 shows an empty
    // box.
    void typesAndBatteriesWithoutAnEntryAreKept_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("battery");
        QTest::addColumn<QString>("typeShown");
        QTest::addColumn<QString>("batteryShown");
        QTest::newRow("relay unit type") << 2 << 1 << "2 ?"
                                         << "45 Ah";
        QTest::newRow("amplifier unit type") << 1 << 4 << "1 ?"
                                             << " - - ";
        QTest::newRow("no battery chosen") << 3 << 0 << "Power Unit"
                                           << "";
    }

    void typesAndBatteriesWithoutAnEntryAreKept() {
        QFETCH(int, type);
        QFETCH(int, battery);
        QFETCH(QString, typeShown);
        QFETCH(QString, batteryShown);
        model_.unit_daten(38, 1) = static_cast<std::int16_t>(type);
        model_.unit_daten(38, 2) = static_cast<std::int16_t>(battery);
        const QVector<int> before = allUnitRows(model_);
        showUnit(38);
        QCOMPARE(ui_->control("pu_typ")->currentText(), typeShown);
        QCOMPARE(ui_->control("RI_Wert")->currentText(), batteryShown);
        // Merely showing such a unit writes nothing.
        QCOMPARE(allUnitRows(model_), before);
        takeOver();
        QCOMPARE(model_.unit_daten(38, 1), type);
        QCOMPARE(model_.unit_daten(38, 2), battery);
        QVERIFY(prompts_->messages.isEmpty());
    }

    // A typed dash, with or without blanks, or an empty box stores battery code 0. That differs
    // from picking the " - - " entry, which stores 4.
    void aBatteryBoxReadingDashOrNothingStoresNoBattery_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("dash") << "-";
        QTest::newRow("dash with blanks") << " - ";
        QTest::newRow("empty box") << "";
    }

    void aBatteryBoxReadingDashOrNothingStoresNoBattery() {
        QFETCH(QString, typed);
        // Code 2 first, so a stored 0 shows that the typed text was written.
        model_.unit_daten(34, 2) = 2;
        showUnit(34);
        ui_->control("RI_Wert")->lineEdit()->setText(typed);
        takeOver();
        QVERIFY(prompts_->messages.isEmpty());
        QCOMPARE(model_.unit_daten(34, 2), 0);
    }

    // "3" and "48" lie outside units 33..39, "x" is no number and "80 Ah" is no battery entry.
    void typedTextsThatNameNoEntryAreRefused_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::newRow("amplifier unit") << "unitid_PU"
                                        << "3";
        QTest::newRow("call station") << "unitid_PU"
                                      << "48";
        QTest::newRow("no number") << "unitid_PU"
                                   << "x";
        QTest::newRow("battery") << "RI_Wert"
                                 << "80 Ah";
    }

    void typedTextsThatNameNoEntryAreRefused() {
        QFETCH(QString, list);
        QFETCH(QString, typed);
        const QString shown = ui_->control(list)->currentText();
        const QVector<int> before = allUnitRows(model_);
        ui_->control(list)->lineEdit()->setText(typed);
        takeOver();
        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(allUnitRows(model_), before);
        // After refusal the list goes back to the text it showed before the typing.
        QCOMPARE(ui_->control(list)->currentText(), shown);
        QVERIFY(editor_->isVisible()); // the user may correct the entry
    }

    void resetOfATypedUnitOutsideTheWindowIsRefused() {
        const QVector<int> before = allUnitRows(model_);
        ui_->control("unitid_PU")->lineEdit()->setText("48");
        ui_->click("bt_zuruecksetzen");
        QCOMPARE(prompts_->messages.size(), 1);
        QCOMPARE(allUnitRows(model_), before);
        // Reset with unit 48 typed changes no unit, and the window stays on unit 33.
        QCOMPARE(model_.aktuelle_unit, 33);
    }

    void typedUnitIsShown() {
        model_.unit_daten(37, 15) = 1;
        ui_->control("unitid_PU")->lineEdit()->setText("37");
        // setText alone does not emit editingFinished, so the test emits it to let the window act
        // on the typed number.
        emit ui_->control("unitid_PU")->lineEdit()->editingFinished();
        QCOMPARE(model_.aktuelle_unit, 37);
        // Field 15 holding 1 means only output 0 is ticked for unit 37.
        QVERIFY(output(0)->isChecked());
        QVERIFY(!output(1)->isChecked());
    }
};

QTEST_MAIN(PowerEditorTest)
#include "power_editor_test.moc"

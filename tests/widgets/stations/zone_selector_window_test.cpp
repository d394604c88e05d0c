/*
 * Tests drive a ZoneSelectorWindow of either kind, built on a SystemModel the test owns, through
 * an EditorDriver that finds controls by object name. Each test opens the window with open(); init
 * gives every test a fresh model, and cleanup drops the driver before the window it was built on.
 * The window holds 256 selectors in two halves of 128 with 16 row labels each, and a switch button
 * shows one half at a time. Take-over writes each selector's value to the model's system data, one
 * byte per selector from the kind's base address, and closes the window as accepted.
 */
#include "app/main_window.h"
#include "core/model/system_model.h"
#include "editors/stations/zone_selector_window.h"
#include "support/demo_images.h"
#include "support/editor_driver.h"
#include "support/menu_window.h"
#include "ui/code_list.h"
#include "ui/twips.h"
#include "ui/warning_colour.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(SelectorWindowKind)

namespace {
// Base address of the zone priority bytes: selector i is stored at kPriorities + i, so selector
// 128 (zone 129) sits at 30592 and selector 255 at 30719, as the data rows below check.
constexpr int kPriorities = 30464;
// Base address of the input bytes: 30208 + 255 = 30463, so this block of 256 bytes ends right
// below kPriorities without overlapping it.
constexpr int kInputs = 30208;
constexpr auto kZonePriority = SelectorWindowKind::ZonePriority;
constexpr auto kInputAssignment = SelectorWindowKind::InputAssignment;
} // namespace

class ZoneSelectorWindowTest : public QObject {
    Q_OBJECT

    SystemModel model_;
    std::unique_ptr<ZoneSelectorWindow> window_;
    // Built on *window_, so it must be released before the window; cleanup resets it first.
    std::unique_ptr<EditorDriver> ui_;

    // Each call builds a new window on model_ as it is now, so a test sets model bytes before
    // opening when it wants to see them shown.
    void open(SelectorWindowKind kind) {
        window_ = std::make_unique<ZoneSelectorWindow>(model_, kind);
        ui_ = std::make_unique<EditorDriver>(*window_);
        window_->show();
    }
    // Selectors are counted from 0 in both kinds, so ls_prio_0 is zone or input 1.
    CodeList* selector(int i) { return ui_->control(QStringLiteral("ls_prio_%1").arg(i)); }
    // Row labels run 0..31, 16 per half, each one naming the eight selectors of its row.
    QLabel* rowLabel(int r) { return ui_->control<QLabel>(QStringLiteral("lbl_zeile_%1").arg(r)); }
    void pick(int i, const QString& text) { EditorDriver::pick(*selector(i), text); }
    void switchHalf() { ui_->click("bt_umschaltung"); }
    void takeOver() { ui_->click("daten_uebernehmen"); }
    // "1-128" or "129-256" when exactly the selectors and row labels of that half are shown.
    QString shownHalf() {
        QString shown[2];
        for (int half = 0; half < 2; ++half) {
            bool all = true;
            bool none = true;
            // Half 0 checks selectors 0..127 and labels 0..15; half 1 checks selectors 128..255
            // and labels 16..31.
            for (int i = 128 * half; i < 128 * (half + 1); ++i) {
                all = all && selector(i)->isVisible();
                none = none && !selector(i)->isVisible();
            }
            for (int r = 16 * half; r < 16 * (half + 1); ++r) {
                all = all && rowLabel(r)->isVisible();
                none = none && !rowLabel(r)->isVisible();
            }
            // A half is "mixed" when only some of its widgets are visible; the result then reads,
            // for example, "shown/mixed", so a failed comparison shows which half went wrong.
            shown[half] = all ? "shown" : none ? "hidden" : "mixed";
        }
        if (shown[0] == "shown" && shown[1] == "hidden")
            return "1-128";
        if (shown[0] == "hidden" && shown[1] == "shown")
            return "129-256";
        return shown[0] + "/" + shown[1];
    }

private slots:
    // A fresh model keeps bytes written by one test out of the next.
    void init() { model_ = SystemModel(); }
    void cleanup() {
        ui_.reset();
        window_.reset();
    }

    // The address is that of ls_prio_1, the second selector, hence base + 1.
    void systemMenuOpensTheWindowOnTheModel_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<int>("address");
        QTest::newRow("zone priority") << "ls_prio"
                                       << "frm_prio_ls:Prioritäten:" << kPriorities + 1;
        QTest::newRow("input assignment") << "ein_zuordnung"
                                          << "frm_eingangszuordnung:Eingangszuordung:" << kInputs + 1;
    }

    void systemMenuOpensTheWindowOnTheModel() {
        QFETCH(QString, action);
        QFETCH(QString, seen);
        QFETCH(int, address);
        MainWindow main(noSerialPort());
        demo::buildInstallation(main.model());
        const int value = main.model().systemdaten(address);
        QString opened;
        // The callback runs on the modal window while it is open: it records what opened, moves
        // selector 1 one entry on and takes over.
        openFromMenu(main, action, [&](QWidget& modal) {
            auto* list = modal.findChild<CodeList*>("ls_prio_1");
            opened = modal.objectName() + ":" + modal.windowTitle() + ":" + list->currentText();
            // In both lists entry n stands for value n ("kein" is 0 for inputs), so the next entry
            // is value + 1, provided the demo value is below the last entry.
            list->setCurrentIndex(list->currentIndex() + 1);
            modal.findChild<QPushButton*>("daten_uebernehmen")->click();
        });
        QCOMPARE(opened, seen + QString::number(value));
        QCOMPARE(main.model().systemdaten(address), value + 1); // taken over into the main window's model
    }

    void windowsDifferAsTheirTableSays_data() {
        QTest::addColumn<SelectorWindowKind>("kind");
        QTest::addColumn<QStringList>("entries"); // first, second, last
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("closeName");
        // Priorities have the entries 0..99, 100 in all; inputs have "kein" plus 1..255, 256 in
        // all.
        QTest::addColumn<QList<int>>("columns"); // pitch, width, left of take-over and close (twips)
        QTest::newRow("zone priority")
            << kZonePriority << QStringList{"0", "1", "99"} << 100 << "Priorität Lautsprecherbereiche"
            << "Priorität = 0 -> Linie schaltet immer"
            << "prio_abbruch" << QList<int>{900, 800, 5200, 7700};
        QTest::newRow("input assignment") << kInputAssignment << QStringList{"kein", "1", "255"} << 256
                                          << "Zuordnung  Makros / Eingänge (Amp Unit)" << QString()
                                          << "eingang_abbruch" << QList<int>{1000, 900, 6000, 8500};
    }

    void windowsDifferAsTheirTableSays() {
        QFETCH(SelectorWindowKind, kind);
        QFETCH(QStringList, entries);
        QFETCH(int, count);
        QFETCH(QString, heading);
        QFETCH(QString, toolTip);
        QFETCH(QString, closeName);
        QFETCH(QList<int>, columns);
        open(kind);
        // The first and last selector of each half carry the same entries.
        for (int i : {0, 127, 128, 255}) {
            QCOMPARE(selector(i)->count(), count);
            QCOMPARE(selector(i)->itemText(0), entries[0]);
            QCOMPARE(selector(i)->itemText(1), entries[1]);
            QCOMPARE(selector(i)->itemText(count - 1), entries[2]);
        }
        QCOMPARE(ui_->control<QLabel>("Label_" + window_->objectName())->text(), heading);
        QCOMPARE(ui_->control<QLabel>("Label_" + window_->objectName())->toolTip(), toolTip);
        // Selector 8r + k of either half: left 2000 + pitch · k, top 1000 + 400 r.
        for (int i : {0, 9, 127, 128 + 9, 255}) {
            // Example: i = 137 (128 + 9) gives r = 1 and k = 1, so a zone priority selector sits
            // at left 2000 + 900 = 2900 and top 1400 twips, the same place as selector 9, because
            // both halves use one set of positions.
            const int r = (i % 128) / 8;
            const int k = i % 8;
            const QRect place = selector(i)->geometry();
            QCOMPARE(place.topLeft(),
                     QPoint(twipsToPixels(2000 + columns[0] * k), twipsToPixels(1000 + 400 * r)));
            QCOMPARE(place.width(), twipsToPixels(columns[1]));
        }
        // Label r covers selectors 8r + 1 to 8r + 8 counted from 1, so label 17 reads "137 - 144".
        QCOMPARE(rowLabel(0)->text(), QStringLiteral("1 - 8"));
        QCOMPARE(rowLabel(17)->text(), QStringLiteral("137 - 144"));
        QCOMPARE(rowLabel(31)->text(), QStringLiteral("249 - 256"));
        // Labels of the second half take the place of those of the first.
        QCOMPARE(rowLabel(17)->geometry(), rowLabel(1)->geometry());
        QCOMPARE(rowLabel(1)->x(), twipsToPixels(900));
        const int buttonTop = twipsToPixels(8000);
        QCOMPARE(ui_->control<QPushButton>("bt_umschaltung")->pos(), QPoint(twipsToPixels(900), buttonTop));
        QCOMPARE(ui_->control<QPushButton>("daten_uebernehmen")->pos(),
                 QPoint(twipsToPixels(columns[2]), buttonTop));
        QCOMPARE(ui_->control<QPushButton>(closeName)->pos(), QPoint(twipsToPixels(columns[3]), buttonTop));
        QCOMPARE(ui_->control<QPushButton>(closeName)->text(), QStringLiteral("Abbruch Schließen"));
        // Every control must lie inside the window; a failure names the child that does not.
        for (QWidget* child : window_->findChildren<QWidget*>())
            QVERIFY2(window_->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    // Each click swaps the shown half and turns the button's text round.
    void theSwitchShowsOneHalfAtATime() {
        open(kZonePriority);
        auto* button = ui_->control<QPushButton>("bt_umschaltung");
        QCOMPARE(shownHalf(), QStringLiteral("1-128"));
        QCOMPARE(button->text(), QStringLiteral("1-128 <> 129-256"));
        switchHalf();
        QCOMPARE(shownHalf(), QStringLiteral("129-256"));
        QCOMPARE(button->text(), QStringLiteral("129-256 <> 1-128"));
        switchHalf();
        QCOMPARE(shownHalf(), QStringLiteral("1-128"));
        QCOMPARE(button->text(), QStringLiteral("1-128 <> 129-256"));
    }

    // Row "priority above 99 is kept" shows 200 as "200 ?", picks nothing and stores 200 again; in
    // "picked again" the user chooses the "255 ?" entry, which keeps 255.
    void aValueIsShownAndStoredAtItsAddress_data() {
        QTest::addColumn<SelectorWindowKind>("kind");
        QTest::addColumn<int>("selector");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("picked"); // empty: nothing picked
        QTest::addColumn<int>("stored");
        QTest::newRow("zone 1") << kZonePriority << 0 << 30464 << 5 << "5"
                                << "0" << 0;
        QTest::newRow("zone 129") << kZonePriority << 128 << 30592 << 42 << "42"
                                  << "99" << 99;
        QTest::newRow("zone 256") << kZonePriority << 255 << 30719 << 0 << "0"
                                  << "17" << 17;
        QTest::newRow("priority above 99 is kept") << kZonePriority << 3 << 30467 << 200 << "200 ?"
                                                   << "" << 200;
        QTest::newRow("priority above 99 replaced") << kZonePriority << 3 << 30467 << 100 << "100 ?"
                                                    << "98" << 98;
        QTest::newRow("priority above 99 picked again") << kZonePriority << 3 << 30467 << 255 << "255 ?"
                                                        << "255 ?" << 255;
        QTest::newRow("input 1, no macro") << kInputAssignment << 0 << 30208 << 0 << "kein"
                                           << "12" << 12;
        QTest::newRow("input 256") << kInputAssignment << 255 << 30463 << 255 << "255"
                                   << "kein" << 0;
        QTest::newRow("input 129") << kInputAssignment << 128 << 30336 << 7 << "7"
                                   << "" << 7;
    }

    void aValueIsShownAndStoredAtItsAddress() {
        QFETCH(SelectorWindowKind, kind);
        QFETCH(int, selector);
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(QString, shown);
        QFETCH(QString, picked);
        QFETCH(int, stored);
        // The byte is set before open() so the new window shows it.
        model_.systemdaten(address) = static_cast<std::uint8_t>(value);
        // Snapshot of all system bytes, used to prove that showing writes nothing and take-over
        // touches only one address.
        const SystemImage before = model_.systemdaten;
        open(kind);
        QCOMPARE(this->selector(selector)->currentText(), shown);
        // The selector is too narrow for the whole " ?" mark: red says the value needs checking.
        QCOMPARE(showsWarningColour(*this->selector(selector)), shown.endsWith(" ?"));
        QCOMPARE(model_.systemdaten, before); // showing writes nothing
        // Selectors 128..255 stay hidden until the switch, and the next check requires the
        // selector to be visible before picking.
        if (selector >= 128)
            switchHalf();
        QVERIFY(this->selector(selector)->isVisible());
        if (!picked.isEmpty())
            pick(selector, picked);
        // The red mark remains only while the stored value still has no entry: picking 98 in
        // "priority above 99 replaced" clears it, while 200 left unpicked keeps it; input values
        // 0..255 all have entries, so inputs are never red.
        QCOMPARE(showsWarningColour(*this->selector(selector)), stored > 99 && kind == kZonePriority);
        takeOver();
        QCOMPARE(model_.systemdaten(address), stored);
        // Only the selector's own byte may change, for example 30719 going from 0 to 17 in "zone
        // 256"; nothing changes when the stored value equals the old one.
        QCOMPARE(differences(model_.systemdaten, before, 0),
                 stored == value ? QList<int>{} : QList<int>{address});
        // Take-over closes the window as accepted.
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->result(), int(QDialog::Accepted));
    }

    void takeOverFromEitherHalfStoresBothHalves_data() {
        QTest::addColumn<SelectorWindowKind>("kind");
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("endOnSecondHalf");
        QTest::newRow("priorities, second half shown") << kZonePriority << kPriorities << true;
        QTest::newRow("priorities, back on the first half") << kZonePriority << kPriorities << false;
        QTest::newRow("inputs, second half shown") << kInputAssignment << kInputs << true;
    }

    // Values picked in both halves survive the switch, and take-over stores both halves whichever
    // one is shown.
    void takeOverFromEitherHalfStoresBothHalves() {
        QFETCH(SelectorWindowKind, kind);
        QFETCH(int, first);
        QFETCH(bool, endOnSecondHalf);
        open(kind);
        pick(10, "3");
        switchHalf();
        pick(200, "4");
        if (!endOnSecondHalf)
            switchHalf();
        takeOver();
        QCOMPARE(model_.systemdaten(first + 10), 3);
        QCOMPARE(model_.systemdaten(first + 200), 4);
    }

    // The input kind's close button discards both picks, and the window closes as rejected.
    void cancelLeavesTheImage() {
        demo::buildInstallation(model_);
        const SystemImage before = model_.systemdaten;
        open(kInputAssignment);
        pick(0, "kein");
        switchHalf();
        pick(255, "9");
        ui_->click("eingang_abbruch");
        QVERIFY(!window_->isVisible());
        QCOMPARE(window_->result(), int(QDialog::Rejected));
        QCOMPARE(differences(model_.systemdaten, before, 0), QList<int>{});
    }

    // With bytes 255 - i every value 0..255 occurs once: the priority list covers 0..99, so 256 -
    // 100 = 156 values get " ?"; the input list covers all 256.
    void everyByteComesBackUnchanged_data() {
        QTest::addColumn<SelectorWindowKind>("kind");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("unknown"); // values shown with " ?"
        QTest::newRow("priorities") << kZonePriority << kPriorities << 156;
        QTest::newRow("inputs") << kInputAssignment << kInputs << 0;
    }

    void everyByteComesBackUnchanged() {
        QFETCH(SelectorWindowKind, kind);
        QFETCH(int, first);
        QFETCH(int, unknown);
        for (int i = 0; i < 256; ++i)
            model_.systemdaten(first + i) = static_cast<std::uint8_t>(255 - i);
        const SystemImage before = model_.systemdaten;
        open(kind);
        int marked = 0;
        int red = 0;
        for (int i = 0; i < 256; ++i) {
            marked += selector(i)->currentText().endsWith(" ?");
            red += showsWarningColour(*selector(i));
        }
        QCOMPARE(marked, unknown);
        QCOMPARE(red, unknown);
        takeOver();
        // Take-over of untouched selectors, the " ?" ones included, writes back exactly the bytes
        // that were read.
        QCOMPARE(differences(model_.systemdaten, before, 0), QList<int>{});
    }
};

QTEST_MAIN(ZoneSelectorWindowTest)
#include "zone_selector_window_test.moc"

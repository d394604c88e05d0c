/*
 * Drives the group editor window against a SystemModel and checks how a group's 32 stored bytes
 * map to its 8 by 32 zone grid. Column k holds zones (k-1)*8+1 to k*8, and row r is bit r-1 of
 * that column's byte, so zone 11 is row 3 of column 2 with byte value 4. Each test starts from a
 * fresh model and a freshly opened editor, and edits through the EditorDriver by control name.
 * Only the "daten_uebernehmen" click writes the shown group back; switching groups or cancelling
 * drops the edits. The helpers stored() and bytes() let a test compare a whole group in one
 * expression.
 */
#include "app/main_window.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "editors/stations/groups_editor.h"
#include "support/demo_images.h"
#include "support/editor_driver.h"
#include "support/grid_pointer.h"
#include "support/menu_window.h"
#include "support/model_parts.h"
#include "ui/code_list.h"
#include "ui/grid_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
using GroupBytes = QList<int>; // columns 1..32 of a group

// Reads columns 1..32 of group g in order, so index 0 is column 1.
GroupBytes stored(const SystemModel& model, int g) {
    GroupBytes bytes;
    for (int k = 1; k <= 32; ++k)
        bytes << model.gruppendaten(g, k);
    return bytes;
}

// 32 bytes of `fill` with the columns in `columns` (column → byte) in place.
GroupBytes bytes(int fill, const QMap<int, int>& columns = {}) {
    // Keys in `columns` are 1-based columns, hence the -1: bytes(0, {{2, 4}}) is all 0 except 4 at
    // index 1.
    GroupBytes result(32, fill);
    for (auto it = columns.begin(); it != columns.end(); ++it)
        result[it.key() - 1] = it.value();
    return result;
}
} // namespace

// Holds one model per test, and the editor is built on model_, so a take-over lands in model_
// directly.
class GroupsEditorTest : public QObject {
    Q_OBJECT

    SystemModel model_;
    // Editor and driver are rebuilt by open(), so a test that replaces model_ must call open()
    // again for the editor to read the new model.
    std::unique_ptr<GroupsEditor> editor_;
    std::unique_ptr<EditorDriver> ui_;

    // Waits until the window is exposed so that the grid clicks and pointer moves below act on a
    // shown window.
    void open() {
        editor_ = std::make_unique<GroupsEditor>(model_);
        ui_ = std::make_unique<EditorDriver>(*editor_);
        editor_->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor_.get()));
    }
    // Row 0 and column 0 of this grid are the headings; zone cells are rows 1..8 and columns
    // 1..32.
    GridTable& grid() { return *ui_->control<GridTable>("grid_gruppen"); }
    // The group list is 0-based, so group g is entry g-1.
    void showGroup(int g) { ui_->control("auswahl_gruppe")->choose(g - 1); }
    void takeOver() { ui_->click("daten_uebernehmen"); }
    // Concatenates rows 1..8 of 32 cells each, so cell (r, k) sits at index (r-1)*32 + k-1, which
    // aGroupByteShowsItsZonesAndTheName relies on.
    QString shownZones() {
        QString cells;
        for (int r = 1; r <= 8; ++r)
            for (int k = 1; k <= 32; ++k)
                cells += grid().text(r, k);
        return cells;
    }

private slots:
    // Every test gets an empty model and a new editor on it, so no state carries over between test
    // functions.
    void init() {
        model_ = SystemModel();
        open();
    }
    // The driver is dropped before the editor it was built on, the reverse of open().
    void cleanup() {
        ui_.reset();
        editor_.reset();
    }

    // Goes through the main window's real menu path: the lambda reads what the modal shows,
    // renames group 1, takes over and then cancels. The take-over must keep the name even though
    // cancel follows, and the zones must stay as in the demo.
    void groupsMenuOpensTheWindowOnGroup1() {
        MainWindow main(noSerialPort());
        demo::buildInstallation(main.model());
        QString seen;
        openFromMenu(main, "gruppen_show", [&](QWidget& modal) {
            const auto* grid = modal.findChild<GridTable*>("grid_gruppen");
            seen = modal.objectName() + ":" + modal.windowTitle() + ":" +
                   modal.findChild<CodeList*>("auswahl_gruppe")->currentText() + ":" + grid->text(1, 2) +
                   grid->text(1, 3);
            modal.findChild<QLineEdit*>("txt_bez")->setText("Treppenhaus");
            modal.findChild<QPushButton*>("daten_uebernehmen")->click();
            modal.findChild<QPushButton*>("gruppen_abbruch")->click();
        });
        // The demo's group 1 holds zones 1..16: columns 1 and 2, not column 3.
        QCOMPARE(seen, QStringLiteral("frm_gruppen:LS Gruppen:1:10"));
        QCOMPARE(main.model().bez_gruppe(1), QStringLiteral("Treppenhaus"));
        QCOMPARE(stored(main.model(), 1), stored(demoInstallation(), 1));
    }

    // Column k's heading spans zones (k-1)*8+1 to k*8, so column 32 gives 249 to 256.
    void headingsNameTheZonesOfEachRowAndColumn_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("corner") << 0 << 0 << "Bereich";
        QTest::newRow("column 1, wide separator") << 0 << 1 << "1   -   8";
        QTest::newRow("column 2, wide separator") << 0 << 2 << "9   -   16";
        QTest::newRow("column 3, narrow separator") << 0 << 3 << "17  -  24";
        QTest::newRow("column 32") << 0 << 32 << "249  -  256";
        QTest::newRow("row 1") << 1 << 0 << "1";
        QTest::newRow("row 8") << 8 << 0 << "8";
    }

    void headingsNameTheZonesOfEachRowAndColumn() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QCOMPARE(grid().text(row, column), text);
        // The group list holds groups 1..50 whichever heading row is checked.
        QCOMPARE(ui_->control("auswahl_gruppe")->count(), 50);
        QCOMPARE(ui_->control("auswahl_gruppe")->itemText(49), QStringLiteral("50"));
    }

    // 0x81 sets bits 0 and 7 of column 1, that is rows 1 and 8, and 0x80 in column 32 is row 8,
    // zone 256. The name carries 11 trailing NULs to reach 16 characters, and the field must show
    // it without them.
    void aGroupByteShowsItsZonesAndTheName() {
        model_.gruppendaten(7, 1) = 0x81;
        model_.gruppendaten(7, 32) = 0x80;
        model_.bez_gruppe(7) = QStringLiteral("Halle") + QString(11, QChar(0));
        showGroup(7);
        QString expected = QString(256, '0');
        expected[0] = '1';           // row 1, column 1: zone 1
        expected[7 * 32] = '1';      // row 8, column 1: zone 8
        expected[7 * 32 + 31] = '1'; // row 8, column 32: zone 256
        QCOMPARE(shownZones(), expected);
        QCOMPARE(ui_->control<QLineEdit>("txt_bez")->text(), QStringLiteral("Halle"));
    }

    // Clicks are (column, row), with 0 meaning the heading. A cell toggles one bit, a column
    // heading its whole byte, a row heading sets or clears that bit in all 32 columns, and the
    // corner toggles all 256 zones. For example, column 3 sets byte 3 to 255, then row 3 clears
    // bit 2 everywhere, leaving 255-4 = 251 in column 3 and 0 elsewhere.
    void clicksSwitchZonesAndTakeOverStoresThem_data() {
        QTest::addColumn<QList<QPoint>>("clicks"); // (column, row)
        QTest::addColumn<GroupBytes>("expected");
        QTest::newRow("cell row 3, column 2: zone 11") << QList<QPoint>{{2, 3}} << bytes(0, {{2, 4}});
        QTest::newRow("the same cell twice") << QList<QPoint>{{2, 3}, {2, 3}} << bytes(0);
        QTest::newRow("column 5 once: zones 33..40") << QList<QPoint>{{5, 0}} << bytes(0, {{5, 255}});
        QTest::newRow("column 5 twice") << QList<QPoint>{{5, 0}, {5, 0}} << bytes(0);
        QTest::newRow("column 3, then row 3 clears row 3")
            << QList<QPoint>{{3, 0}, {0, 3}} << bytes(0, {{3, 255 - 4}});
        QTest::newRow("row 8: every eighth zone") << QList<QPoint>{{0, 8}} << bytes(128);
        QTest::newRow("corner: all 256 zones") << QList<QPoint>{{0, 0}} << bytes(255);
        QTest::newRow("corner, then a cell") << QList<QPoint>{{0, 0}, {32, 8}} << bytes(255, {{32, 127}});
        QTest::newRow("corner twice") << QList<QPoint>{{0, 0}, {0, 0}} << bytes(0);
    }

    void clicksSwitchZonesAndTakeOverStoresThem() {
        QFETCH(QList<QPoint>, clicks);
        QFETCH(GroupBytes, expected);
        showGroup(4);
        // QPoint holds (column, row), so y() is passed as the row.
        for (const QPoint& click : clicks)
            clickCell(grid(), click.y(), click.x());
        QCOMPARE(stored(model_, 4), bytes(0)); // nothing stored before "Übernehmen"
        takeOver();
        QCOMPARE(stored(model_, 4), expected);
        // Take-over keeps the window open and writes only the shown group, which is checked on its
        // neighbours 3 and 5.
        QVERIFY(editor_->isVisible());
        for (int g : {3, 5})
            QCOMPARE(stored(model_, g), bytes(0));
    }

    void aClickedZoneShowsItsNumber() {
        // Row 3 of column 2 is zone (2-1)*8+3 = 11.
        clickCell(grid(), 3, 2);
        QCOMPARE(ui_->control<QLabel>("gr_wert")->text(), QStringLiteral("11"));
    }

    // The test makes a corner toggle, a cell toggle and a rename on group 1, then shows group 2
    // and group 1 again. The grid and the name must come back from the model, which stays
    // untouched.
    void pickingAnotherGroupDropsEditsNotTakenOver() {
        model_.gruppendaten(1, 2) = 0x0F;
        model_.bez_gruppe(1) = QStringLiteral("Flur");
        showGroup(1);
        const QString asStored = shownZones();
        clickCell(grid(), 0, 0);
        clickCell(grid(), 1, 1);
        ui_->control<QLineEdit>("txt_bez")->setText("geändert");
        showGroup(2);
        showGroup(1);
        QCOMPARE(shownZones(), asStored);
        QCOMPARE(ui_->control<QLineEdit>("txt_bez")->text(), QStringLiteral("Flur"));
        QCOMPARE(model_.gruppendaten(1, 2), 0x0F);
        QCOMPARE(model_.bez_gruppe(1), QStringLiteral("Flur"));
    }

    void takeOverStoresTheNameOfTheShownGroupOnly() {
        // Only the first 16 characters reach the model, so "Tiefgarage Ebene -2 Nord" is stored as
        // "Tiefgarage Ebene", and group 49 keeps its default name.
        showGroup(50);
        ui_->control<QLineEdit>("txt_bez")->setText("Tiefgarage Ebene -2 Nord");
        takeOver();
        QCOMPARE(model_.bez_gruppe(50), QStringLiteral("Tiefgarage Ebene"));
        QCOMPARE(model_.bez_gruppe(49), QStringLiteral("Gruppe 49"));
    }

    // Another group shown first, then this one: taking it over unchanged leaves the whole model as it
    // was, the packed image and the group names included, which are stored as every label is.
    void unchangedTakeOverAfterAnotherGroupKeepsTheModel_data() {
        QTest::addColumn<int>("shownFirst");
        QTest::addColumn<int>("group");
        QTest::newRow("all zones after a few") << 4 << 6;
        QTest::newRow("a few after all zones") << 6 << 4;
        QTest::newRow("an empty group after a full one") << 6 << 30;
    }

    // Showing shownFirst beforehand leaves another group's grid in the editor before `group` is
    // shown. tabellen_packen must return false and differingParts must find 0 parts, so nothing in
    // the model moved.
    void unchangedTakeOverAfterAnotherGroupKeepsTheModel() {
        QFETCH(int, shownFirst);
        QFETCH(int, group);
        model_ = demoInstallation();
        const SystemModel before = model_;
        open();
        showGroup(shownFirst);
        showGroup(group);
        takeOver();
        QVERIFY(!tabellen_packen(model_));
        QCOMPARE(differingParts(model_, before), 0u);
    }

    void cancelClosesWithoutStoring() {
        // Group 1's default name is read first so the check does not depend on its text.
        const QString name = model_.bez_gruppe(1);
        // Group 1 is shown on opening: the corner click marks all 256 of its zones and the name is
        // changed, and cancel must close the window without storing either.
        clickCell(grid(), 0, 0);
        ui_->control<QLineEdit>("txt_bez")->setText("verworfen");
        ui_->click("gruppen_abbruch");
        QVERIFY(!editor_->isVisible());
        QCOMPARE(stored(model_, 1), bytes(0));
        QCOMPARE(model_.bez_gruppe(1), name);
    }

    // Pointing at a heading keeps the other coordinate of the last cell. (32, 8) then column 3's
    // heading gives zone (3-1)*8+8 = 24, and (5, 2) then row 4's heading gives (5-1)*8+4 = 36. A
    // heading pointed at first names no zone.
    void zoneNumberFollowsThePointer_data() {
        QTest::addColumn<QList<QPoint>>("path"); // (column, row)
        QTest::addColumn<QString>("shown");
        QTest::newRow("last cell") << QList<QPoint>{{32, 8}} << "256";
        QTest::newRow("first cell") << QList<QPoint>{{1, 1}} << "1";
        QTest::newRow("column heading keeps the row") << QList<QPoint>{{32, 8}, {3, 0}} << "24";
        QTest::newRow("row heading keeps the column") << QList<QPoint>{{5, 2}, {0, 4}} << "36";
        QTest::newRow("a heading alone names no zone") << QList<QPoint>{{3, 0}} << "";
    }

    void zoneNumberFollowsThePointer() {
        QFETCH(QList<QPoint>, path);
        QFETCH(QString, shown);
        for (const QPoint& cell : path)
            pointAtCell(grid(), cell.y(), cell.x());
        QCOMPARE(ui_->control<QLabel>("gr_wert")->text(), shown);
    }
};

QTEST_MAIN(GroupsEditorTest)
#include "groups_editor_test.moc"

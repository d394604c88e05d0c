/*
 * Tests GridTable, a grid addressed by (row, column) where, in Headings mode, row 0 and column 0
 * are the headings and (0, 0) is the corner, so headings and data share one numbering. Widths and
 * heights are set in twips, and zero hides a row or column until a size is set again. clickCell
 * and pointAtCell move the pointer; clicked and pointerOverCell report the row and then the
 * column, headings and corner included, and currentRow follows both setCurrentRow and clicks.
 */
#include "support/grid_pointer.h"
#include "ui/grid_table.h"

#include <QSignalSpy>
#include <QtTest>

class GridTableTest : public QObject {
    Q_OBJECT

private slots:
    void headingsAndCellsAreCountedLikeTheWindowsCountThem() {
        // Four rows and three columns, so (3, 2) is the last data cell.
        GridTable grid(4, 3, GridTable::FirstColumn::Headings);
        grid.setText(0, 0, "Bereich");
        grid.setText(0, 2, "8");
        grid.setText(3, 0, "3");
        grid.setText(3, 2, "1");
        QCOMPARE(grid.text(0, 0), QStringLiteral("Bereich"));
        QCOMPARE(grid.text(0, 2), QStringLiteral("8"));
        QCOMPARE(grid.text(3, 0), QStringLiteral("3"));
        QCOMPARE(grid.text(3, 2), QStringLiteral("1"));
        // A cell never set reads as an empty string.
        QCOMPARE(grid.text(2, 1), QString());

        GridTable plain(3, 2, GridTable::FirstColumn::Data);
        plain.setText(0, 0, "Nr.");
        plain.setText(2, 0, "2");
        QCOMPARE(plain.text(0, 0), QStringLiteral("Nr."));
        QCOMPARE(plain.text(2, 0), QStringLiteral("2"));
    }

    void clicksReportTheCellHeadingsAndCornerIncluded_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("data cell") << 3 << 2;
        QTest::newRow("column heading") << 0 << 2;
        QTest::newRow("row heading") << 2 << 0;
        QTest::newRow("corner") << 0 << 0;
    }

    void clicksReportTheCellHeadingsAndCornerIncluded() {
        QFETCH(int, row);
        QFETCH(int, column);
        GridTable grid(4, 4, GridTable::FirstColumn::Headings);
        grid.setText(0, 0, "Bereich");
        // Fixed sizes keep every cell, headings included, inside the 400 × 300 view, so each click
        // lands on its cell.
        for (int c = 0; c < 4; ++c)
            grid.setColumnWidthTwips(c, 600);
        for (int r = 0; r < 4; ++r)
            grid.setRowHeightTwips(r, 450);
        grid.resize(400, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy clicked(&grid, &GridTable::clicked);
        clickCell(grid, row, column);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), row);
        QCOMPARE(clicked.at(0).at(1).toInt(), column);
    }

    void sizesAreTwipsAndZeroHides() {
        GridTable grid(6, 3, GridTable::FirstColumn::Data);
        grid.setColumnWidthTwips(0, 1500);
        grid.setColumnWidthTwips(1, 900);
        grid.setColumnWidthTwips(2, 0);
        grid.setRowHeightTwips(0, 500);
        for (int r = 1; r <= 5; ++r)
            grid.setRowHeightTwips(r, r == 3 ? 0 : 300);
        grid.resize(400, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The sizes come out at 15 twips per pixel: 1500 → 100 and 900 → 60, while 500 → 33.3 is
        // cut to 33.
        QCOMPARE(grid.cellRect(1, 0).width(), 100);
        QCOMPARE(grid.cellRect(1, 1).width(), 60);
        QCOMPARE(grid.cellRect(0, 1).height(), 33);
        QCOMPARE(grid.cellRect(2, 1).height(), 20);
        QVERIFY(!grid.isColumnShown(2));
        QVERIFY(!grid.isRowShown(3));
        QVERIFY(grid.cellRect(3, 0).isEmpty());
        // The row after a hidden one follows directly below the one before it.
        QCOMPARE(grid.cellRect(4, 0).top(), grid.cellRect(2, 0).bottom() + 1);
        // A non-zero height shows the hidden row again.
        grid.setRowHeightTwips(3, 300);
        QVERIFY(grid.isRowShown(3));
    }

    void thePointerIsFollowedOverCellsAndHeadings() {
        GridTable grid(9, 5, GridTable::FirstColumn::Headings);
        grid.setText(0, 0, "Bereich");
        grid.setColumnWidthTwips(0, 900);
        for (int c = 1; c < 5; ++c)
            grid.setColumnWidthTwips(c, 400);
        grid.setRowHeightTwips(0, 800);
        for (int r = 1; r < 9; ++r)
            grid.setRowHeightTwips(r, 500);
        grid.resize(400, 500);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy over(&grid, &GridTable::pointerOverCell);
        // Each point is (column, row); pointAtCell takes the row first, and the check below
        // rebuilds the points in the same order from the signal's row and column.
        const QList<QPoint> path = {{4, 8}, {4, 8}, {1, 3}, {0, 3}, {2, 0}, {0, 0}};
        for (const QPoint& cell : path)
            pointAtCell(grid, cell.y(), cell.x());
        QList<QPoint> reported;
        for (const QList<QVariant>& signal : over)
            reported << QPoint(signal.at(1).toInt(), signal.at(0).toInt());
        // The same cell twice in a row is reported once.
        QCOMPARE(reported, (QList<QPoint>{{4, 8}, {1, 3}, {0, 3}, {2, 0}, {0, 0}}));
    }

    void theCurrentRowIsSetByProgramAndByAClick() {
        GridTable grid(12, 2, GridTable::FirstColumn::Data);
        for (int c = 0; c < 2; ++c)
            grid.setColumnWidthTwips(c, 1200);
        grid.resize(300, 400);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setCurrentRow(11);
        QCOMPARE(grid.currentRow(), 11);
        clickCell(grid, 2, 1);
        QCOMPARE(grid.currentRow(), 2);
        // -1 leaves no row current.
        grid.setCurrentRow(-1);
        QCOMPARE(grid.currentRow(), -1);
    }
};

QTEST_MAIN(GridTableTest)
#include "grid_table_test.moc"

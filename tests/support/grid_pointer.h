#pragma once

#include "ui/grid_table.h"

#include <QList>
#include <QStringList>
#include <QtTest>

// The child that draws the cell, and the cell's centre in that child's coordinates: where a user
// would put the pointer. None while the cell is hidden or not wholly in view, where no user could
// aim at it.
inline QWidget* cellUnderPointer(GridTable& grid, int row, int column, QPoint& point) {
    const QRect cell = grid.cellRect(row, column);
    if (cell.isEmpty() || !grid.rect().contains(cell))
        return nullptr;
    QWidget* target = grid.childAt(cell.center());
    if (target)
        point = target->mapFrom(&grid, cell.center());
    return target;
}

// A click where a user would click: on whatever child draws the cell.
inline void clickCell(GridTable& grid, int row, int column) {
    QPoint point;
    QWidget* target = cellUnderPointer(grid, row, column, point);
    QVERIFY2(target, qPrintable(QStringLiteral("cell %1, %2 not in view").arg(row).arg(column)));
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
}

inline void pointAtCell(GridTable& grid, int row, int column) {
    QPoint point;
    QWidget* target = cellUnderPointer(grid, row, column, point);
    QVERIFY2(target, qPrintable(QStringLiteral("cell %1, %2 not in view").arg(row).arg(column)));
    QTest::mouseMove(target, point);
}

// The data rows a user sees; the heading row is always there.
inline QList<int> shownRows(const GridTable& grid) {
    QList<int> rows;
    for (int r = 1; r < grid.rowCount(); ++r)
        if (grid.isRowShown(r))
            rows << r;
    return rows;
}

// The texts of a row from firstColumn to the last.
inline QStringList rowTexts(const GridTable& grid, int row, int firstColumn = 0) {
    QStringList texts;
    for (int c = firstColumn; c < grid.columnCount(); ++c)
        texts << grid.text(row, c);
    return texts;
}

#pragma once

#include <QGridLayout>
#include <QList>
#include <QString>
#include <QWidget>

// Element k of a control array is the widget named name_k; tests and editors find it by that name.
inline QString elementName(const QString& name, int k) {
    return name + QLatin1Char('_') + QString::number(k);
}

// Creates count controls named name_0 .. name_(count - 1), each made by make(k).
template <typename Make> auto makeControlArray(const QString& name, int count, Make make) {
    QList<decltype(make(0))> controls;
    controls.reserve(count);
    for (int k = 0; k < count; ++k) {
        auto* control = make(k);
        control->setObjectName(elementName(name, k));
        controls << control;
    }
    return controls;
}

// Which control of an array stands at the top of a column: element 0, or the last element (for a
// bit set whose top row shows the highest bit, like the relay types of the zone relays).
enum class ColumnOrder { FirstOnTop, LastOnTop };

// Puts the controls into one column of a grid, one per row from firstRow down.
template <typename Control>
void placeInColumn(QGridLayout& grid, const QList<Control*>& controls, int firstRow, int column,
                   ColumnOrder order = ColumnOrder::FirstOnTop) {
    const int count = static_cast<int>(controls.size());
    for (int k = 0; k < count; ++k) {
        const int row = order == ColumnOrder::FirstOnTop ? k : count - 1 - k;
        grid.addWidget(controls[k], firstRow + row, column);
    }
}

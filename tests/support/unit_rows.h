#pragma once

#include "core/model/system_model.h"

#include <QVector>

// Snapshots of the unit table, to compare what a window wrote with what was there before.

// Fields 1..fields of one unit.
inline QVector<int> unitRow(const SystemModel& model, int unit, int fields) {
    QVector<int> cells;
    for (int j = 1; j <= fields; ++j)
        cells << model.unit_daten(unit, j);
    return cells;
}

// Fields 1.. of one unit, as many as there are cells.
inline void setUnitRow(SystemModel& model, int unit, const QVector<int>& cells) {
    for (int j = 1; j <= cells.size(); ++j)
        model.unit_daten(unit, j) = static_cast<std::int16_t>(cells[j - 1]);
}

// Every field of every unit, field 0 and unit 0 included: a window must not touch what it does not
// show.
inline QVector<int> allUnitRows(const SystemModel& model) {
    using Table = decltype(model.unit_daten);
    QVector<int> cells;
    for (int unit = 0; unit <= Table::rows; ++unit)
        for (int j = 0; j <= Table::cols; ++j)
            cells << model.unit_daten(unit, j);
    return cells;
}

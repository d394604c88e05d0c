/*
 * Turns differences into string rows whose cells follow the Column enum. table puts the headings
 * row first.
 */
#include "core/catalogue/difference_table.h"

namespace difference_table {
QStringList headings(const QString& sourceA, const QString& sourceB) {
    return {QStringLiteral("Fenster"),
            QStringLiteral("Datensatz"),
            QStringLiteral("Feld"),
            QStringLiteral("Adressen"),
            sourceA,
            sourceB};
}

QStringList row(const Difference& difference) {
    const CatalogueEntry& entry = *difference.entry;
    // The cell order must match headings() and the Column enum, because the view and the CSV
    // address cells by those columns.
    return {entry.window().caption, entry.record(),   difference.caption,
            entry.addressText(),    difference.textA, difference.textB};
}

QList<QStringList> table(const std::vector<Difference>& differences, const QString& sourceA,
                         const QString& sourceB) {
    QList<QStringList> rows;
    // Reserves one row per difference plus the headings row.
    rows.reserve(static_cast<qsizetype>(differences.size()) + 1);
    rows << headings(sourceA, sourceB);
    for (const Difference& difference : differences)
        rows << row(difference);
    return rows;
}
QString countText(std::size_t count) {
    // For example, 0 gives "0 Unterschiede".
    return count == 1 ? QStringLiteral("1 Unterschied") : QStringLiteral("%1 Unterschiede").arg(count);
}
} // namespace difference_table

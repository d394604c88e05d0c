#pragma once

#include "core/catalogue/catalogue.h"

#include <QList>
#include <QStringList>
#include <vector>

// The differences of two images as a table, the same for the compare window, its CSV and the
// command-line tool: the window's caption, the record, the field, its addresses, then what each side
// shows, under a heading that names both sides by their sources.
namespace difference_table {
enum Column { kWindow, kRecord, kField, kAddresses, kSideA, kSideB, kColumns };

// "Fenster", "Datensatz", "Feld", "Adressen", then the two sources.
QStringList headings(const QString& sourceA, const QString& sourceB);
QStringList row(const Difference& difference);
// "1 Unterschied", "n Unterschiede".
QString countText(std::size_t count);
// The headings, then one row per difference.
QList<QStringList> table(const std::vector<Difference>& differences, const QString& sourceA,
                         const QString& sourceB);
} // namespace difference_table

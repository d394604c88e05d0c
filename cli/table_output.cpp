/*
 * Formats a table either as CSV through csv_text or as left-aligned columns, and prints it,
 * reporting a print that fails.
 */
#include "cli/table_output.h"

#include "cli/console.h"

#include "core/files/csv_text.h"

#include <algorithm>

namespace {
constexpr int kColumnGap = 2;

// Cells are trimmed for reading: the blanks some texts carry in the windows only misalign columns.
QString alignedText(const QList<QStringList>& rows) {
    // Widths grow column by column, because rows may differ in length. For example, cells "ab" and
    // "abcd" in one column give width 4, so each cell is padded to 6.
    QList<int> widths;
    for (const QStringList& row : rows)
        for (int c = 0; c < row.size(); ++c) {
            if (c == widths.size())
                widths << 0;
            widths[c] = std::max(widths[c], static_cast<int>(row.at(c).trimmed().size()));
        }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (int c = 0; c < row.size(); ++c)
            line += row.at(c).trimmed().leftJustified(widths.at(c) + kColumnGap);
        // Removes the trailing blanks left by padding the last cells.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    return text;
}
} // namespace

QString tableText(const QList<QStringList>& rows, bool csv) {
    if (csv)
        return QString::fromUtf8(csv_text::format(rows, csv_text::Bom::Without));
    return alignedText(rows);
}

ExitStatus printTable(Console& console, const QList<QStringList>& rows, bool csv) {
    // print returns false when stdout took nothing.
    if (console.print(tableText(rows, csv)))
        return ExitStatus::Success;
    console.report(QStringLiteral("Die Tabelle konnte nicht ausgegeben werden: die Standardausgabe nimmt "
                                  "nichts mehr an."));
    return ExitStatus::BadInput;
}

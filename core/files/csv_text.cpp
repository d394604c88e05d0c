/*
 * Builds CSV bytes from rows of cells. Each cell passes through field, which first prefixes an
 * apostrophe when startsAFormula finds a formula start, then quotes the result if needed. Because
 * the apostrophe comes first, "=A;B" is written as "'=A;B" inside quotes.
 */
#include "core/files/csv_text.h"

#include <QRegularExpression>

namespace csv_text {
namespace {
// A zone label such as "=HYPERLINK(...)" would otherwise be a formula in the user's spreadsheet.
bool startsAFormula(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@");
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9]+([.,][0-9]+)?$"));
    if (text.isEmpty() || !formulaStarts.contains(text.front()))
        return false;
    // A lone "-" and signed decimal numbers such as "-5" or "+3,5" stay unchanged. "-5a" or "=1"
    // gets the apostrophe.
    return text != QLatin1String("-") && !number.match(text).hasMatch();
}

QString field(const QString& cell) {
    const QString text = startsAFormula(cell) ? QLatin1Char('\'') + cell : cell;
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

QByteArray format(const QList<QStringList>& rows, Bom bom) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& cell : row)
            fields << field(cell);
        text += fields.join(QLatin1Char(';')) + QLatin1String("\r\n");
    }
    // The mark goes only at the very start of the byte array, never in front of later rows.
    QByteArray bytes = bom == Bom::With ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    return bytes + text.toUtf8();
}
} // namespace csv_text

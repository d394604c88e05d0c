/*
 * Replaces unsafe characters one by one, then trims blanks and dots at both ends. Example: "
 * Nord: Halle. " becomes "Nord_ Halle"; a name made only of blanks and dots becomes empty.
 */
#include "core/safety/file_name_part.h"

QString fileNamePart(const QString& name) {
    static const QString kUnsafe = QStringLiteral("/\\:*?\"<>|");
    QString part;
    for (const QChar c : name)
        part += c.category() == QChar::Other_Control || kUnsafe.contains(c) ? QLatin1Char('_') : c;
    while (!part.isEmpty() && (part.front() == QLatin1Char(' ') || part.front() == QLatin1Char('.')))
        part.remove(0, 1);
    while (!part.isEmpty() && (part.back() == QLatin1Char(' ') || part.back() == QLatin1Char('.')))
        part.chop(1);
    return part;
}

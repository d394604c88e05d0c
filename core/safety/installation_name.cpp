/*
 * Finds the text that names an installation, and turns any name into a part usable in a file name.
 */
#include "core/safety/installation_name.h"

#include "core/catalogue/catalogue.h"

QString installationName(const SystemImage& image) {
    // Fields are taken in the order recordFields gives them for record 0. The first whose text is
    // not empty after trimming wins, and it is returned trimmed.
    for (const ShownField& field : recordFields(image, CatalogueWindowId::Anlagendaten, 0)) {
        const QString text = field.text.trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// Control characters and the listed characters become "_" one by one; then blanks and dots are
// removed from both ends.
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

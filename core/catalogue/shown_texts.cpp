/*
 * Turns stored values and byte ranges of a SystemImage into the texts the windows show, and only
 * reads the image. flag and digits fall back to other texts when a value has none of its own. flag
 * hands a code other than 0 or 1 to unknownCodeEntry, and digits hands a field that has a byte
 * above 9 to storedValues.
 */
#include "core/catalogue/shown_texts.h"

#include "core/catalogue/entry_list.h"
#include "core/model/cp1252.h"

namespace shown_texts {
QString number(int value) {
    return QString::number(value);
}

QString checked(bool isChecked) {
    return isChecked ? QStringLiteral("ja") : QStringLiteral("nein");
}

QString flag(int value) {
    if (value == 0 || value == 1)
        return checked(value == 1);
    return unknownCodeEntry(value);
}

QString checkedBits(int value, const QStringList& names) {
    QStringList set;
    // Only bits 0..7 are read. For value 6 and names {"A", "B"}, bit 1 gives "B" and bit 2 has no
    // name, so the result is "B, Bit 2".
    for (int k = 0; k < 8; ++k) {
        if (((value >> k) & 1) == 0)
            continue;
        const QString name = k < names.size() ? names[k] : QString();
        set << (name.isEmpty() ? QStringLiteral("Bit %1").arg(k) : name);
    }
    return set.isEmpty() ? QStringLiteral("keine") : set.join(QStringLiteral(", "));
}

// A count of 0 or less yields an empty string.
QString numberedStates(int count, const std::function<QString(int element)>& stateOf) {
    QStringList states;
    for (int element = 1; element <= count; ++element)
        states << QString::number(element) + QLatin1Char(' ') + stateOf(element);
    return states.join(QStringLiteral(", "));
}

QString softwareVersion(int revision) {
    return QStringLiteral("Software: 1.3.") + QString::number(revision);
}

QString characters(const SystemImage& image, int first, int length) {
    QString text;
    // Zero bytes are skipped anywhere, so the bytes 'A', 0, 'B' read "AB".
    for (int address = first; address < first + length; ++address)
        if (const std::uint8_t byte = image(address))
            text += cp1252::toChar(byte);
    return text;
}

QString digits(const SystemImage& image, int first, int length) {
    QString text;
    bool allDigits = true;
    for (int address = first; address < first + length; ++address) {
        text += QString::number(image(address));
        // Bytes 1, 2, 3 give "123", but bytes 1, 12 fall back to "1 12".
        allDigits = allDigits && image(address) <= 9;
    }
    return allDigits ? text : storedValues(image, first, first + length - 1);
}

QString hiddenDigits(int length) {
    return QString(length, QLatin1Char('*'));
}

QString storedValues(const SystemImage& image, int first, int last) {
    QStringList values;
    // If first is greater than last, the result is an empty string.
    for (int address = first; address <= last; ++address)
        values << QString::number(image(address));
    return values.join(QLatin1Char(' '));
}
} // namespace shown_texts

/*
 * Binds one line edit to a run of image bytes holding one digit each. show reads the bytes into
 * the box, falling back to the raw values with a red marker when a byte is above 9; typing turns
 * the marker back. problem and write check the box's text and write it back digit by digit, and
 * reveal switches password masking while keeping the tooltip in step.
 */
#include "editors/units/digit_field.h"

#include "ui/warning_colour.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>

DigitField::DigitField(QLineEdit& box, QLabel& marker, QString name, int firstAddress, int digits)
    : box_(box)
    , marker_(marker)
    , name_(std::move(name))
    , firstAddress_(firstAddress)
    , digits_(digits) {
    box_.setMaxLength(digits_);
    // Any typing clears the red marker, even before the text is valid again.
    QObject::connect(&box_, &QLineEdit::textEdited, &marker_,
                     [marker = &marker_] { setWarningColour(*marker, false); });
}

void DigitField::show(const SystemImage& image) {
    QString digits;
    QStringList values;
    bool allDigits = true;
    // Bytes 1, 2, 3, 4 show as "1234". Bytes 1, 12, 3, 4 show as "1 12 3 4", kept in
    // storedValues_, with the marker red.
    for (int j = 0; j < digits_; ++j) {
        const int value = image(firstAddress_ + j);
        digits += QString::number(value);
        values << QString::number(value);
        allDigits = allDigits && value <= 9;
    }
    storedValues_ = allDigits ? QString() : values.join(QLatin1Char(' '));
    const QString shown = allDigits ? digits : storedValues_;
    // The maximum length grows to fit the stored values: "1 12 3 4" is 8 characters for a
    // four-digit field. The width leaves room for three characters more.
    const int length = std::max(digits_, static_cast<int>(shown.size()));
    box_.setMaxLength(length);
    box_.setFixedWidth(box_.fontMetrics().horizontalAdvance(QString(length + 3, QLatin1Char('0'))));
    box_.setText(shown);
    updateToolTip();
    setWarningColour(marker_, !allDigits);
}

void DigitField::reveal(bool shown) {
    box_.setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    updateToolTip();
}

void DigitField::updateToolTip() {
    if (storedValues_.isEmpty()) {
        box_.setToolTip(QString());
        return;
    }
    const QString notDigits = QStringLiteral("Gespeicherte Werte sind keine Ziffern");
    // The values are named only while the box is unmasked; a masked box's tooltip just says they
    // are not digits.
    box_.setToolTip(box_.echoMode() == QLineEdit::Normal ? notDigits + QStringLiteral(": ") + storedValues_
                                                         : notDigits + QLatin1Char('.'));
}

bool DigitField::showsStoredValues() const {
    // True only while the box holds exactly the text built from the stored values.
    return !storedValues_.isEmpty() && box_.text() == storedValues_;
}

bool DigitField::holdsDigits() const {
    const QString text = box_.text();
    // Exactly digits_ characters, each '0'..'9'; "123" or "12a4" in a four-digit field fail.
    return text.size() == digits_ &&
           std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= '0' && ch <= '9'; });
}

QString DigitField::text() const {
    return box_.text();
}

QString DigitField::problem() const {
    // An untouched box of non-digit values, or a full set of digits, needs no message.
    if (showsStoredValues() || holdsDigits())
        return {};
    return QStringLiteral("Bitte für „%1“ genau %2 Ziffern eingeben.").arg(name_).arg(digits_);
}

void DigitField::write(SystemImage& image) const {
    if (!holdsDigits())
        return;
    const QString text = box_.text();
    for (int j = 0; j < digits_; ++j)
        image(firstAddress_ + j) = static_cast<std::uint8_t>(text.at(j).unicode() - '0');
}

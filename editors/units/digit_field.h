#pragma once

#include "core/model/system_image.h"

#include <QString>

class QLabel;
class QLineEdit;

// A number kept one decimal digit per image byte, the first digit at the lowest address (the
// passwords and the installation ID), edited as the text of one box. There is one per box, and it
// stays where it was made (no copy, no move), so that a reaction of its box may refer to it.
class DigitField {
public:
    // marker is the caption that turns red while the box shows values that are no digits.
    DigitField(QLineEdit& box, QLabel& marker, QString name, int firstAddress, int digits);
    DigitField(const DigitField&) = delete;
    DigitField& operator=(const DigitField&) = delete;

    // A byte above 9 has no digit: the box then shows the stored values as they are, apart, with
    // the marker red, and leaves them as they are unless the user types a new number. The box is
    // made as wide as what it shows. Its tooltip says so, and names the stored values only while the
    // box shows what it holds: a masked password box never gives its digits away.
    void show(const SystemImage& image);
    // Shows what a password box holds, or masks it again with "*".
    void reveal(bool shown);
    // Empty when the box can be written, otherwise a message that names the box.
    QString problem() const;
    // Writes the digits; a box still showing the stored values that are no digits writes nothing.
    void write(SystemImage& image) const;
    // Whether the box holds exactly its number of digits.
    bool holdsDigits() const;
    QString text() const;

private:
    bool showsStoredValues() const;
    void updateToolTip();

    QLineEdit& box_;
    QLabel& marker_;
    QString name_;
    int firstAddress_;
    int digits_;
    QString storedValues_; // the text shown for bytes above 9; empty when every byte was a digit
};

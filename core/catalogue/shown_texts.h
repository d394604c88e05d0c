#pragma once

#include "core/model/system_image.h"

#include <QString>
#include <QStringList>
#include <functional>

// How the windows show values that are no list entry: numbers, check boxes, texts, digits.
namespace shown_texts {
QString number(int value);

// A check box: "ja" when checked, "nein" when not.
QString checked(bool isChecked);

// A check box over a byte that holds 0 or 1. Any other value is the box's partial state, which no
// text names: it reads like a list's entry for a value it does not know, "n ?".
QString flag(int value);

// A row of check boxes over the bits of a byte (bit k is box k): the names of the checked ones,
// "keine" when none is. A box the window has no caption for is named "Bit k".
QString checkedBits(int value, const QStringList& names);

// Elements 1..count of a control array, each with its number and what it shows: "1 Schließer, 2 Öffner".
QString numberedStates(int count, const std::function<QString(int element)>& stateOf);

// "Software: 1.3." followed by the revision, as the windows show a version: every unit and station
// reports only the last part of its version, the rest is the same for all of them.
QString softwareVersion(int revision);

// A text field of one byte per character; the 0 bytes are left out, wherever they stand.
QString characters(const SystemImage& image, int first, int length);

// A number kept one decimal digit per byte; a byte above 9 has no digit, and then the field reads as
// its stored values apart, as the password window shows them.
QString digits(const SystemImage& image, int first, int length);

// A password: one "*" per digit, whatever it holds.
QString hiddenDigits(int length);

// The stored values of first..last apart: "0 12 255".
QString storedValues(const SystemImage& image, int first, int last);
} // namespace shown_texts

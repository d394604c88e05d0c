#pragma once

#include <QList>

class CodeList;
class QCheckBox;

// A stored byte (or word) shown as one two-state control per bit: control k shows bit k, weight
// 2^k. A check box is set when it is checked; a two-entry list when its second entry (code 1) is
// chosen, as with "Schließer"/"Öffner" or a line fed by the other amplifier. Split a field over
// several groups with QList::mid, e.g. bitsOf(boxes.mid(8, 8)) for the second byte.
void showBits(const QList<QCheckBox*>& boxes, int value);
int bitsOf(const QList<QCheckBox*>& boxes);
// The same for a stored byte with more bits than boxes: the bits no box stands for keep the value
// they have in stored, so a take-over without an edit writes the byte back as it was.
int bitsOf(const QList<QCheckBox*>& boxes, int stored);

void showBits(const QList<CodeList*>& lists, int value);
int bitsOf(const QList<CodeList*>& lists);

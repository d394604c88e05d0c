/*
 * Copies an integer's low bits to and from a row of two-state controls by shifting and masking,
 * bit k to control k. A check box counts as set when checked, and a code list when its code is 1.
 */
#include "ui/bit_set.h"

#include "ui/code_list.h"

#include <QCheckBox>

namespace {
bool bitSet(int value, int k) {
    return (value >> k) & 1;
}
} // namespace

void showBits(const QList<QCheckBox*>& boxes, int value) {
    for (int k = 0; k < boxes.size(); ++k)
        boxes[k]->setChecked(bitSet(value, k));
}

int bitsOf(const QList<QCheckBox*>& boxes) {
    int value = 0;
    for (int k = 0; k < boxes.size(); ++k)
        if (boxes[k]->isChecked())
            value |= 1 << k;
    return value;
}

// Example: three boxes give shown = 7, so a stored 0xAB keeps 0xA8 and the boxes supply bits 0 to
// 2. Stored bits above bit 7 are dropped.
int bitsOf(const QList<QCheckBox*>& boxes, int stored) {
    constexpr int kByte = 0xFF;
    const int shown = (1 << boxes.size()) - 1;
    return (stored & kByte & ~shown) | bitsOf(boxes);
}

void showBits(const QList<CodeList*>& lists, int value) {
    for (int k = 0; k < lists.size(); ++k)
        lists[k]->showCode(bitSet(value, k) ? 1 : 0);
}

int bitsOf(const QList<CodeList*>& lists) {
    int value = 0;
    for (int k = 0; k < lists.size(); ++k)
        if (lists[k]->code() == 1)
            value |= 1 << k;
    return value;
}

/*
 * showFlag allows the partial state only for a stored value other than 0 or 1 and keeps that
 * value, and flag gives back 0 or 1 for the two plain states and the kept value for the partial
 * one; for example a stored 5 shows partial and flag returns 5 until the user picks a plain state.
 */
#include "editors/units/flag_box.h"

FlagBox::FlagBox(const QString& name, const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {
    setObjectName(name);
}

void FlagBox::showFlag(int value) {
    const bool flag = value == 0 || value == 1;
    otherValue_ = flag ? 0 : value;
    setTristate(!flag);
    setCheckState(flag ? (value ? Qt::Checked : Qt::Unchecked) : Qt::PartiallyChecked);
}

int FlagBox::flag() const {
    switch (checkState()) {
    case Qt::Unchecked:
        return 0;
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        break;
    }
    return otherValue_;
}

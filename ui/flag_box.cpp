/*
 * A check box that maps its ticked and clear states to 0 and 1, in either order, and keeps any
 * other stored value in its partial state.
 */
#include "ui/flag_box.h"

FlagBox::FlagBox(const QString& name, const QString& text, QWidget* parent, Ticked ticked)
    : QCheckBox(text, parent)
    , tickedValue_(ticked == Ticked::AtOne ? 1 : 0) {
    setObjectName(name);
}

void FlagBox::showFlag(int value) {
    const bool flag = value == 0 || value == 1;
    // Example: showFlag(7) keeps 7, and flag() returns it while the box stays partial.
    otherValue_ = flag ? 0 : value;
    setTristate(!flag);
    setCheckState(!flag ? Qt::PartiallyChecked : value == tickedValue_ ? Qt::Checked : Qt::Unchecked);
}

int FlagBox::flag() const {
    switch (checkState()) {
    case Qt::Unchecked:
        return 1 - tickedValue_;
    case Qt::Checked:
        return tickedValue_;
    case Qt::PartiallyChecked:
        break;
    }
    return otherValue_;
}

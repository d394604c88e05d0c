#pragma once

#include <QCheckBox>

// A check box over a stored flag byte that holds one of two values, 0 and 1. Any other stored value
// shows as the box's third, partial state and is given back unchanged while the box stays in that
// state, so that showing and taking over never turns it into a 0 or a 1; a click leaves the partial
// state like any other.
class FlagBox : public QCheckBox {
    Q_OBJECT
public:
    // Which stored value a ticked box stands for; the other of 0 and 1 is a clear box.
    enum class Ticked { AtOne, AtZero };

    FlagBox(const QString& name, const QString& text, QWidget* parent, Ticked ticked = Ticked::AtOne);

    void showFlag(int value);
    int flag() const;

private:
    int tickedValue_;
    int otherValue_ = 0;
};

#pragma once

#include <QCheckBox>

// A check box over a stored flag, 0 off and 1 on. Any other stored value shows as the box's third,
// partial state and is given back unchanged while the box stays in that state, so that showing and
// taking over never turns it into a 1.
class FlagBox : public QCheckBox {
    Q_OBJECT
public:
    FlagBox(const QString& name, const QString& text, QWidget* parent);

    void showFlag(int value);
    int flag() const;

private:
    int otherValue_ = 0;
};

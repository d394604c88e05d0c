#include "ui/focus_wheel.h"

#include <QEvent>
#include <QWidget>

namespace {
class WheelOnlyWithFocus : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        // Filtered but not accepted: the application hands the wheel on to the parent.
        event->ignore();
        return true;
    }
};
} // namespace

void takeWheelOnlyWithFocus(QWidget& control) {
    control.setFocusPolicy(Qt::StrongFocus);
    control.installEventFilter(new WheelOnlyWithFocus(&control));
}

#include "ui/warning_colour.h"

#include <QPalette>
#include <QWidget>

namespace {
const QColor kWarningRed(255, 0, 0);
}

void setWarningColour(QWidget& control, bool clash) {
    if (!clash) {
        // An empty palette drops the red roles, so the control follows the system palette again.
        control.setPalette(QPalette());
        control.setAutoFillBackground(false);
        return;
    }
    QPalette red = control.palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        red.setColor(role, kWarningRed);
    control.setPalette(red);
    control.setAutoFillBackground(true);
}

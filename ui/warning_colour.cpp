#include "ui/warning_colour.h"

#include <QWidget>

namespace {
// The control's own class as the selector, so that its drop-down list keeps the usual colours; the
// text box of an editable list is part of the control and turns red with it.
QString warningSheet(const QWidget& control) {
    const QString type = QString::fromLatin1(control.metaObject()->className());
    // With a border of its own the list is drawn flat by the sheet; with a background alone some
    // styles shade it to pink.
    return QStringLiteral("%1 { background-color: #ff0000; border: 1px solid #800000; padding: 1px 4px; }"
                          " %1 QLineEdit { background-color: #ff0000; }")
        .arg(type);
}
} // namespace

void setWarningColour(QWidget& control, bool clash) {
    control.setStyleSheet(clash ? warningSheet(control) : QString());
}

bool showsWarningColour(const QWidget& control) {
    return !control.styleSheet().isEmpty() && control.styleSheet() == warningSheet(control);
}

/*
 * Masks a line edit's text and sets the mask character through a style sheet.
 */
#include "ui/password_box.h"

#include <QLineEdit>

void makePasswordBox(QLineEdit& box) {
    box.setEchoMode(QLineEdit::Password);
    box.setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

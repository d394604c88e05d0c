#pragma once

#include <QDialog>

class QLineEdit;

// `frm_anmeldung`: asks for the six-digit login code. The dialog only checks the length; the central
// unit judges the code.
class LoginDialog : public QDialog {
    Q_OBJECT
public:
    LoginDialog(const QString& lastCode, QWidget* parent = nullptr);

signals:
    // "Anmelden" with a code of six characters; the dialog closes right after.
    void codeEntered(const QString& code);

private:
    void submit();

    QLineEdit* code_ = nullptr;
};

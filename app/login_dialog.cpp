/*
 * Builds the login dialog: a password-style field filled with the last code and capped at six
 * characters, a default "Anmelden" button and an "Abbruch" button that rejects. submit checks only
 * that exactly six characters were entered. If so it emits codeEntered and closes with accept,
 * otherwise it shows a message and keeps the dialog open.
 */
#include "app/login_dialog.h"

#include "ui/password_box.h"
#include "ui/user_prompts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kCodeLength = 6;
}

LoginDialog::LoginDialog(const QString& lastCode, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frm_anmeldung"));
    setWindowTitle(QStringLiteral("Anmeldung"));
    setModal(true);

    auto* caption = new QLabel(QStringLiteral("Passwort:"), this);
    caption->setObjectName(QStringLiteral("Label2"));
    caption->setToolTip(QStringLiteral("Passwort Zugangsebene 4"));
    code_ = new QLineEdit(lastCode, this);
    code_->setObjectName(QStringLiteral("an_Code"));
    makePasswordBox(*code_);
    code_->setMaxLength(kCodeLength);
    caption->setBuddy(code_);

    auto* ok = new QPushButton(QStringLiteral("Anmelden"), this);
    ok->setObjectName(QStringLiteral("bt_ok"));
    ok->setDefault(true); // Enter in the code field logs in
    auto* cancel = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel->setObjectName(QStringLiteral("bt_abbruch"));
    // Without this, "Abbruch" could take Enter as an auto-default button while it has focus;
    // turning it off leaves "Anmelden" as the only default.
    cancel->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(code_, 0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 1, 0, 1, 2);

    connect(ok, &QPushButton::clicked, this, &LoginDialog::submit);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void LoginDialog::submit() {
    // setMaxLength already caps the input at six, so this rejects only shorter codes, such as five
    // digits, and the dialog stays open for another try.
    if (code_->text().size() != kCodeLength) {
        prompts().message(this, QStringLiteral("Passwort prüfen"));
        return;
    }
    // The signal goes out before accept(), so a receiver gets the code while the dialog is still
    // open.
    emit codeEntered(code_->text());
    accept();
}

/*
 * Tests LoginDialog, which is built with the last code already entered. One test checks the object
 * names, German captions and a masked field that takes six characters. Another types a code,
 * presses Return, and expects one codeEntered signal and a dialog that is accepted and hidden. A
 * third shows that a five-character code is refused with a prompt while the dialog stays open, and
 * that cancelling afterwards rejects it without emitting.
 */
#include "app/login_dialog.h"
#include "support/recording_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class LoginDialogTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheLastCodeMaskedUnderItsCaptions() {
        // The constructor argument fills the code field. The empty string in the next test starts
        // it blank.
        LoginDialog dialog(QStringLiteral("123456"));
        QCOMPARE(dialog.objectName(), QStringLiteral("frm_anmeldung"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Anmeldung"));
        auto* caption = dialog.findChild<QLabel*>("Label2");
        QCOMPARE(caption->text(), QStringLiteral("Passwort:"));
        QCOMPARE(caption->toolTip(), QStringLiteral("Passwort Zugangsebene 4"));
        auto* code = dialog.findChild<QLineEdit*>("an_Code");
        QCOMPARE(code->text(), QStringLiteral("123456"));
        QCOMPARE(code->echoMode(), QLineEdit::Password);
        QCOMPARE(code->maxLength(), 6);
        QCOMPARE(dialog.findChild<QPushButton*>("bt_ok")->text(), QStringLiteral("Anmelden"));
        QCOMPARE(dialog.findChild<QPushButton*>("bt_abbruch")->text(), QStringLiteral("Abbruch"));
    }

    void enterInTheCodeFieldLogsInWithSixCharacters() {
        LoginDialog dialog(QString{});
        QSignalSpy entered(&dialog, &LoginDialog::codeEntered);
        // Showing the dialog first means the last check proves that accepting hid it, not that it
        // was never shown.
        dialog.show();
        auto* code = dialog.findChild<QLineEdit*>("an_Code");
        // The typing and Return are sent straight to the field, so the signal comes from the
        // dialog's own handling of Return in the code field.
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("4711ab"));
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(entered.size(), 1);
        QCOMPARE(entered.first().first().toString(), QStringLiteral("4711ab"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void aCodeOfAnotherLengthIsRefusedAndTheDialogStays() {
        // Collects the prompt texts that the checks below compare, so the refusal can be read as a
        // string.
        RecordingPrompts prompts;
        // Five characters against the six the dialog asks for, so clicking OK must be refused.
        LoginDialog dialog(QStringLiteral("12345"));
        QSignalSpy entered(&dialog, &LoginDialog::codeEntered);
        dialog.show();
        dialog.findChild<QPushButton*>("bt_ok")->click();
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("Passwort prüfen")});
        QVERIFY(entered.isEmpty());
        QVERIFY(dialog.isVisible());

        // Cancelling after a refusal must still emit nothing and give a Rejected result.
        dialog.findChild<QPushButton*>("bt_abbruch")->click();
        QVERIFY(entered.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(LoginDialogTest)
#include "login_dialog_test.moc"

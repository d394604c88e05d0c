/*
 * Tests the password window through its named controls. Each test starts from the demo
 * installation, types into a box, clicks "bt_aendern" and then checks the system image byte by
 * byte, along with the recorded prompts, the dialog result and the level4PasswordTakenOver signal.
 * open() builds a new spy on editor_ after WindowFixture::open(), so counts start at zero for the
 * window opened last. cleanup drops that spy before finish(). One test runs the window from a real
 * MainWindow menu to follow the level-4 password into the main window's code field.
 */
#include "app/main_window.h"
#include "core/model/system_model.h"
#include "editors/units/password_editor.h"
#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/recording_prompts.h"
#include "support/window_fixture.h"
#include "ui/warning_colour.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <type_traits>

// The boxes' reactions refer to their fields: a field copied or moved away from them, as a growing
// vector would, would leave them pointing at freed memory.
static_assert(!std::is_copy_constructible_v<DigitField> && !std::is_move_constructible_v<DigitField>);

namespace {
// Appends each byte's decimal number with no separator. For example, bytes 6 5 4 3 2 1 from 30888
// give "654321". A byte of 12 adds two characters, so the result has count characters only while
// each byte is 0..9.
QString digitsAt(const SystemModel& model, int first, int count) {
    QString digits;
    for (int a = first; a < first + count; ++a)
        digits += QString::number(model.systemdaten(a));
    return digits;
}
} // namespace

// handedOver_ records each emission of level4PasswordTakenOver; its first argument is the password
// handed on.
class PasswordEditorTest : public QObject, WindowFixture<PasswordEditor> {
    Q_OBJECT

    std::unique_ptr<QSignalSpy> handedOver_;

    // The spy must be made after the window is open, because it attaches to editor_ as
    // WindowFixture::open() leaves it; a test that reopens therefore counts afresh.
    void open() {
        WindowFixture::open();
        handedOver_ = std::make_unique<QSignalSpy>(editor_.get(), &PasswordEditor::level4PasswordTakenOver);
    }
    QLineEdit* box(const QString& name) { return ui_->control<QLineEdit>(name); }
    // The button named "bt_aendern" is the take-over button in every test here; cancel is
    // "bt_abbruch".
    void takeOver() { ui_->click("bt_aendern"); }

private slots:
    // The window is opened on the demo installation before each test, so its digits are what
    // unchanged boxes hold.
    void init() {
        start(demoInstallation()); // 2222, 3333, 444444, ID 01-234567
        open();
    }
    void cleanup() {
        // The spy is released before finish() tears the fixture down, while the editor it watches
        // still exists.
        handedOver_.reset();
        finish();
    }

    void newLevel4PasswordBecomesTheMainWindowsCode() {
        MainWindow main(noSerialPort());
        // A code other than the demo's makes it visible whether take-over overwrote the field.
        main.codeField().setText("111111");
        QString seen;
        // The lambda runs while the modal window is shown, so it must both read the window and
        // close it.
        openFromMenu(main, "passwort_anpassen", [&](QWidget& modal) {
            seen = modal.objectName() + ":" + modal.windowTitle();
            modal.findChild<QLineEdit*>("txt_passwort_2")->setText("654321");
            modal.findChild<QPushButton*>("bt_aendern")->click();
        });
        QCOMPARE(seen, QStringLiteral("frm_passwort:Passwörter"));
        QCOMPARE(main.codeField().text(), QStringLiteral("654321"));
        // Level-4 digits start at 30888, one byte each; six bytes 6,5,4,3,2,1 read back as
        // "654321".
        QCOMPARE(digitsAt(main.model(), 30888, 6), QStringLiteral("654321"));

        // Cancelling after typing other digits must leave both the code field and the image at the
        // accepted password.
        openFromMenu(main, "passwort_anpassen", [](QWidget& modal) {
            modal.findChild<QLineEdit*>("txt_passwort_2")->setText("222222");
            modal.findChild<QPushButton*>("bt_abbruch")->click();
        });
        QCOMPARE(main.codeField().text(), QStringLiteral("654321"));
        QCOMPARE(digitsAt(main.model(), 30888, 6), QStringLiteral("654321"));
    }

    // Each row gives a box, the digits typed and the address of the first byte. The number of
    // bytes written is the length typed: 4, 4, 6, 2 and 6. The leading-zero row checks that 0 is
    // stored as byte 0 and comes back as "0" on reopening.
    void typedDigitsAreStoredOnePerByte_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("first");
        QTest::newRow("level 2") << "txt_passwort_0"
                                 << "0815" << 30880;
        QTest::newRow("level 3") << "txt_passwort_1"
                                 << "9990" << 30884;
        QTest::newRow("level 4 with a leading zero") << "txt_passwort_2"
                                                     << "012345" << 30888;
        QTest::newRow("installation ID, first part") << "Anlagen_ID1"
                                                     << "07" << 30906;
        QTest::newRow("installation ID, second part") << "Anlagen_ID2"
                                                      << "000001" << 30908;
    }

    void typedDigitsAreStoredOnePerByte() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(int, first);
        // The expectation is the current image with only the typed bytes replaced. For example,
        // "0815" at 30880 gives 0, 8, 1 and 5 at 30880..30883.
        SystemImage expected = model_.systemdaten;
        for (int j = 0; j < typed.size(); ++j)
            expected(first + j) = static_cast<std::uint8_t>(typed[j].digitValue());
        box(name)->setText(typed);
        takeOver();
        // An empty list of differing addresses means no byte outside the typed range moved.
        QCOMPARE(differences(model_.systemdaten, expected, 0), QList<int>());
        QVERIFY(prompts_->messages.isEmpty());
        QCOMPARE(editor_->result(), int(QDialog::Accepted));
        QCOMPARE(handedOver_->size(), 1);
        // The signal fires on each accepted take-over, not only when level 4 changes; for other
        // boxes it carries the demo's unchanged "444444".
        QCOMPARE(handedOver_->at(0).at(0).toString(), name == "txt_passwort_2" ? typed : "444444");

        // Reopening reads the box back from the model, so this checks that the stored bytes turn
        // into the same text.
        open();
        QCOMPARE(box(name)->text(), typed);
    }

    // Each row fails to hold exactly its box's count of plain digits: too few, a letter, five of
    // six, none, a blank, or digits from another script.
    void boxesWithoutExactlyTheirDigitsAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("level 2 too short") << "txt_passwort_0"
                                           << "123";
        QTest::newRow("level 3 with a letter") << "txt_passwort_1"
                                               << "12a4";
        QTest::newRow("level 4 with five digits") << "txt_passwort_2"
                                                  << "12345";
        QTest::newRow("empty ID part") << "Anlagen_ID1"
                                       << "";
        QTest::newRow("ID part with a blank") << "Anlagen_ID2"
                                              << "12 456";
        QTest::newRow("digits of another script") << "txt_passwort_0"
                                                  << "١٢٣٤";
    }

    void boxesWithoutExactlyTheirDigitsAreRefused() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        box("txt_passwort_0")->setText("5555"); // a valid change that must not be written either
        box(name)->setText(typed);
        takeOver();
        // Exactly one prompt is expected, and it names the box being refused.
        QCOMPARE(prompts_->messages.size(), 1);
        QVERIFY(prompts_->messages[0].startsWith("Bitte für „"));
        // The image must equal the demo, so the valid "5555" in the level-2 box is held back too;
        // take-over writes all boxes or none.
        QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
        QVERIFY(editor_->isVisible());
        // No handing on of a password while the window stays open for correction.
        QCOMPARE(handedOver_->size(), 0);
    }

    // One stored byte is set above 9 in each row. The box then shows every byte as a number
    // separated by blanks, for example "2 2 12 2" when 30882 holds 12. An empty retyped column
    // means the box is taken over untouched.
    void bytesAboveNineShowTheStoredValuesAndAreKeptUntilRetyped_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("retyped"); // empty: taken over untouched
        QTest::newRow("level 2, untouched") << "txt_passwort_0" << 30880 << 30882 << 12 << "Passwort Ebene 2"
                                            << "2 2 12 2"
                                            << "";
        QTest::newRow("level 4, untouched") << "txt_passwort_2" << 30888 << 30893 << 255 << "Passwort Ebene 4"
                                            << "4 4 4 4 4 255"
                                            << "";
        QTest::newRow("second ID part, retyped") << "Anlagen_ID2" << 30908 << 30908 << 10 << "-"
                                                 << "10 3 4 5 6 7"
                                                 << "765432";
    }

    void bytesAboveNineShowTheStoredValuesAndAreKeptUntilRetyped() {
        QFETCH(QString, name);
        QFETCH(int, first);
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QString, retyped);
        // The byte is patched before open() so the window reads it when it builds the boxes.
        model_.systemdaten(address) = static_cast<std::uint8_t>(value);
        open();
        QCOMPARE(box(name)->text(), shown);
        // The caption named in the row turns to the warning colour while its box holds a byte
        // above 9, and the box gets a tooltip.
        QVERIFY(showsWarningColour(*ui_->caption(caption)));
        QVERIFY(!box(name)->toolTip().isEmpty());
        SystemImage expected = model_.systemdaten;
        if (!retyped.isEmpty()) {
            // Selecting all and typing with real key clicks replaces the whole text through the
            // box's own reactions, which is what clears the warning colour.
            box(name)->selectAll();
            QTest::keyClicks(box(name), retyped);
            QVERIFY(!showsWarningColour(*ui_->caption(caption)));
            for (int j = 0; j < retyped.size(); ++j)
                expected(first + j) = static_cast<std::uint8_t>(retyped[j].digitValue());
        }
        // An untouched box must pass without a prompt and keep 12 or 255 exactly as stored,
        // although they are not digits.
        takeOver();
        QVERIFY(prompts_->messages.isEmpty());
        QCOMPARE(differences(model_.systemdaten, expected, 0), QList<int>());
        // A level-4 box that holds no password hands nothing on.
        QCOMPARE(handedOver_->size(), name == "txt_passwort_2" ? 0 : 1);
    }

    // A stored byte above 9 is named in the tooltip only while the box shows what it holds: a masked
    // password must not show its digits there.
    void toolTipNamesTheStoredValuesOnlyWhileTheyAreShown_data() {
        // masked is the tooltip while the reveal box is off, and revealed is the tooltip while it
        // is on.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("masked");
        QTest::addColumn<QString>("revealed");
        // The masked form ends the sentence with "."; the revealed form lists the stored values
        // after a colon.
        const QString notDigits = QStringLiteral("Gespeicherte Werte sind keine Ziffern");
        QTest::newRow("level 2") << "txt_passwort_0" << 30882 << 12 << notDigits + "."
                                 << notDigits + ": 2 2 12 2";
        QTest::newRow("level 4") << "txt_passwort_2" << 30893 << 255 << notDigits + "."
                                 << notDigits + ": 4 4 4 4 4 255";
        // The ID boxes are not masked, so both columns carry the values.
        QTest::newRow("installation ID, never masked")
            << "Anlagen_ID2" << 30908 << 10 << notDigits + ": 10 3 4 5 6 7" << notDigits + ": 10 3 4 5 6 7";
    }

    void toolTipNamesTheStoredValuesOnlyWhileTheyAreShown() {
        QFETCH(QString, name);
        QFETCH(int, address);
        QFETCH(int, value);
        QFETCH(QString, masked);
        QFETCH(QString, revealed);
        model_.systemdaten(address) = static_cast<std::uint8_t>(value);
        open();
        // "Check_frm_passwort" switches between masked and revealed; toggling it twice checks that
        // the tooltip follows in both directions.
        auto* reveal = ui_->control<QCheckBox>("Check_frm_passwort");
        QCOMPARE(box(name)->toolTip(), masked);
        reveal->setChecked(true);
        QCOMPARE(box(name)->toolTip(), revealed);
        reveal->setChecked(false);
        QCOMPARE(box(name)->toolTip(), masked);
        QCOMPARE(box("txt_passwort_1")->toolTip(), QString()); // every byte a digit
    }

    void passwordsAreMaskedUntilRevealed() {
        for (const char* name : {"txt_passwort_0", "txt_passwort_1", "txt_passwort_2"}) {
            box(name)->ensurePolished();
            QCOMPARE(box(name)->echoMode(), QLineEdit::Password);
            // While masked, the display holds one '*' per stored character, so only the length
            // shows.
            QCOMPARE(box(name)->displayText(), QString(box(name)->text().size(), '*'));
        }
        // The second ID part reads "234567" from the demo ID 01-234567 without masking.
        QCOMPARE(box("Anlagen_ID2")->displayText(), QStringLiteral("234567"));
        // The length limits match the digits stored: six for level 4 and four for level 3.
        QCOMPARE(box("txt_passwort_2")->maxLength(), 6);
        QCOMPARE(box("txt_passwort_1")->maxLength(), 4);
        ui_->control<QCheckBox>("Check_frm_passwort")->setChecked(true);
        // Once revealed, the boxes show the demo passwords 2222 and 444444.
        QCOMPARE(box("txt_passwort_0")->displayText(), QStringLiteral("2222"));
        QCOMPARE(box("txt_passwort_2")->displayText(), QStringLiteral("444444"));
    }

    // Taking over untouched boxes rewrites nothing and hands on the demo's level-4 password
    // exactly once.
    void unchangedTakeOverKeepsTheDemoInstallation() {
        takeOver();
        QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
        QCOMPARE(handedOver_->size(), 1);
        QCOMPARE(handedOver_->at(0).at(0).toString(), QStringLiteral("444444"));
    }
};

QTEST_MAIN(PasswordEditorTest)
#include "password_editor_test.moc"

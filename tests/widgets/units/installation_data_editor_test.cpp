/*
 * Drives the installation data editor, whose six text boxes each edit one 16-byte field of the
 * image starting at 9216. The two helpers read and write a field straight in the model, so tests
 * can seed bytes before opening the editor and check them after "bt_uebernehmen". Text is stored
 * as single code-page bytes, padded with zeros; stored zeros are dropped when shown. Take-over
 * leaves the window open, while "bt_close" drops edits that were not taken over.
 */
#include "app/main_window.h"
#include "core/model/system_model.h"
#include "editors/units/installation_data_editor.h"
#include "support/demo_images.h"
#include "support/menu_window.h"
#include "support/recording_prompts.h"
#include "support/window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Field k spans kFirstAddress + 16k onward, so field 2 covers 9248..9263.
constexpr int kFirstAddress = 9216;

QByteArray fieldBytes(const SystemModel& model, int k) {
    QByteArray bytes;
    for (int i = 0; i < 16; ++i)
        bytes += static_cast<char>(model.systemdaten(kFirstAddress + 16 * k + i));
    return bytes;
}

// Bytes past 16 are ignored and a shorter array is padded with zeros, so "Rathaus" fills 7 bytes
// and 9 zeros.
void setFieldBytes(SystemModel& model, int k, const QByteArray& bytes) {
    for (int i = 0; i < 16; ++i)
        model.systemdaten(kFirstAddress + 16 * k + i) =
            static_cast<std::uint8_t>(i < bytes.size() ? bytes[i] : 0);
}
} // namespace

class InstallationDataEditorTest : public QObject, WindowFixture<InstallationDataEditor> {
    Q_OBJECT

    QLineEdit* box(int k) { return ui_->control<QLineEdit>(QStringLiteral("anl_daten_%1").arg(k)); }
    void takeOver() { ui_->click("bt_uebernehmen"); }

private slots:
    // An empty model is the starting image, so every test seeds the fields it needs.
    void init() { start(SystemModel()); }
    void cleanup() { finish(); }

    void menuItemOpensTheWindowOnTheMainWindowsImage() {
        MainWindow main(noSerialPort());
        setFieldBytes(main.model(), 2, "Rathaus");
        QString seen;
        openFromMenu(main, "menu_drdaten", [&](QWidget& modal) {
            seen = modal.objectName() + ":" + modal.windowTitle() + ":" +
                   modal.findChild<QLineEdit*>("anl_daten_2")->text();
            modal.findChild<QLineEdit*>("anl_daten_4")->setText("Elektro Weber");
            modal.findChild<QPushButton*>("bt_uebernehmen")->click();
            // Closing after take-over ends the modal so openFromMenu returns.
            modal.findChild<QPushButton*>("bt_close")->click();
        });
        QCOMPARE(seen, QStringLiteral("Anlagen_Daten:Anlagendaten:Rathaus"));
        // "Elektro Weber" is 13 characters, so 3 zero bytes fill the field.
        QCOMPARE(fieldBytes(main.model(), 4), QByteArray("Elektro Weber\0\0\0", 16));
    }

    void typedTextIsStoredZeroPaddedAndShownAgain_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty box") << 0 << "" << QByteArray(16, '\0');
        // A full 16-character text leaves no room for a terminating zero.
        QTest::newRow("16 characters, no terminating 0")
            << 1 << "P-2025-017/Bau 3" << QByteArray("P-2025-017/Bau 3");
        QTest::newRow("sixth line without caption")
            << 5 << "Demo" << QByteArray("Demo\0\0\0\0\0\0\0\0\0\0\0\0", 16);
        // The literal is split so the hex escapes stop at DF and FC instead of taking the
        // following letters; ß and ü each become one byte.
        QTest::newRow("umlauts in the code page") << 3 << "Außen Süd"
                                                  << QByteArray("Au\xDF"
                                                                "en S\xFC"
                                                                "d\0\0\0\0\0\0\0",
                                                                16);
    }

    void typedTextIsStoredZeroPaddedAndShownAgain() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // Filling every field with 'X' shows that take-over rewrites only the edited field.
        for (int k = 0; k < 6; ++k)
            setFieldBytes(model_, k, QByteArray(16, 'X'));
        open();
        box(field)->setText(text);
        takeOver();
        QCOMPARE(fieldBytes(model_, field), bytes);
        for (int k = 0; k < 6; ++k)
            if (k != field)
                QCOMPARE(fieldBytes(model_, k), QByteArray(16, 'X'));
        QVERIFY(editor_->isVisible()); // "Übernehmen" may be used again

        // Reopening must show the stored bytes as the same text again.
        open();
        QCOMPARE(box(field)->text(), text);
    }

    void storedBytesAreShownWithoutZerosAndKeptByAnUnchangedTakeOver_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all zero") << QByteArray(16, '\0') << "";
        QTest::newRow("16 characters") << QByteArray("Stadt Nordstadt!") << "Stadt Nordstadt!";
        // The inner zeros are hidden, giving "ABCDE", yet an unchanged take-over must keep the
        // original bytes with their zeros.
        QTest::newRow("zero bytes inside the field") << QByteArray("AB\0\0CD\0E", 8) << "ABCDE";
    }

    void storedBytesAreShownWithoutZerosAndKeptByAnUnchangedTakeOver() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        setFieldBytes(model_, 1, bytes);
        const SystemImage before = model_.systemdaten;
        open();
        QCOMPARE(box(1)->text(), shown);
        takeOver();
        QCOMPARE(differences(model_.systemdaten, before), QList<int>());
    }

    void boxesTakeSixteenCharactersAndExplainThemselves() {
        open();
        for (int k = 0; k < 6; ++k) {
            // Typing 17 characters keeps only the first 16.
            QTest::keyClicks(box(k), "12345678901234567");
            QCOMPARE(box(k)->text(), QStringLiteral("1234567890123456"));
        }
        QCOMPARE(box(0)->toolTip(), QStringLiteral("Bitte Datum eingeben"));
        QCOMPARE(box(1)->toolTip(), QStringLiteral("Bitte Anlagen oder Projektnummer eingeben"));
        QCOMPARE(box(4)->toolTip(), QStringLiteral("Bitte Errichter eingeben"));
        // The sixth box has no tooltip.
        QVERIFY(box(5)->toolTip().isEmpty());
    }

    void closingDropsWhatWasNotTakenOver() {
        setFieldBytes(model_, 0, "06.01.2025");
        const SystemImage before = model_.systemdaten;
        open();
        box(0)->setText("07.01.2025");
        ui_->click("bt_close");
        QVERIFY(!editor_->isVisible());
        QCOMPARE(differences(model_.systemdaten, before), QList<int>());
    }

    void unchangedTakeOverKeepsTheDemoInstallation() {
        model_ = demoInstallation();
        open();
        QCOMPARE(box(2)->text(), QStringLiteral("Rathaus Nordst."));
        takeOver();
        QCOMPARE(differences(model_.systemdaten, demoInstallation().systemdaten, 0), QList<int>());
        // An unchanged take-over must raise no prompt.
        QVERIFY(prompts_->messages.isEmpty());
    }
};

QTEST_MAIN(InstallationDataEditorTest)
#include "installation_data_editor_test.moc"

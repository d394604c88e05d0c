#include "app/main_window.h"
#include "core/model/cp1252.h"
#include "core/model/labels.h"
#include "core/model/system_model.h"
#include "editors/labels/label_window.h"
#include "support/menu_window.h"
#include "support/recording_prompts.h"
#include "ui/grid_table.h"
#include "ui/image_text_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

namespace {
const QString kHint = QStringLiteral("Dieses Zeichen kann die Zentrale nicht speichern.");
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 halves

// A character as a keyboard delivers it: one key event with its text, both halves of an emoji at once.
void typeCharacter(QLineEdit& box, const QString& character) {
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, character, Qt::NoModifier);
}

QString shownHint() {
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Types text character by character; returns the hint that appeared on the way, if one did.
QString type(QLineEdit& box, const QString& text) {
    QString hint;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        typeCharacter(box, text.mid(i, length));
        if (hint.isEmpty())
            hint = shownHint();
        i += length - 1;
    }
    return hint;
}

void paste(QLineEdit& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box.paste();
}
} // namespace

class ImageTextBoxTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void charactersOutsideTheCodePageAreRefusedWhereTheyAreTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("hint");
        QTest::newRow("umlauts and the signs of the code page's upper half")
            << QString::fromUtf8("Süd €–„Halle“ Œ") << QString::fromUtf8("Süd €–„Halle“ Œ") << false;
        QTest::newRow("a Greek letter") << QString::fromUtf8("RΩ1") << "R1" << true;
        QTest::newRow("an emoji, which would take two places") << "A" + kEmoji + "B"
                                                               << "AB" << true;
        QTest::newRow("a Cyrillic letter beside umlauts")
            << QString::fromUtf8("Ä\u0416ö") << QString::fromUtf8("Äö") << true;
    }

    void charactersOutsideTheCodePageAreRefusedWhereTheyAreTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, hint);
        QLineEdit box;
        box.setMaxLength(16);
        makeImageTextBox(box);
        box.show();
        const QString shownOnTheWay = type(box, typed);
        QCOMPARE(box.text(), shown);
        QCOMPARE(shownOnTheWay, hint ? kHint : QString());
    }

    // Pasted text with such a character is refused whole, as the character alone would be.
    void pastedTextIsRefusedTheSameWay() {
        QLineEdit box;
        makeImageTextBox(box);
        box.show();
        box.setText(QStringLiteral("Halle "));
        paste(box, QString::fromUtf8("Nord Ω"));
        QCOMPARE(box.text(), QStringLiteral("Halle "));
        QCOMPARE(shownHint(), kHint);
        paste(box, QString::fromUtf8("Süd"));
        QCOMPARE(box.text(), QString::fromUtf8("Halle Süd"));
    }

    // What the program shows (a label read from the unit, every byte of the code page) stays as it is.
    void textsTheProgramShowsAreNotTouched() {
        QString everyCharacter;
        for (int byte = 1; byte < 256; ++byte)
            everyCharacter += cp1252::toChar(static_cast<std::uint8_t>(byte));
        QLineEdit box;
        makeImageTextBox(box);
        box.show();
        box.setText(everyCharacter);
        QCOMPARE(box.text(), everyCharacter);
        QCOMPARE(shownHint(), QString());
    }

    // Every box whose text ends up in the image refuses such a character: the labels, the macro
    // label, the group name, the station labels and the installation texts. Some boxes take input
    // only for a chosen record; the test enables them as choosing one would.
    void everyBoxOfTheImageRefusesThem_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("boxes");
        const QStringList labelBox = {"bezeichnung_anpassen"};
        for (const char* item : {"menu_makro", "menu_gruppen", "menu_eingang", "menu_bereich", "menu_mp3",
                                 "menu_sprechstellen", "menu_FES", "menu_userfunktionen"})
            QTest::newRow(item) << item << labelBox;
        QTest::newRow("macros") << "oeffne_makros" << QStringList{"txt_bez"};
        QTest::newRow("groups") << "gruppen_show" << QStringList{"txt_bez"};
        QTest::newRow("call stations") << "ksxdaten_bearbeiten" << QStringList{"txt_bez"};
        QTest::newRow("fire-brigade stations") << "ksxfwdaten_bearbeiten" << QStringList{"txt_bez"};
        QTest::newRow("amplifier unit") << "ampdaten_bearbeiten"
                                        << QStringList{"txt_bez_bereich_0", "txt_bez_bereich_15",
                                                       "txt_bez_eingang_0", "txt_bez_eingang_7"};
        QTest::newRow("installation data")
            << "menu_drdaten" << QStringList{"anl_daten_0", "anl_daten_1", "anl_daten_2",
                                             "anl_daten_3", "anl_daten_4", "anl_daten_5"};
    }

    void everyBoxOfTheImageRefusesThem() {
        QFETCH(QString, item);
        QFETCH(QStringList, boxes);
        const RecordingPrompts prompts;
        MainWindow main(noSerialPort());
        QStringList seen;
        openFromMenu(main, item, [&](QWidget& modal) {
            for (const QString& name : boxes) {
                auto* box = modal.findChild<QLineEdit*>(name);
                if (!box) {
                    seen << name + ": fehlt";
                    continue;
                }
                box->setEnabled(true);
                box->setText(QStringLiteral("Neu"));
                type(*box, QString::fromUtf8("Ω") + kEmoji + QString::fromUtf8("ä"));
                paste(*box, QString::fromUtf8("\u0416"));
                seen << name + ": " + box->text();
            }
            qobject_cast<QDialog*>(&modal)->reject();
        });
        QStringList expected;
        for (const QString& name : boxes)
            expected << name + QString::fromUtf8(": Neuä");
        QCOMPARE(seen, expected);
    }

    // End to end: what the user sees in the box is what the image holds after packing.
    void aLabelTakenOverReachesTheImageAsShown() {
        SystemModel model;
        LabelWindow window(model, LabelKind::Bereich);
        window.show();
        emit window.findChild<GridTable*>()->clicked(12, 0);
        auto* box = window.findChild<QLineEdit*>("bezeichnung_anpassen");
        box->clear();
        type(*box, QString::fromUtf8("Foyer Ω€"));
        window.findChild<QPushButton*>("bt_uebernehmen")->click();
        model.bezeichnungen_packen();
        QByteArray stored;
        for (int i = 1; i <= kLabelSlotBytes; ++i)
            stored += static_cast<char>(model.systemdaten(labelAddress(LabelKind::Bereich, 12, i)));
        QCOMPARE(stored, QByteArray("Foyer \x80\0\0\0\0\0\0\0\0\0", 16));
        QCOMPARE(box->text(), QString::fromUtf8("Foyer €"));
    }
};

QTEST_MAIN(ImageTextBoxTest)
#include "image_text_box_test.moc"

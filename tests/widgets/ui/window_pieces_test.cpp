/*
 * Checks small building blocks of the editor windows, each in a window of its own: storing values
 * step by step with a report when a step has no value, a builder that creates named controls and
 * numbered arrays, the red warning colour under every installed style, and German texts on
 * standard buttons. Messages the code would show are read back from a RecordingPrompts. The checks
 * run in no required order.
 */
#include "support/recording_prompts.h"
#include "ui/code_list.h"
#include "ui/german_translation.h"
#include "ui/take_over_steps.h"
#include "ui/warning_colour.h"
#include "ui/window_builder.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>
#include <cstdint>

class WindowPiecesTest : public QObject {
    Q_OBJECT

    // Whether the middle of the control's left part, away from its text and arrow, is drawn red
    // (some styles shade it a little).
    static bool drawnRed(QWidget& control) {
        // Grabbing renders the control as it is drawn now. Pixel (6, middle row) lies in the left
        // part of the control, clear of the text and the drop-down arrow.
        const QImage image = control.grab().toImage();
        const QColor colour = image.pixelColor(6, image.height() / 2);
        // The bounds allow for shading: a pixel of (220, 30, 30) counts as red.
        return colour.red() > 200 && colour.green() < 40 && colour.blue() < 40;
    }

private slots:
    void aFailingStepIsReportedAndTheOthersAreStored() {
        RecordingPrompts prompts;
        QDialog window;
        TakeOverSteps steps(window, QStringLiteral("Daten übernehmen KSX"));
        std::int16_t cell = 5;
        std::uint8_t imageByte = 7;
        std::int16_t untouched = 9;
        // A value is written into its target and returns true. std::nullopt leaves the target as
        // it was and returns false. The step after it still runs and stores 200.
        QVERIFY(steps.store(cell, 12));
        QVERIFY(!steps.store(untouched, std::nullopt));
        QVERIFY(steps.store(imageByte, 200));
        QCOMPARE(cell, 12);
        QCOMPARE(imageByte, 200);
        QCOMPARE(untouched, 9);
        QVERIFY(steps.anyFailed());
        // The single message is the title given to the steps, so one failing step yields one
        // report.
        QCOMPARE(prompts.messages, QStringList{QStringLiteral("Daten übernehmen KSX")});
    }

    void theBuilderNamesControlsAndArrays() {
        QDialog window;
        const WindowBuilder b(window);
        CodeList* list = b.list("KSX_id", ListCoding::position(), {"48", "49"}, 4);
        const QList<QLineEdit*> boxes = b.labelBoxes("txt_bez", 3);
        QPushButton* button = b.button("bt_uebernehmen", "Übernehmen");
        QCOMPARE(window.findChild<CodeList*>("KSX_id"), list);
        // A list is built without a current entry, although entries were given.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(window.findChild<QLineEdit*>("txt_bez_2"), boxes[2]);
        QCOMPARE(boxes[0]->maxLength(), 16);
        // In a QDialog an auto-default button can become the default and be pressed by Enter, so
        // built buttons turn that off.
        QVERIFY(!button->autoDefault());
    }

    // Some styles draw a list from their own colours and ignore its palette: the red must show in
    // every style the machine has.
    void theWarningColourShowsInEveryStyle() {
        for (const QString& styleName : QStyleFactory::keys()) {
            // The style is declared before the window. The window and its controls are therefore
            // destroyed first and never outlive their style.
            std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
            QWidget window;
            window.setStyle(style.get());
            auto* list = new CodeList(ListCoding::position(), &window);
            // A widget's style does not pass to its children in Qt, so each control gets it
            // directly.
            list->setStyle(style.get());
            list->setEntries({"1 Eingang 1 - 8", "2 Eingang 9 - 16"}, 20);
            list->setCurrentIndex(1);
            auto* box = new QLineEdit(QStringLiteral("7"), &window);
            box->setStyle(style.get());
            for (QWidget* control : {static_cast<QWidget*>(list), static_cast<QWidget*>(box)}) {
                // The fixed size keeps the sampled pixel inside the control in every style.
                control->resize(160, 28);
                setWarningColour(*control, true);
                QVERIFY(showsWarningColour(*control));
                // The warning flag alone is not enough, because a style that ignores the palette
                // would still draw the control grey.
                QVERIFY2(drawnRed(*control), qPrintable(styleName));
                setWarningColour(*control, false);
                QVERIFY(!showsWarningColour(*control));
                QVERIFY2(!drawnRed(*control), qPrintable(styleName));
            }
        }
    }

    void standardButtonsAndDialogsSpeakGerman() {
        QVERIFY(installGermanTranslation());
        QMessageBox question(QMessageBox::Question, QString(), QStringLiteral("Daten wirklich schreiben?"),
                             QMessageBox::Yes | QMessageBox::No);
        // Removing '&' drops the mnemonic marker, which translations place differently.
        QCOMPARE(question.button(QMessageBox::Yes)->text().remove('&'), QStringLiteral("Ja"));
        QCOMPARE(question.button(QMessageBox::No)->text().remove('&'), QStringLiteral("Nein"));
        QDialogButtonBox okCancel(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(okCancel.button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("Abbrechen"));
    }
};

QTEST_MAIN(WindowPiecesTest)
#include "window_pieces_test.moc"

/*
 * Opens LabelWindow, either on a SystemModel owned by the test or through MainWindow's menu, and
 * works it as a user would: clicking a row's cell, typing into the text box and pressing its
 * buttons. Each test starts from a fresh model and RecordingPrompts made in init(). open() shows
 * the window and waits until it is exposed, since clickCell needs the cell geometry and childAt.
 * The checks cover which rows each label kind shows and what choosing a row fills in. They also
 * check that Übernehmen writes only the chosen label, and that the model keeps every other label
 * and, after packing, every byte.
 */
#include "app/main_window.h"
#include "core/demo/demo_installation.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "editors/labels/label_window.h"
#include "editors/units/center_input_editor.h"
#include "editors/units/system_data_editor.h"
#include "support/demo_images.h"
#include "support/fake_serial_device.h"
#include "support/model_parts.h"
#include "support/recording_prompts.h"
#include "ui/grid_table.h"
#include "ui/twips.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <random>

namespace {
// Every label of every array, for checking that nothing else changed.
QStringList allLabels(const SystemModel& model) {
    // Walks the kinds in kAllLabelKinds order and the numbers from 1 to each kind's count, so two
    // results compare position by position.
    QStringList labels;
    for (LabelKind kind : kAllLabelKinds)
        for (int n = 1; n <= labelSpec(kind).count; ++n)
            labels << model.bezeichnungen(kind, n);
    return labels;
}

QList<int> shownRows(const GridTable& grid) {
    // Row 0 is the heading, so data rows start at 1; hidden rows are left out.
    QList<int> rows;
    for (int r = 1; r < grid.rowCount(); ++r)
        if (grid.isRowShown(r))
            rows << r;
    return rows;
}

using Types = QMap<int, int>; // unit → its type field

// Joins every column of a row with '|', the form the row strings in the data tables use.
QString rowText(const GridTable& grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid.columnCount(); ++c)
        cells << grid.text(row, c);
    return cells.join('|');
}
} // namespace

class LabelWindowTest : public QObject {
    Q_OBJECT

    SystemModel model_;
    std::unique_ptr<RecordingPrompts> prompts_;
    std::unique_ptr<LabelWindow> window_;

    // Replaces any earlier window, so a test can reopen a kind to see what it kept.
    void open(LabelKind labels) {
        window_ = std::make_unique<LabelWindow>(model_, labels);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    template <typename T> T& control(const char* name) {
        // A missing control stops the run with qFatal, since no reference could be returned.
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return *found;
    }
    // The window's first GridTable, found without a name.
    GridTable& grid() { return *window_->findChild<GridTable*>(); }
    QLineEdit& textBox() { return control<QLineEdit>("bezeichnung_anpassen"); }
    QString idText() { return control<QLabel>("lbl_ID").text(); }
    void press(const char* button) { control<QPushButton>(button).click(); }
    // A click where a user would click: on whatever child draws the cell.
    void clickCell(int row, int column) {
        grid().setCurrentRow(row); // scrolls it into view
        const QPoint point = grid().cellRect(row, column).center();
        // The click goes to the child widget drawing the cell, at the point mapped into its
        // coordinates.
        QWidget* target = grid().childAt(point);
        QVERIFY2(target, qPrintable(QStringLiteral("no cell at %1, %2").arg(row).arg(column)));
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid(), point));
    }
    void takeOver(const QString& text) {
        textBox().setText(text);
        // Writes the text into the box and presses Übernehmen, the path by which these tests bring
        // an edit into the model.
        press("bt_uebernehmen");
    }

private slots:
    void init() {
        // A default model per test, whose labels hold the default texts such as Bereich 12.
        model_ = SystemModel();
        prompts_ = std::make_unique<RecordingPrompts>();
    }
    void cleanup() {
        // The window is destroyed before the prompts it may use.
        window_.reset();
        prompts_.reset();
    }

    // Each row names a menu action and what its window must show. These are the object name, title
    // and grid name, the row count without the heading, and the headings. They also include column
    // 0's width in twips, the ID label text, the lbl_Typ and z_ID texts, and the current row.
    void everyMenuEntryOpensItsMemberOfTheFamily_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("window"); // name, caption, grid
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<int>("numberTwips");
        QTest::addColumn<QString>("idText");
        QTest::addColumn<QString>("shownLabels"); // lbl_Typ and z_ID, "-" where hidden
        QTest::addColumn<int>("currentRow");
        const QStringList numbered = {"Bezeichnung"};
        const QStringList stations = {"ID", "Typ", "Bezeichnung"};
        QTest::newRow("zones") << "menu_bereich"
                               << QStringList{"Bez_Bereich", "Bezeichnungen für Breiche", "Grid_Bez_Bereich"}
                               << 255 << QStringList{"Bereich Nr."} + numbered << 1100 << "Bereich Nr.:"
                               << "-|-" << -1;
        // The input and user-function windows open with their last row current; the others open
        // with none (-1).
        QTest::newRow("inputs") << "menu_eingang"
                                << QStringList{"Bez_Eingang", "Bezeichnungen für Eingänge",
                                               "Grid_Bez_Eingang"}
                                << 255 << QStringList{"Eingang Nr."} + numbered << 1400 << "Eingang Nr.:"
                                << "-|-" << 255;
        QTest::newRow("groups") << "menu_gruppen"
                                << QStringList{"Bez_Gruppe", "Bezeichnungen für Gruppen", "Grid_Bez_Gruppe"}
                                << 50 << QStringList{"Gruppe Nr."} + numbered << 1100 << "Gruppe Nr.:"
                                << "-|-" << -1;
        // Here z_ID is visible but empty, unlike the kinds where it is hidden.
        QTest::newRow("MP3") << "menu_mp3"
                             << QStringList{"Bez_MP3", "Bezeichnungen für MP3 Dateien", "Grid_Bez_MP3"} << 99
                             << QStringList{"MP3 Nr."} + numbered << 1000 << "MP3-Datei Nr.:"
                             << "-|" << -1;
        // User functions use the same grid name as inputs.
        QTest::newRow("user functions")
            << "menu_userfunktionen"
            << QStringList{"Bez_Userfunktionen", "Bezeichnungen für Userfunktionen", "Grid_Bez_Eingang"} << 10
            << QStringList{"Funktion Nr."} + numbered << 1400 << "Funktion Nr.:"
            << "-|-" << 10;
        QTest::newRow("macros") << "menu_makro"
                                << QStringList{"Bez_Makro", "Bezeichnungen für Makros", "Grid_Bez_Makro"}
                                << 255 << QStringList{"Makro Nr."} + numbered << 1100 << "Makro Nr.:"
                                << "-|-" << -1;
        // The two station kinds share a grid name and three headings, and show lbl_Typ but hide
        // z_ID.
        QTest::newRow("call stations")
            << "menu_sprechstellen" << QStringList{"Bez_KSX", "Bezeichnungen für KSX's", "Grid_Bez_KSX"} << 24
            << stations << 1000 << "ID:"
            << "Typ:|-" << -1;
        QTest::newRow("fire-brigade stations")
            << "menu_FES" << QStringList{"Bez_KSXFW", "Bezeichnungen für KSXFW's", "Grid_Bez_KSX"} << 4
            << stations << 1000 << "ID:"
            << "Typ:|-" << -1;
    }

    void everyMenuEntryOpensItsMemberOfTheFamily() {
        QFETCH(QString, action);
        QFETCH(QStringList, window);
        QFETCH(int, rows);
        QFETCH(QStringList, headings);
        QFETCH(int, numberTwips);
        QFETCH(QString, idText);
        QFETCH(QString, shownLabels);
        QFETCH(int, currentRow);
        // A fake device with no ports is enough, since only the menu action is used.
        MainWindow main(
            std::make_unique<ComPort>(std::make_unique<FakeSerialDevice>(), PortDirectory(QStringList())));
        demo::buildInstallation(main.model());
        QStringList seen;
        // Fires inside the modal loop the action starts; if no LabelWindow is modal, seen stays
        // empty and the comparison fails.
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<LabelWindow*>(QApplication::activeModalWidget());
            if (!modal)
                return;
            const auto* grid = modal->findChild<GridTable*>();
            const auto* box = modal->findChild<QLineEdit*>("bezeichnung_anpassen");
            // Hidden labels read as '-', so a shown empty label and a hidden one differ.
            auto visibleText = [&](const char* name) {
                const auto* label = modal->findChild<QLabel*>(name);
                return label->isVisible() ? label->text() : QStringLiteral("-");
            };
            QStringList shownHeadings;
            for (int c = 0; c < grid->columnCount(); ++c)
                shownHeadings << grid->text(0, c);
            // The box is reported as its enabled flag followed by its maximum length, expected as
            // "016": disabled with a limit of 16 while no row is chosen.
            seen << modal->objectName() << modal->windowTitle() << grid->objectName()
                 << QString::number(grid->rowCount() - 1) << shownHeadings.join('|')
                 << QString::number(grid->cellRect(0, 0).width()) << visibleText("lbl_ID")
                 << visibleText("lbl_Typ") + '|' + visibleText("z_ID") << QString::number(grid->currentRow())
                 << QString::number(box->isEnabled()) + QString::number(box->maxLength());
            modal->findChild<QPushButton*>("bt_close")->click();
        });
        main.action(action)->trigger();
        // The column width is compared in pixels, converted from the row's twips.
        const QStringList expected = window + QStringList{QString::number(rows),
                                                          headings.join('|'),
                                                          QString::number(twipsToPixels(numberTwips)),
                                                          idText,
                                                          shownLabels,
                                                          QString::number(currentRow),
                                                          "016"};
        QCOMPARE(seen, expected);
    }

    void zoneEditedTakenOverAndReopened() {
        const QStringList before = allLabels(model_);
        open(LabelKind::Bereich);
        // Column 0 of row 12 chooses label 12, which fills the box and the ID text.
        clickCell(12, 0);
        QVERIFY(textBox().isEnabled());
        QCOMPARE(textBox().text(), QStringLiteral("Bereich 12"));
        QCOMPARE(idText(), QStringLiteral("Bereich Nr.: 12"));
        takeOver(QStringLiteral("Treppenhaus Süd"));
        QCOMPARE(grid().text(12, 1), QStringLiteral("Treppenhaus Süd"));
        QCOMPARE(model_.bez_bereich(12), QStringLiteral("Treppenhaus Süd"));

        press("bt_close");
        QVERIFY(!window_->isVisible());
        // Reopening shows the stored label but no chosen row, so the box is disabled and the ID
        // text has no number.
        open(LabelKind::Bereich);
        QCOMPARE(grid().text(12, 1), QStringLiteral("Treppenhaus Süd"));
        QVERIFY(!textBox().isEnabled());
        QCOMPARE(idText(), QStringLiteral("Bereich Nr.:"));
        QStringList expected = before;
        // Only the first label with the default text Bereich 12 is replaced; all others must be as
        // before.
        expected[before.indexOf(QStringLiteral("Bereich 12"))] = QStringLiteral("Treppenhaus Süd");
        QCOMPARE(allLabels(model_), expected);
    }

    void choosingARowShowsItsNumber_data() {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("shown"); // lbl_ID, z_ID, the text box
        QTest::newRow("MP3 shows the row beside its number")
            << int(LabelKind::Mp3) << 3 << QStringList{"MP3-Datei Nr.: 3", "3", "MP3 Datei 3"};
        // Row 255 is the last input row, so its label is number 255.
        QTest::newRow("last input, not label 256")
            << int(LabelKind::Eingang) << 255 << QStringList{"Eingang Nr.: 255", "255", "Eingang 255"};
        QTest::newRow("group 50") << int(LabelKind::Gruppe) << 50
                                  << QStringList{"Gruppe Nr.: 50", "50", "Gruppe 50"};
    }

    void choosingARowShowsItsNumber() {
        QFETCH(int, labels);
        QFETCH(int, row);
        QFETCH(QStringList, shown);
        open(LabelKind(labels));
        clickCell(row, 0);
        QCOMPARE((QStringList{idText(), control<QLabel>("z_ID").text(), textBox().text()}), shown);
    }

    // A click anywhere but column 0 of a shown row chooses nothing, and without a chosen row
    // "Übernehmen" has no label to write to.
    void onlyColumn0OfAShownRowChooses_data() {
        QTest::addColumn<int>("labels");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("idText");
        QTest::newRow("label cell") << int(LabelKind::Bereich) << 12 << 1 << "Bereich Nr.:";
        QTest::newRow("heading") << int(LabelKind::Bereich) << 0 << 0 << "Bereich Nr.:";
        QTest::newRow("type cell") << int(LabelKind::Ksx) << 1 << 1 << "ID:";
        QTest::newRow("hidden macro") << int(LabelKind::Makro) << 4 << 0 << "Makro Nr.:";
    }

    void onlyColumn0OfAShownRowChooses() {
        QFETCH(int, labels);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, idText);
        // Unit 48 with type 6 shows call-station row 1, so the type-cell case clicks a shown row.
        // Macro 3 is defined, which leaves macro 4 hidden.
        model_.unit_daten(48, 1) = 6;
        model_.makrodaten(3, 1) = 1;
        const QStringList before = allLabels(model_);
        open(LabelKind(labels));
        // The last heading is kept to prove the take-over below does not write into row 0.
        const QString heading = grid().text(0, grid().columnCount() - 1);
        if (grid().isRowShown(row))
            clickCell(row, column);
        else
            emit grid().clicked(row, column); // a hidden row cannot be reached with the pointer
        QVERIFY(!textBox().isEnabled());
        QCOMPARE(this->idText(), idText);
        // Without a chosen row, Übernehmen must change no label.
        takeOver(QStringLiteral("Neu"));
        QCOMPARE(allLabels(model_), before);
        QCOMPARE(grid().text(0, grid().columnCount() - 1), heading);
    }

    void resetAsksAndRestoresOnlyThisKind_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("zone12");
        QTest::newRow("Cancel") << false << "Foyer";
        QTest::newRow("OK") << true << "Bereich 12";
    }

    void resetAsksAndRestoresOnlyThisKind() {
        QFETCH(bool, ok);
        QFETCH(QString, zone12);
        model_.bez_bereich(12) = QStringLiteral("Foyer");
        model_.bez_bereich(256) = QStringLiteral("Außen");
        model_.bez_eingang(12) = QStringLiteral("Taster Foyer");
        // Packs the labels into the image first, so the snapshot below holds them.
        model_.bezeichnungen_packen();
        const SystemImage image = model_.systemdaten;
        // RecordingPrompts answers the reset question with ok.
        prompts_->answerYes = ok;
        open(LabelKind::Bereich);
        clickCell(12, 0);
        press("bez_reset");
        QCOMPARE(prompts_->questions, QStringList{QStringLiteral("Sind Sie sicher ?")});
        QCOMPARE(model_.bez_bereich(12), zone12);
        QCOMPARE(grid().text(12, 1), zone12);
        // The chosen row's box follows, so a take-over cannot bring the old label back.
        QCOMPARE(textBox().text(), zone12);
        // A confirmed reset restores every label of the kind, 256 included; with Cancel, Außen
        // remains.
        QCOMPARE(model_.bez_bereich(256), ok ? QStringLiteral("Bereich 256") : QStringLiteral("Außen"));
        // Input labels stay as they were either way.
        QCOMPARE(model_.bez_eingang(12), QStringLiteral("Taster Foyer"));
        QVERIFY(model_.systemdaten == image); // the image follows at the next packing
    }

    void textBoxTakesAtMost16CharactersAndTheColumnShowsThemWhole() {
        open(LabelKind::Bereich);
        clickCell(3, 0);
        textBox().clear();
        // Twenty characters are typed, and the box keeps 16 of them.
        QTest::keyClicks(&textBox(), QStringLiteral("WWWWWWWWWWWWWWWWWWWW"));
        const QString taken(16, QLatin1Char('W'));
        QCOMPARE(textBox().text(), taken);
        press("bt_uebernehmen");
        QCOMPARE(model_.bez_bereich(3), taken);
        // W is a wide letter, so the column holding it whole shows any 16-character label can fit.
        QVERIFY(grid().cellRect(3, 1).width() > QFontMetrics(grid().font()).horizontalAdvance(taken));
    }

    // A label read from an image carries its zero padding; it is shown without it, and taking it
    // over unchanged leaves it as it was stored.
    void paddedLabelShowsWithoutItsPadding() {
        // Five letters followed by eleven zero characters.
        const QString stored = QStringLiteral("Halle") + QString(11, QChar());
        model_.bez_gruppe(5) = stored;
        open(LabelKind::Gruppe);
        QCOMPARE(grid().text(5, 1), QStringLiteral("Halle"));
        clickCell(5, 0);
        QCOMPARE(textBox().text(), QStringLiteral("Halle"));
        press("bt_uebernehmen");
        // Pressing Übernehmen on the unedited text keeps the padded form in the model.
        QCOMPARE(model_.bez_gruppe(5), stored);
        // An edit replaces the stored label with the new text, without padding.
        takeOver(QStringLiteral("Halle 2"));
        QCOMPARE(model_.bez_gruppe(5), QStringLiteral("Halle 2"));
    }

    // Choosing one row after another and taking each over without an edit changes nothing: after
    // packing, every label and every byte of the image is as before. The label slots hold every byte
    // value, zero bytes inside a label and as padding, full slots and empty ones; the demo
    // installation puts stations of different types and undefined macros between the shown rows.
    void unchangedTakeOverOfEveryRowKeepsTheWholeModel() {
        model_ = demoInstallation();
        // A fixed seed makes the bytes the same on every run.
        std::mt19937 bytes(21);
        for (LabelKind kind : kAllLabelKinds)
            for (int n = 1; n <= labelSpec(kind).count; ++n) {
                // length cycles through 0, 1, ... kLabelSlotBytes as n grows, so every slot size
                // appears. Bytes past it stay zero, and a random byte may be zero inside the
                // label.
                const int length = n % (kLabelSlotBytes + 1);
                for (int i = 1; i <= kLabelSlotBytes; ++i)
                    model_.systemdaten(labelAddress(kind, n, i)) =
                        i <= length ? static_cast<std::uint8_t>(bytes() % 256) : 0;
            }
        // Unpacking turns the filled image into labels, and the copy is taken after that, so both
        // sides start alike.
        model_.bezeichnungen_auspacken();
        const SystemModel before = model_;
        for (LabelKind kind : kAllLabelKinds) {
            open(kind);
            const QList<int> rows = shownRows(grid());
            // Each kind must show at least two rows.
            QVERIFY(rows.size() > 1);
            for (int row : rows) {
                clickCell(row, 0);
                press("bt_uebernehmen");
            }
            press("bt_close");
        }
        // Packing back into the image must give a result that converts to false, and no part may
        // differ from the copy.
        QVERIFY(!tabellen_packen(model_));
        QCOMPARE(differingParts(model_, before), 0u);
    }

    void macroRowsFollowTheirAction() {
        model_.makrodaten(3, 1) = 1;
        // Macro 255 gets an action too, so the first and the last defined macro both show.
        model_.makrodaten(255, 1) = 14;
        model_.bez_makro(3) = QStringLiteral("Räumung");
        open(LabelKind::Makro);
        // Only rows of macros with an action show; the row text is the number and the label.
        QCOMPARE(shownRows(grid()), (QList<int>{3, 255}));
        QCOMPARE(rowText(grid(), 3), QStringLiteral("3|Räumung"));
        press("bt_close");

        model_.makrodaten(7, 1) = 2; // as the macro editor defines a macro
        open(LabelKind::Makro);
        // Reopening picks up the newly defined macro 7 between the others.
        QCOMPARE(shownRows(grid()), (QList<int>{3, 7, 255}));
    }

    // types sets each unit's type field, and rows lists the shown rows as unit ID, type text and
    // label. As the rows show, call-station label n belongs to unit 47 + n (48 is KSX Nr. 1, 71 is
    // KSX Nr. 24), and fire-brigade label n to unit 43 + n. chosen is that label number.
    void stationRowsShowTheirUnitAndType_data() {
        QTest::addColumn<int>("labels");
        QTest::addColumn<Types>("types");
        QTest::addColumn<QStringList>("rows"); // the shown rows, cells separated by "|"
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("shown"); // lbl_ID, lbl_Typ
        QTest::newRow("call stations 48 and 50") << int(LabelKind::Ksx) << Types{{48, 6}, {50, 7}}
                                                 << QStringList{"48|KSX 200|KSX Nr. 1", "50|KSX 10|KSX Nr. 3"}
                                                 << 3 << QStringList{"ID: 50", "Typ: KSX 10"};
        // Types 12 and 13 have no type text, so the middle cell and lbl_Typ stay empty.
        QTest::newRow("other call-station types have no type text")
            << int(LabelKind::Ksx) << Types{{51, 12}, {71, 13}}
            << QStringList{"51||KSX Nr. 4", "71||KSX Nr. 24"} << 24 << QStringList{"ID: 71", "Typ: "};
        // Type 9 of unit 47 likewise shows no type text.
        QTest::newRow("fire-brigade stations")
            << int(LabelKind::Ksxfw) << Types{{44, 4}, {45, 11}, {47, 9}}
            << QStringList{"44|KSXFW|KSXFW Nr. 1", "45|KSX TAV|KSXFW Nr. 2", "47||KSXFW Nr. 4"} << 2
            << QStringList{"ID: 45", "Typ: KSX TAV"};
    }

    void stationRowsShowTheirUnitAndType() {
        QFETCH(int, labels);
        QFETCH(Types, types);
        QFETCH(QStringList, rows);
        QFETCH(int, chosen);
        QFETCH(QStringList, shown);
        // Writes each type into field 1 of its unit, which is what the station rows read.
        for (auto it = types.begin(); it != types.end(); ++it)
            model_.unit_daten(it.key(), 1) = static_cast<std::int16_t>(it.value());
        open(LabelKind(labels));
        QStringList shownTexts;
        for (int r : shownRows(grid()))
            shownTexts << rowText(grid(), r);
        QCOMPARE(shownTexts, rows);

        // The chosen row is the label number, and station labels sit in column 2.
        clickCell(chosen, 0);
        QCOMPARE((QStringList{idText(), control<QLabel>("lbl_Typ").text()}), shown);
        takeOver(QStringLiteral("Leitstand"));
        QCOMPARE(grid().text(chosen, 2), QStringLiteral("Leitstand"));
        QCOMPARE(model_.bezeichnungen(LabelKind(labels), chosen), QStringLiteral("Leitstand"));
    }

    // The editors share the model's labels: one taken over here is offered the next time they open.
    void aLabelTakenOverIsOfferedByTheOtherEditors() {
        struct Case {
            LabelKind labels;
            int row;
            std::function<std::unique_ptr<QDialog>(SystemModel&)> openEditor;
            const char* list;
            int entry; // behind the list's "no choice" entry
        };
        // Each case names a label kind and row, a factory for an editor that offers those labels
        // in a combo box, that box's name, and the index where the label must appear.
        const Case cases[] = {
            {LabelKind::Makro, 3, [](SystemModel& m) { return std::make_unique<SystemDataEditor>(m); },
             "BMZ_makro_0", 3},
            {LabelKind::Mp3, 5, [](SystemModel& m) { return std::make_unique<CenterInputEditor>(m); },
             "vor_signal", 5},
        };
        model_.makrodaten(3, 1) = 1; // macro rows show for defined macros only
        for (const Case& c : cases) {
            // The text includes the kind's enum value, so each case writes its own label.
            const QString label = QStringLiteral("Neu %1").arg(int(c.labels));
            open(c.labels);
            clickCell(c.row, 0);
            takeOver(label);
            press("bt_close");
            // The editor is built after the label window closed, so it reads the model as the
            // take-over left it.
            const std::unique_ptr<QDialog> editor = c.openEditor(model_);
            auto* list = editor->findChild<QComboBox*>(QString::fromLatin1(c.list));
            QVERIFY2(list, c.list);
            // With the no-choice entry at index 0, macro 3 sits at index 3 and MP3 5 at index 5.
            QCOMPARE(list->itemText(c.entry), label);
        }
    }
};

QTEST_MAIN(LabelWindowTest)
#include "label_window_test.moc"

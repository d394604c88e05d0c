/*
 * Creates the controls of the macro window and lays them out, handing every control back in a
 * MacroControls value. createControls must run first, because the panel, the bottom row and the
 * file menu only place or read controls it stored there. The panel sets each field caption beside
 * its control in pairs of grid columns under the table grid. The file menu gets entries made from
 * the two file buttons, which stay hidden in the bottom row.
 */
#include "core/catalogue/schedule_lists.h"
#include "editors/schedules/macro_controls.h"
#include "ui/code_list.h"
#include "ui/control_array.h"
#include "ui/flag_box.h"
#include "ui/grid_columns.h"
#include "ui/grid_table.h"
#include "ui/list_entries.h"
#include "ui/window_builder.h"
#include "ui/window_menu.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One check box per relay, named Check1_1 to Check1_8, set under the headings 1 to 8.
constexpr int kRelays = 8;
constexpr int kBuses = 4;
// A relay in use is drawn wider, with a red frame: every column has room for it, so the boxes stay
// under their numbers.
constexpr int kRelayBoxWidth = 26;

// Columns 0..12 are centred.
const std::vector<GridColumn> kColumns = {
    {"Nr.", 500, true},
    {"Aktion", 580, true},
    {"Prio", 450, true},
    {"S/T/A-Nr.", 790, true},
    {"Kontaktgesteuert", 1350, true},
    {"Signaldauer", 1000, true},
    {"Wiederholungen", 1300, true},
    {"Steuerrelais", 950, true},
    {"Relaiszeit", 800, true},
    {"Sprachalarm", 980, true},
    {"Folge-Makro", 1000, true},
    {"Relais Typ", 900, true},
    {"Relais Wert", 950, true},
    {"Lautstärke", 900, false},
    {"Bezeichnung", 1800, false},
};
constexpr int kGridRows = 256;
constexpr int kGridMinimumHeight = 260;

// Field lists that hold labels are filled when the window shows the model's labels.
void createLists(const WindowBuilder& b, MacroControls& c) {
    // The macro number list codes position plus one, so the first entry, shown as 1, is macro 1 at
    // position 0.
    c.ma_nr = b.list("ma_nr", ListCoding::positionPlusOne(), numberEntries(1, 255), 4);
    // Stores each list in mak_daten at index f. Indices 0, 4, 7, 9 and 14 get no list here,
    // because the panel shows ma_nr, kontakt, the relay boxes, Sprachalarm and the bus lists for
    // those fields.
    auto field = [&](int f, ListCoding coding, const QStringList& entries, int chars) {
        c.mak_daten[static_cast<std::size_t>(f)] =
            b.list(elementName("mak_daten", f), std::move(coding), entries, chars);
    };
    // Fields 5 and 8 put their no-value entries first and the numbers 1 to 255 after them, so with
    // position coding the no-value entries take the lowest codes.
    const QStringList upTo255 = numberEntries(1, 255);
    field(1, ListCoding::position(), schedule_lists::macroActions(), 22);
    field(2, ListCoding::position(), numberEntries(0, 99), 3);
    field(3, ListCoding::positionPlusOne(), {}, WindowBuilder::kLabelChars);
    field(5, ListCoding::position(), schedule_lists::noSignalDuration() + upTo255, 10);
    field(6, ListCoding::position(), numberEntries(0, 255), 3);
    field(8, ListCoding::position(), schedule_lists::noRelayTime() + upTo255, 10);
    field(10, ListCoding::position(), {}, WindowBuilder::kLabelChars);
    field(11, ListCoding::positionPlusOne(), schedule_lists::relayTargetTypes(), WindowBuilder::kLabelChars);
    field(12, ListCoding::positionPlusOne(), numberEntries(0, 255), WindowBuilder::kLabelChars);
    // With position coding on 0 to 72, the code equals the shown volume step: position 40 shows
    // 40.
    field(13, ListCoding::position(), numberEntries(0, 72), 3);
    // Each bus list shows 1 to 4 but codes by position, so the entry 1 has code 0.
    c.AUX_wahl = b.lists("AUX_wahl", kBuses, ListCoding::position(), numberEntries(1, 4), 2);
}

void createControls(const WindowBuilder& b, MacroControls& c) {
    c.grid_makro = columnGrid(b.window(), "grid_makro", kGridRows, kColumns, kGridMinimumHeight);
    createLists(b, c);
    // kontakt is built with Ticked::AtZero and Sprachalarm with the default; the panel shows them
    // for fields 4 and 9.
    c.kontakt = new FlagBox("kontakt", QString(), &b.window(), FlagBox::Ticked::AtZero);
    for (int k = 1; k <= kRelays; ++k)
        c.Check1 << b.checkBox(elementName("Check1", k));
    c.Sprachalarm = new FlagBox("Sprachalarm", QString(), &b.window());
    c.txt_bez = b.labelBox("txt_bez");
    // One caption for each field index from 0 to kFields; the panel puts caption f beside the
    // control of field f.
    c.captions = makeControlArray("Label_Makros", MacroControls::kFields + 1, [&](int f) {
        return b.caption(schedule_lists::macroFieldCaptions().at(f));
    });
    c.captions[4]->setToolTip("Das Makro reagiert auch auf „Eingang aus“.");

    c.daten_aendern = b.button("daten_aendern", "Übernehmen");
    c.ma_loeschen = b.button("ma_loeschen", "Löschen");
    c.bt_zuruecksetzen = b.button("bt_zuruecksetzen", "Alle Löschen");
    c.beende_makro = b.button("beende_makro", "Schließen");
    c.datei_waehlen = b.button("datei_waehlen", "lade aus Datei");
    c.datei_speichern = b.button("datei_speichern", "speicher in Datei");
    // The file buttons stay out of sight in the row; addFileMenu still reads their object names
    // and texts to build the Datei entries.
    c.datei_waehlen->hide();
    c.datei_speichern->hide();
}

// The relays under their numbers, the four buses under their names.
QGridLayout* headedRow(const WindowBuilder& b, const QStringList& headings, const QList<QWidget*>& controls,
                       int columnWidth = 0) {
    // Headings go in row 0 and controls in row 1 of the same column, so headings needs at least as
    // many entries as controls. A columnWidth of 0 sets no minimum.
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    for (int k = 0; k < controls.size(); ++k) {
        grid->addWidget(b.caption(headings[k]), 0, k, Qt::AlignHCenter);
        grid->addWidget(controls[k], 1, k, Qt::AlignHCenter);
        grid->setColumnMinimumWidth(k, columnWidth);
    }
    return grid;
}

// Panel column n uses grid column 2n for the caption and 2n + 1 for the control. Field 6 at column
// 1 lands in grid columns 2 and 3, and fields 11 to 13 land in columns 4 and 5.
QGroupBox* panel(const WindowBuilder& b, MacroControls& c) {
    auto* box = new QGroupBox;
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(10);
    auto place = [&](int f, int row, int column, auto* control) {
        grid->addWidget(c.captions[f], row, 2 * column);
        grid->addWidget(control, row, 2 * column + 1);
    };
    auto placeLayout = [&](int f, int row, int column, QLayout* controls) {
        grid->addWidget(c.captions[f], row, 2 * column);
        grid->addLayout(controls, row, 2 * column + 1);
    };
    place(0, 0, 0, c.ma_nr);
    auto* name = new QHBoxLayout;
    name->addWidget(b.caption("Bezeichnung"));
    name->addWidget(c.txt_bez);
    name->addStretch();
    grid->addLayout(name, 0, 2, 1, 4);

    // Fields 1 to 5 fill rows 1 to 5 of the first column; field 4 has no list and shows kontakt.
    for (int f = 1; f <= 5; ++f)
        if (f == 4)
            place(f, f, 0, c.kontakt);
        else
            place(f, f, 0, c.mak_daten[static_cast<std::size_t>(f)]);
    place(6, 1, 1, c.mak_daten[6]);
    QList<QWidget*> relays(c.Check1.begin(), c.Check1.end());
    placeLayout(7, 2, 1, headedRow(b, numberEntries(1, kRelays), relays, kRelayBoxWidth));
    place(8, 3, 1, c.mak_daten[8]);
    place(9, 4, 1, c.Sprachalarm);
    place(10, 5, 1, c.mak_daten[10]);
    for (int f = 11; f <= 13; ++f)
        place(f, f - 10, 2, c.mak_daten[static_cast<std::size_t>(f)]);
    QList<QWidget*> buses(c.AUX_wahl.begin(), c.AUX_wahl.end());
    placeLayout(14, 4, 2, headedRow(b, schedule_lists::auxBuses(), buses));
    // Column 6 lies right of the last control and takes the spare width, so the fields stay packed
    // to the left.
    grid->setColumnStretch(6, 1);
    return box;
}

// The file frame stretches with factor 1, while the buttons keep their size on the row's bottom
// edge.
QHBoxLayout* bottomRow(const WindowBuilder& b, MacroControls& c) {
    QGroupBox* frame = b.frame({}, "aktuelle Datei");
    auto* frameLayout = new QHBoxLayout(frame);
    c.currentFile = b.namedCaption("Label_Makros_Datei", QString());
    c.currentFile->setMinimumWidth(300);
    frameLayout->addWidget(c.currentFile);

    auto* row = new QHBoxLayout;
    row->addWidget(frame, 1);
    row->addSpacing(24);
    for (QPushButton* button : {c.datei_waehlen, c.datei_speichern, c.daten_aendern, c.ma_loeschen,
                                c.bt_zuruecksetzen, c.beende_makro})
        row->addWidget(button, 0, Qt::AlignBottom);
    return row;
}

// Entry names come from the buttons, so datei_waehlen gives Action_Makros_datei_waehlen with the
// button's text.
void addFileMenu(QDialog& window, QLayout& layout, const MacroControls& c) {
    QMenuBar* bar = addMenuBar(window, layout);
    bar->setObjectName("MenuBar_Makros");
    QMenu* menu = addNamedMenu(*bar, "Menu_Makros_Datei", "Datei");
    for (QPushButton* button : {c.datei_waehlen, c.datei_speichern})
        addButtonEntry(*menu, "Action_Makros_" + button->objectName(), button->text(), *button);
}
} // namespace

// c{} starts every pointer empty before createControls fills it. The grid gets stretch 1 so it
// takes the spare height above the panel and the bottom row.
MacroControls buildMacroWindow(QDialog& window) {
    window.setObjectName("Makros");
    window.setWindowTitle("Makros");
    const WindowBuilder b(window);
    MacroControls c{};
    createControls(b, c);

    auto* layout = new QVBoxLayout(&window);
    addFileMenu(window, *layout, c);
    layout->addWidget(b.title("Makros"));
    layout->addWidget(c.grid_makro, 1);
    layout->addWidget(panel(b, c));
    layout->addLayout(bottomRow(b, c));
    return c;
}

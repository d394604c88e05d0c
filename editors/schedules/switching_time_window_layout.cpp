/*
 * Creates the controls of the switching-time window and lays them out, returning them in a
 * SwitchingTimeControls value. createControls runs first, because the entry block, the button
 * column and the data menu only place controls it stored; fileFrame creates currentFile itself.
 * The grid, the entry block and the file frame fill the left side, and the buttons form a column
 * on the right.
 */
#include "core/catalogue/schedule_lists.h"
#include "editors/schedules/switching_time_controls.h"
#include "ui/code_list.h"
#include "ui/control_array.h"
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
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kGridRows = 257;
constexpr int kGridPointSize = 10;
constexpr int kGridMinimumHeight = 420;
// Seven day boxes, Check1_1 to Check1_7, match the Mo to So columns.
constexpr int kWeekdays = 7;

const std::vector<GridColumn> kColumns = {
    {"Einträge", 1000, true}, {"Stunden", 840, true}, {"Minuten", 840, true}, {"Mo", 420, true},
    {"Di", 420, true},        {"Mi", 420, true},      {"Do", 420, true},      {"Fr", 420, true},
    {"Sa", 420, true},        {"So", 420, true},      {"Makro", 2300, true},
};

void createControls(const WindowBuilder& b, SwitchingTimeControls& c) {
    c.grid_gong =
        columnGrid(b.window(), "grid_gong", kGridRows, kColumns, kGridMinimumHeight, kGridPointSize);
    // The hour list shows 0 to 23 with keine after them at position 24, and the minute list shows
    // 0 to 59; both use numberShown coding.
    c.hour = b.list("gzdaten_1", ListCoding::numberShown(), numberEntries(0, 23) << "keine", 5);
    c.minute = b.list("gzdaten_2", ListCoding::numberShown(), numberEntries(0, 59), 3);
    for (int k = 1; k <= kWeekdays; ++k)
        c.Check1 << b.checkBox(elementName("Check1", k));
    // Created empty; the editor fills it with the macro labels.
    c.macro = b.list("gzdaten_4", ListCoding::positionPlusOne(), {}, WindowBuilder::kLabelChars);
    // editing collects ten widgets: hour, minute, the seven day boxes and the macro list, all
    // enabled or disabled together.
    c.editing << c.hour << c.minute;
    for (QCheckBox* day : c.Check1)
        c.editing << day;
    c.editing << c.macro;

    c.bt_neu = b.button("bt_neu", "Neu");
    c.daten_aendern = b.button("daten_aendern", "Übernehmen");
    c.br_loeschen = b.button("br_loeschen", "Löschen");
    c.bt_alle_loeschen = b.button("bt_alle_loeschen", "Alle löschen");
    c.WTage = b.button("WTage", "Wochentage");
    c.datei_waehlen = b.button("datei_waehlen", "lade aus Datei");
    c.datei_speichern = b.button("datei_speichern", "speicher in Datei");
    c.xls_schreiben = b.button("xls_schreiben", "Excel export");
    c.beende_schaltzeiten = b.button("beende_schaltzeiten", "Schließen");
}

// The fields of the edited entry under their names, in the order of the grid's columns.
QGroupBox* entryBlock(const WindowBuilder& b, const SwitchingTimeControls& c) {
    auto* block = new QGroupBox;
    auto* grid = new QGridLayout(block);
    grid->addWidget(b.caption("Std"), 0, 0);
    grid->addWidget(c.hour, 1, 0);
    grid->addWidget(b.caption("Min"), 0, 1);
    grid->addWidget(c.minute, 1, 1);
    for (int k = 0; k < kWeekdays; ++k) {
        grid->addWidget(b.caption(schedule_lists::weekdays().at(k)), 0, 2 + k, Qt::AlignHCenter);
        grid->addWidget(c.Check1[k], 1, 2 + k, Qt::AlignHCenter);
    }
    grid->addWidget(b.caption("Makro / Aktion"), 0, 2 + kWeekdays);
    grid->addWidget(c.macro, 1, 2 + kWeekdays);
    // Column 10 lies past the macro list and takes the spare width, which keeps the fields to the
    // left.
    grid->setColumnStretch(3 + kWeekdays, 1);
    return block;
}

QVBoxLayout* buttonColumn(const SwitchingTimeControls& c) {
    auto* column = new QVBoxLayout;
    // Editing commands come first, then the file commands after a 16-pixel gap; the stretch pushes
    // Schließen to the bottom.
    for (QPushButton* button : {c.bt_neu, c.daten_aendern, c.br_loeschen, c.bt_alle_loeschen, c.WTage})
        column->addWidget(button);
    column->addSpacing(16);
    for (QPushButton* button : {c.datei_waehlen, c.datei_speichern, c.xls_schreiben})
        column->addWidget(button);
    column->addStretch();
    column->addWidget(c.beende_schaltzeiten);
    return column;
}

QGroupBox* fileFrame(const WindowBuilder& b, SwitchingTimeControls& c) {
    QGroupBox* frame = b.frame({}, "aktuelle Datei");
    auto* layout = new QHBoxLayout(frame);
    c.currentFile = b.namedCaption("Label_Gong_Schaltzeiten_Datei", QString());
    layout->addWidget(c.currentFile);
    return frame;
}

void addDataMenu(QDialog& window, QLayout& layout, const SwitchingTimeControls& c) {
    QMenuBar* bar = addMenuBar(window, layout);
    bar->setObjectName("MenuBar_Gong_Schaltzeiten");
    QMenu* menu = addNamedMenu(*bar, "Menu_Gong_Schaltzeiten_Daten", "Daten");
    // Unlike the macro window, these file buttons stay visible, and the Daten menu gets entries
    // built from them.
    addButtonEntry(*menu, "Action_Gong_Schaltzeiten_oeffnen", "öffnen", *c.datei_waehlen);
    addButtonEntry(*menu, "Action_Gong_Schaltzeiten_speicher", "Speicher", *c.datei_speichern);
}
} // namespace

SwitchingTimeControls buildSwitchingTimeWindow(QDialog& window) {
    window.setObjectName("Gong_Schaltzeiten");
    window.setWindowTitle("Gong und Schaltzeiten");
    const WindowBuilder b(window);
    SwitchingTimeControls c{};
    createControls(b, c);

    auto* left = new QVBoxLayout;
    // The grid has stretch 1 in the left column, and the left column has stretch 1 in the row, so
    // extra space goes to the grid.
    left->addWidget(c.grid_gong, 1);
    left->addWidget(entryBlock(b, c));
    left->addWidget(fileFrame(b, c));
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(buttonColumn(c));

    auto* layout = new QVBoxLayout(&window);
    // The menu bar joins the window's layout before the title and the columns.
    addDataMenu(window, *layout, c);
    layout->addWidget(b.title("Gong und Schaltzeiten"));
    layout->addLayout(columns);
    return c;
}

/*
 * Builds the KSX station window. createControls makes every named control, fills its list and
 * stores it in the KsxControls that all helpers share. deskSettings, interfaceSettings, keys and
 * interfaceRows then place those stored controls in group boxes and record their frames, captions
 * and cells in the same struct. The layout helpers read controls from c, so buildKsxWindow must
 * call createControls before any of them. layOutStationWindow finally puts the station head around
 * the two-column body.
 */
#include "editors/stations/ksx_controls.h"

#include "core/catalogue/station_lists.h"
#include "core/model/labels.h"
#include "editors/stations/ksx_key_lists.h"
#include "editors/stations/station_window_head.h"
#include "ui/code_list.h"
#include "ui/control_array.h"
#include "ui/list_entries.h"
#include "ui/window_builder.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Count of the tast_fkt macro lists, and of their caption rows "Taste 1 :" to "Taste 6 :" in
// macroKeys.
constexpr int kMacroKeys = 6;
constexpr int kKeys = 10; // the tenth is the talk key
constexpr int kRows = 8;  // relays, inputs and status boxes of an interface unit

// The number lists of the window, prepared once and shared by every list that shows them.
struct NumberEntries {
    QStringList stations = numberEntries(48, 71);
    QStringList priorities = numberEntries(1, 99);
    QStringList buses = numberEntries(1, 2);
    // volumes backs Laut_vor, Laut_mikro, UVolSig and UVolInt. The first two are coded numberShown
    // and the interface ones position, so the same entry can store different codes.
    QStringList volumes = numberEntries(0, 72);
    QStringList ledTimes = numberEntries(0, 9);
    QStringList relayFunctions = numberEntries(0, 99);
    QStringList debounce = numberEntries(1, 15);
};

// Only creates and fills controls and stores each into c; nothing is laid out here. The coding is
// chosen per list, which is why two lists over the same entries may hold different codes.
void createControls(const WindowBuilder& b, const NumberEntries& n, const StationLabelLists& l,
                    KsxControls& c) {
    const ListCoding number = ListCoding::numberShown();
    const ListCoding position = ListCoding::position();
    const ListCoding plusOne = ListCoding::positionPlusOne();
    // Head lists: the station numbers from n.stations, and the call-station types with their
    // codes.
    createStationHead(b, n.stations, station_lists::callStationTypes(), station_lists::callStationTypeCodes(),
                      9, c);

    c.KSX_BUS = b.list("KSX_BUS", plusOne, n.buses, 3);
    c.vor_signal = b.list("vor_signal", position, l.mp3Files, WindowBuilder::kLabelChars);
    c.Laut_vor = b.list("Laut_vor", number, n.volumes, 3);
    c.Laut_mikro = b.list("Laut_mikro", number, n.volumes, 3);
    c.fkt_led = b.list("fkt_led", number, n.ledTimes, 3);
    c.ksx_stoer = b.checkBoxes("ksx_stoer", 8);
    const QStringList& faults = station_lists::faultDisplays();
    // Captions go by index: box k takes faultDisplays()[k].
    for (int k = 0; k < faults.size(); ++k)
        c.ksx_stoer[k]->setText(faults[k]);
    c.ksx_stoer[3]->setToolTip("Auswahl LED blinkt während Funktion aktiv");

    c.tast_fkt = b.lists("tast_fkt", kMacroKeys, position, l.macros, WindowBuilder::kLabelChars);
    c.funktion_10 = b.lists("funktion_10", kKeys, position, station_lists::functionKeyTypes(), 9);
    // The index_10 lists are created with no entries.
    c.index_10 = b.lists("index_10", kKeys, position, QStringList(), WindowBuilder::kLabelChars);
    // The last function list becomes a fixed talk key. Its entries are replaced by the single
    // "sprechen", that entry is chosen, and the list is disabled so key 10 cannot get another
    // function. functionKeys also hides its index list.
    CodeList* talkKey = c.funktion_10[kKeys - 1];
    talkKey->setEntries({"sprechen"}, 9);
    talkKey->choose(0);
    talkKey->setEnabled(false);

    c.UPrioMax = b.list("UPrioMax", plusOne, n.priorities, 3);
    c.UPrioMin = b.list("UPrioMin", plusOne, n.priorities, 3);
    c.UVolSig = b.list("UVolSig", position, n.volumes, 3);
    c.UVolInt = b.list("UVolInt", position, n.volumes, 3);
    c.UEntprellein = b.list("UEntprellein", position, n.debounce, 3);
    c.UEntprellkurz = b.list("UEntprellkurz", position, n.debounce, 3);
    c.UStatus = b.checkBoxes("UStatus", kRows);
    // Every status box gets the text " -". Its row caption "Relais k:" sits in the next grid
    // column instead.
    for (QCheckBox* box : c.UStatus)
        box->setText(" -");
    c.URelaisTakt = b.checkBoxes("URelaisTakt", kRows);
    c.URelaisModus = b.checkBoxes("URelaisModus", kRows);
    c.UFktRelais = b.lists("UFktRelais", kRows, position, n.relayFunctions, 3);
    c.UUBWEA = b.checkBoxes("UUBWEA", kRows);
    c.UMakroEingang = b.lists("UMakroEingang", kRows, position, l.macros, WindowBuilder::kLabelChars);
}

// Caption and control side by side in the next row of a grid.
void addRow(QGridLayout& grid, QLabel* caption, QWidget* control) {
    // rowCount puts each new row below every row used so far, so the order of addRow calls sets
    // the order from top to bottom.
    const int row = grid.rowCount();
    grid.addWidget(caption, row, 0);
    grid.addWidget(control, row, 1, Qt::AlignLeft);
}

// Desk block, top to bottom: the bus row, one row for each of the three signal lists, the LED row,
// then the fault heading and fault boxes across both columns. The block and its captions are kept
// in c.
QGroupBox* deskSettings(const WindowBuilder& b, KsxControls& c) {
    auto* block = new QGroupBox;
    c.deskSettings = block;
    auto* grid = new QGridLayout(block);
    c.busCaption = b.caption("KSX-Bus:");
    addRow(*grid, c.busCaption, c.KSX_BUS);
    const QList<CodeList*> signalLists = {c.vor_signal, c.Laut_vor, c.Laut_mikro};
    for (CodeList* list : signalLists) {
        // These captions are made without text. signalCaptions keeps them in the order vor_signal,
        // Laut_vor, Laut_mikro, so entry k belongs to signalLists[k].
        c.signalCaptions << b.caption(QString());
        addRow(*grid, c.signalCaptions.last(), list);
    }
    c.ledCaption = b.caption("LED Schaltzeiten aus:");
    addRow(*grid, c.ledCaption, c.fkt_led);
    c.faultHeading = b.caption("Störungsanzeige");
    // Row span 1 and column span 2 let the heading, and the box row below it, run across both the
    // caption and control columns.
    grid->addWidget(c.faultHeading, grid->rowCount(), 0, 1, 2);
    auto* faults = new QHBoxLayout;
    for (QCheckBox* box : c.ksx_stoer)
        faults->addWidget(box);
    // The stretch keeps the eight boxes packed to the left.
    faults->addStretch();
    grid->addLayout(faults, grid->rowCount(), 0, 1, 2);
    return block;
}

// Six caption and list rows in fixed order. Unlike the desk block, these captions are not kept in
// c.
QGroupBox* interfaceSettings(const WindowBuilder& b, KsxControls& c) {
    auto* block = new QGroupBox;
    c.interfaceSettings = block;
    auto* grid = new QGridLayout(block);
    addRow(*grid, b.caption("Prio Max.:"), c.UPrioMax);
    addRow(*grid, b.caption("Prio Min.:"), c.UPrioMin);
    addRow(*grid, b.caption("Lautstärke Signal:"), c.UVolSig);
    addRow(*grid, b.caption("Lautstärke Intern:"), c.UVolInt);
    addRow(*grid, b.caption("Eingangsentprellung:"), c.UEntprellein);
    addRow(*grid, b.caption("Eingangsempfindlichkeit:"), c.UEntprellkurz);
    return block;
}

// Interface table: row 0 holds the headings, then one row for each k below kRows. Each row has a
// status box, relay caption, two relay boxes and a function list, then an input caption, UBW box
// and macro list.
QGroupBox* interfaceRows(const WindowBuilder& b, KsxControls& c) {
    auto* block = new QGroupBox;
    c.interfaceRows = block;
    auto* grid = new QGridLayout(block);
    // Every cell outside column 0 also goes into relayInputCells, so the status heading and the
    // UStatus boxes stay out of that list. Columns 1 and 5 get no heading.
    auto cell = [&](QWidget* widget, int row, int column, Qt::Alignment alignment = {}) {
        grid->addWidget(widget, row, column, alignment);
        if (column > 0)
            c.relayInputCells << widget;
    };
    cell(b.caption("Status"), 0, 0);
    cell(b.caption("getaktet"), 0, 2, Qt::AlignCenter);
    cell(b.caption("no/nc"), 0, 3, Qt::AlignCenter);
    cell(b.caption("Fkt. (Prio.)"), 0, 4);
    cell(b.caption("UBW"), 0, 6, Qt::AlignCenter);
    cell(b.caption("Makro"), 0, 7);
    for (int k = 0; k < kRows; ++k) {
        // Row 0 is taken by the headings, so k = 2 lands in row 3, with captions "Relais 3:" and
        // "Eingang 3:".
        const int row = 1 + k;
        cell(c.UStatus[k], row, 0);
        cell(b.caption(QStringLiteral("Relais %1:").arg(k + 1)), row, 1);
        cell(c.URelaisTakt[k], row, 2, Qt::AlignCenter);
        cell(c.URelaisModus[k], row, 3, Qt::AlignCenter);
        cell(c.UFktRelais[k], row, 4);
        cell(b.caption(QStringLiteral("Eingang %1:").arg(k + 1)), row, 5);
        cell(c.UUBWEA[k], row, 6, Qt::AlignCenter);
        cell(c.UMakroEingang[k], row, 7);
    }
    // Minimum widths apply to column 0, holding the status boxes, and column 5, holding the input
    // captions.
    grid->setColumnMinimumWidth(0, 150);
    grid->setColumnMinimumWidth(5, 70);
    return block;
}

// The KSX200's keypad, drawn as the station shows it; its keys do nothing here.
QWidget* keypad(const WindowBuilder& b) {
    // Each key has its text, its grid cell and a column span; every entry of the table spans one
    // column.
    struct Key {
        const char* text;
        int row, column, columns;
    };
    // Rows 0 to 3 hold four keys each. Row 4 holds three, with column 1 left empty. That makes 19
    // keys in all.
    static const Key keys[] = {
        {"1", 0, 0, 1},
        {"2", 0, 1, 1},
        {"3", 0, 2, 1},
        {"Sammelruf", 0, 3, 1},
        {"4", 1, 0, 1},
        {"5", 1, 1, 1},
        {"6", 1, 2, 1},
        {"Gruppenruf", 1, 3, 1},
        {"7", 2, 0, 1},
        {"8", 2, 1, 1},
        {"9", 2, 2, 1},
        {"Musik-Programm", 2, 3, 1},
        {"CLR", 3, 0, 1},
        {"0", 3, 1, 1},
        {"<-", 3, 2, 1},
        {"Anzeige Störungen", 3, 3, 1},
        {"<", 4, 0, 1},
        {">", 4, 2, 1},
        {"Start Funktionen", 4, 3, 1},
    };
    auto* pad = new QGroupBox;
    auto* grid = new QGridLayout(pad);
    grid->setSpacing(4);
    // makeControlArray gets the name Button_KSX200 and the table's size, and calls the lambda for
    // each index k to build key k.
    makeControlArray("Button_KSX200", static_cast<int>(std::size(keys)), [&](int k) {
        auto* button = b.button(QString(), keys[k].text);
        button->setEnabled(false);
        // Columns 0 to 2 hold the short keys, fixed at width 40. The named keys in column 3 keep
        // their own width.
        if (keys[k].column < 3)
            button->setFixedWidth(40);
        grid->addWidget(button, keys[k].row, keys[k].column, 1, keys[k].columns);
        return button;
    });
    return pad;
}

// Caption grid of the six macro lists on the left and the keypad on the right, aligned to the top.
// Zero margins let the row sit flush in the keys block.
QWidget* macroKeys(const WindowBuilder& b, KsxControls& c) {
    auto* widget = new QWidget;
    c.macroKeys = widget;
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    auto* lists = new QGridLayout;
    for (int k = 0; k < kMacroKeys; ++k)
        addRow(*lists, b.caption(QStringLiteral("Taste %1 :").arg(k + 1)), c.tast_fkt[k]);
    lists->setRowStretch(kMacroKeys, 1);
    row->addLayout(lists);
    row->addSpacing(12);
    row->addWidget(keypad(b), 0, Qt::AlignTop);
    return widget;
}

// Ten function keys in two groups of five. Keys 1 to 5 use grid columns 0 to 2 and keys 6 to 10
// use columns 4 to 6, each as caption, function list and index list.
QWidget* functionKeys(const WindowBuilder& b, KsxControls& c) {
    auto* widget = new QWidget;
    c.functionKeys = widget;
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    constexpr int kPerColumn = kKeys / 2;
    for (int k = 0; k < kKeys; ++k) {
        // k % kPerColumn restarts the rows for the second group. Key 8 (k = 7) goes to row 2, with
        // its caption in column 4.
        const int row = k % kPerColumn;
        const int column = k < kPerColumn ? 0 : 4;
        grid->addWidget(b.caption(QStringLiteral("Taste %1 :").arg(k + 1)), row, column);
        grid->addWidget(c.funktion_10[k], row, column + 1);
        grid->addWidget(c.index_10[k], row, column + 2);
    }
    // The talk key has no index list to show.
    c.index_10[kKeys - 1]->hide();
    // Column 3 holds nothing and serves as a gap between the two groups.
    grid->setColumnMinimumWidth(3, 16);
    return widget;
}

QGroupBox* keys(const WindowBuilder& b, KsxControls& c) {
    auto* block = new QGroupBox("Tasten/Funktionen");
    c.keys = block;
    auto* column = new QVBoxLayout(block);
    column->addWidget(macroKeys(b, c));
    column->addWidget(functionKeys(b, c));
    return block;
}
} // namespace

// Names and titles the dialog and builds all controls. It then puts deskSettings over
// interfaceSettings on the left and keys over interfaceRows on the right. The returned c holds the
// pointers to the widgets placed on window.
KsxControls buildKsxWindow(QDialog& window, const LabelStore& labels) {
    window.setObjectName("KSX200");
    window.setWindowTitle("KSX");
    const WindowBuilder b(window);
    // Static: the number lists are built on the first call and reused by every later window. The
    // label lists are read from labels on each call.
    static const NumberEntries numbers;
    const StationLabelLists lists(labels);
    KsxControls c{};
    createControls(b, numbers, lists, c);

    auto* left = new QVBoxLayout;
    left->addWidget(deskSettings(b, c));
    left->addWidget(interfaceSettings(b, c));
    // Stretches at the bottom of each column and at the right of the body keep the blocks packed
    // to the top left.
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(keys(b, c));
    right->addWidget(interfaceRows(b, c));
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right);
    body->addStretch();

    layOutStationWindow(window, b, "KSX - Mikrofontischpulte", c, body);
    return c;
}

/*
 * Builds the widgets and layout of the `AMP` dialog and returns them in an AmpControls for the
 * editor to fill and read. buildAmpWindow makes the list controls from a shared set of number
 * lists, then the captions, and only then the panels, because amplifierPanel places captions from
 * `lb_nf` and `lb_ueber` that createCaptions makes. Each helper stores its controls into the same
 * AmpControls and hands back a layout or group box, which buildAmpWindow nests: the unit row on
 * top, then the line block, the relay and input block and the two amplifier panels side by side,
 * then the bottom row.
 */
#include "editors/units/amp_controls.h"

#include "core/catalogue/unit_lists.h"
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
#include <functional>

namespace {
// Sixteen loudspeaker lines in four groups of four, eight zone relays and eight inputs of the
// input card; the block layouts below count rows with these.
constexpr int kLines = 16;
constexpr int kZoneRelays = 8;
constexpr int kInputs = 8;

// The number lists of the window, prepared once and shared by every list that shows them.
struct Entries {
    // Each member holds the entries for the numbers between its two bounds, so units offers 1..32
    // and zones 1..256.
    QStringList units = numberEntries(1, 32);
    QStringList amplifiers = numberEntries(0, 64);
    QStringList nibble = numberEntries(0, 15);
    QStringList sources = numberEntries(1, 4);
    QStringList gains = numberEntries(0, 1);
    QStringList volumes = numberEntries(1, 40);
    QStringList pilotLevels = numberEntries(1, 22);
    QStringList debounce = numberEntries(1, 6);
    QStringList zones = numberEntries(1, 256);
    QStringList priorities = numberEntries(0, 98);
};

void createControls(WindowBuilder& b, const Entries& e, AmpControls& c) {
    // positionPlusOne stores the position plus one: the third entry, unit 3, is position 2 and
    // code 3.
    c.unitid = b.list("unitid", ListCoding::positionPlusOne(), e.units, 4);
    c.GID = b.list("GID", ListCoding::position(), unit_lists::ampUnitTypes(), 11);
    c.Command1 = b.button("Command1", "Zurücksetzen");
    c.beenden_amp = b.button("beenden_amp", "Abbruch Schließen");
    c.Daten_uebernehmen = b.button("Daten_uebernehmen", "Übernehmen");

    // The four group lists store a code from loudspeakerGroupCodes for the picked entry rather
    // than its position.
    c.LSID = b.lists("LSID", 4, ListCoding::codes(unit_lists::loudspeakerGroupCodes()),
                     unit_lists::loudspeakerGroups(), 11);
    c.Check1 = b.checkBoxes("Check1", kLines);
    c.Check2 = b.checkBoxes("Check2", kLines);
    // Lines 1-4 and 9-12 are fed by EV 1 at home, lines 5-8 and 13-16 by EV 2; either way the
    // second entry names the other amplifier, which is the bit set in the routing fields.
    c.routing = b.lists(
        "routing", kLines, ListCoding::position(), [](int k) -> auto& {
            return (k / 4) % 2 == 0 ? unit_lists::linesAtHomeOnEv1() : unit_lists::linesAtHomeOnEv2();
        },
        4);
    c.txt_bez_bereich = b.labelBoxes("txt_bez_bereich", kLines);
    // The line names are shown here but are not edited in this window.
    for (QLineEdit* box : c.txt_bez_bereich)
        box->setEnabled(false);

    // The relay zone list shows zone numbers 1..256 and stores them as 0..255, the position.
    c.linierel = b.lists("linierel", kZoneRelays, ListCoding::position(), e.zones, 5);
    // numberShown stores the number an entry shows, so entry "17" stores 17 whatever its position.
    c.priorel = b.lists("priorel", kZoneRelays, ListCoding::numberShown(), e.priorities, 5);
    c.Typrel = b.lists("Typrel", kZoneRelays, ListCoding::position(), unit_lists::relayKinds(), 9);
    c.impa = b.checkBoxes("impa", kZoneRelays);
    c.impb = b.checkBoxes("impb", kZoneRelays);

    c.Ein_ID = b.list("Ein_ID", ListCoding::position(), unit_lists::inputCards(), 20);
    c.eubw = b.checkBoxes("eubw", kInputs);
    c.eakt = b.checkBoxes("eakt", kInputs);
    c.txt_bez_eingang = b.labelBoxes("txt_bez_eingang", kInputs);

    const ListCoding number = ListCoding::numberShown();
    c.EV_NR = b.lists("EV_NR", 2, number, e.amplifiers, 5);
    // Gives the six lists of one amplifier their entries by index k (0..5): sources 1..4, gains
    // 0..1, volumes 1..40, two nibble lists 0..15 and pilot levels 1..22. It holds e by reference,
    // which stays valid because buildAmpWindow passes its static entries.
    const std::function<const QStringList&(int)> amplifierEntries = [&](int k) -> const QStringList& {
        const QStringList* byControl[] = {&e.sources, &e.gains,  &e.volumes,
                                          &e.nibble,  &e.nibble, &e.pilotLevels};
        return *byControl[k];
    };
    // Both amplifiers share the same entry choice, so EV1[k] and EV2[k] always offer the same
    // numbers.
    c.EV1 = b.lists("EV1", 6, number, amplifierEntries, 5);
    c.EV2 = b.lists("EV2", 6, number, amplifierEntries, 5);
    // The standby assignment is the high nibble of its field, the priority the low one.
    c.HAV_NR = b.lists("HAV_NR", 2, ListCoding::position(), unit_lists::standbyAssignments(), 5);
    c.HAV_PRIO = b.lists("HAV_PRIO", 2, number, e.nibble, 5);
    // The music zone list is coded by position over 0..15, so position and number agree.
    c.MUZone = b.lists("MUZone", 2, ListCoding::position(), e.nibble, 5);

    c.Pilot_mess = b.list("Pilot_mess", number, e.pilotLevels, 5);
    // Entries 1..6 stored as position plus one, so the stored debounce is 1..6 when picked here.
    c.datentprellung = b.list("datentprellung", ListCoding::positionPlusOne(), e.debounce, 5);
}

// Also makes `LB_Version`, an empty named caption, so this row must be built before the controls
// are returned.
QHBoxLayout* unitRow(WindowBuilder& b, AmpControls& c) {
    auto* row = new QHBoxLayout;
    row->addWidget(b.title("Amp / Relais Unit"));
    row->addSpacing(24);
    row->addWidget(b.caption("Unit ID :"));
    row->addWidget(c.unitid);
    row->addSpacing(12);
    row->addWidget(b.caption("Typ :"));
    row->addWidget(c.GID);
    row->addSpacing(12);
    c.LB_Version = b.namedCaption("LB_Version", QString());
    row->addWidget(c.LB_Version);
    row->addStretch();
    row->addWidget(c.Command1);
    row->addWidget(c.beenden_amp);
    row->addWidget(c.Daten_uebernehmen);
    return row;
}

QGroupBox* lineBlock(WindowBuilder& b, AmpControls& c) {
    auto* block = new QGroupBox;
    auto* grid = new QGridLayout(block);
    grid->addWidget(b.caption("Übw. EOL"), 0, 1);
    grid->addWidget(b.caption("Übw. ERD"), 0, 2);
    grid->addWidget(b.caption("Routing"), 0, 3);
    int row = 1;
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(b.caption(QStringLiteral("LS %1 ID :").arg(i + 1)), row, 0);
        grid->addWidget(c.LSID[i], row, 1, 1, 3);
        ++row;
        for (int m = 0; m < 4; ++m, ++row) {
            const int line = 4 * i + m;
            grid->addWidget(b.caption(QStringLiteral("Linie %1 :").arg(line + 1)), row, 0);
            grid->addWidget(c.Check1[line], row, 1, Qt::AlignCenter);
            grid->addWidget(c.Check2[line], row, 2, Qt::AlignCenter);
            grid->addWidget(c.routing[line], row, 3);
            grid->addWidget(c.txt_bez_bereich[line], row, 4);
        }
    }
    // Keeps room for the read-only line names in column 4.
    grid->setColumnMinimumWidth(4, 130);
    return block;
}

// The impedance heading names its two columns by the letters A and B in its text; each row puts
// its two check boxes right under those letters.
QHBoxLayout* underLetters(const QLabel& heading, QCheckBox& a, QCheckBox& b) {
    // Finds the pixel centre of the last 'A' and the last 'B' in the heading: the width of the
    // text before the letter plus half the letter's own width. Both boxes are placed as wide as
    // a's size hint.
    const QFontMetrics metrics(heading.font());
    const QString text = heading.text();
    auto centreOf = [&](qsizetype index) {
        return metrics.horizontalAdvance(text.left(index)) + metrics.horizontalAdvance(text[index]) / 2;
    };
    const int boxWidth = a.sizeHint().width();
    const int aLeft = centreOf(text.lastIndexOf('A')) - boxWidth / 2;
    const int bLeft = centreOf(text.lastIndexOf('B')) - boxWidth / 2;
    auto* row = new QHBoxLayout;
    // The row starts where the heading's text starts, shifted so the first box centres under A.
    row->setContentsMargins(heading.contentsMargins().left() + heading.margin() + aLeft, 0, 0, 0);
    // The gap between the boxes puts the second one under B. Example: A centred at 150, B at 230,
    // boxes 16 wide: aLeft 142, bLeft 222, spacing 222 - 142 - 16 = 64.
    row->setSpacing(bLeft - aLeft - boxWidth);
    row->addWidget(&a);
    row->addWidget(&b);
    row->addStretch();
    return row;
}

// Rows: 0 headings, 1..8 zone relays, 9 an empty gap of at least 16 pixels, 10 the input card
// list, 11 input headings, 12..19 the eight inputs.
QGroupBox* relayAndInputBlock(WindowBuilder& b, AmpControls& c) {
    auto* block = new QGroupBox;
    auto* grid = new QGridLayout(block);
    grid->addWidget(b.caption("Bereich relais"), 0, 0);
    grid->addWidget(b.caption("Prio- Relais"), 0, 1);
    grid->addWidget(b.caption("Relais Typ"), 0, 2);
    QLabel* impedanceHeading = b.caption("Impedanz Mess.   A          B");
    grid->addWidget(impedanceHeading, 0, 3);
    placeInColumn(*grid, c.linierel, 1, 0);
    placeInColumn(*grid, c.priorel, 1, 1);
    placeInColumn(*grid, c.Typrel, 1, 2, ColumnOrder::LastOnTop);
    for (int k = 0; k < kZoneRelays; ++k)
        grid->addLayout(underLetters(*impedanceHeading, *c.impa[k], *c.impb[k]), 1 + k, 3);

    // With eight relays cardRow is 9, the gap row; the card list follows on row 10.
    const int cardRow = 1 + kZoneRelays;
    grid->setRowMinimumHeight(cardRow, 16);
    grid->addWidget(b.caption("Eingangskarten ID :"), cardRow + 1, 0);
    grid->addWidget(c.Ein_ID, cardRow + 1, 1, 1, 3);
    grid->addWidget(b.caption("Übw"), cardRow + 2, 1, Qt::AlignCenter);
    grid->addWidget(b.caption("aktiv high"), cardRow + 2, 2, Qt::AlignLeft);
    for (int k = 0; k < kInputs; ++k) {
        const int row = cardRow + 3 + k;
        grid->addWidget(b.caption(QStringLiteral("Eing. %1 :").arg(k + 1)), row, 0);
        grid->addWidget(c.eubw[k], row, 1, Qt::AlignCenter);
        grid->addWidget(c.eakt[k], row, 2, Qt::AlignLeft);
        grid->addWidget(c.txt_bez_eingang[k], row, 3);
    }
    return block;
}

// Builds the panel of amplifier i, 0 or 1. Captions come from `lb_nf` by index: 12 + i over the
// amplifier number, 10 + i over the source, 5i..5i + 4 over the other five lists; for i = 1 that
// is 13, 11 and 5..9.
QGroupBox* amplifierPanel(WindowBuilder& b, AmpControls& c, int i) {
    const QList<CodeList*>& ev = i == 0 ? c.EV1 : c.EV2;
    auto* panel = new QGroupBox(QStringLiteral("EV %1").arg(i + 1));
    panel->setObjectName(QStringLiteral("rahmen_ev_%1").arg(i));
    auto* grid = new QGridLayout(panel);
    auto addRow = [&](QLabel* caption, CodeList* list) {
        // Each call appends a row below the ones already in the grid.
        const int row = grid->rowCount();
        grid->addWidget(caption, row, 0);
        grid->addWidget(list, row, 1);
    };
    addRow(c.lb_nf[12 + i], c.EV_NR[i]);
    addRow(c.lb_nf[10 + i], ev[0]);
    for (int k = 1; k <= 5; ++k)
        addRow(c.lb_nf[5 * i + k - 1], ev[k]);
    addRow(c.lb_ueber[2 * i], c.HAV_NR[i]);
    addRow(c.lb_ueber[2 * i + 1], c.HAV_PRIO[i]);
    addRow(b.caption("Musikzone :"), c.MUZone[i]);
    return panel;
}

// `lb_nf` repeats the per-amplifier captions once per amplifier, then two source captions and two
// amplifier-number captions. `lb_ueber` alternates assignment and priority, so 2i is the
// assignment and 2i + 1 the priority of amplifier i, as amplifierPanel reads them.
void createCaptions(WindowBuilder& b, AmpControls& c) {
    const QStringList& perAmplifier = unit_lists::amplifierSettings();
    const QStringList nf = perAmplifier + perAmplifier +
                           QStringList{"NF - Quelle", "NF - Quelle", "Verstärker Nr.", "Verstärker Nr."};
    c.lb_nf = makeControlArray("lb_nf", static_cast<int>(nf.size()), [&](int k) { return b.caption(nf[k]); });
    const QStringList standby = {"Havarie Zuordnung :", "Havarie Priorität :"};
    c.lb_ueber = makeControlArray("lb_ueber", 4, [&](int k) { return b.caption(standby[k % 2]); });
}

QHBoxLayout* bottomRow(WindowBuilder& b, AmpControls& c) {
    auto* row = new QHBoxLayout;
    row->addWidget(b.caption("Pilotton Messung :"));
    row->addWidget(c.Pilot_mess);
    row->addSpacing(24);
    row->addWidget(b.caption("Entprellung:"));
    row->addWidget(c.datentprellung);
    row->addStretch();
    return row;
}
} // namespace

// The entries are built on the first call and shared by every later AMP window.
AmpControls buildAmpWindow(QDialog& window) {
    window.setObjectName("AMP");
    window.setWindowTitle("AMP Unit");
    WindowBuilder b(window);
    static const Entries entries;
    AmpControls c{};
    createControls(b, entries, c);
    createCaptions(b, c);

    auto* amplifiers = new QVBoxLayout;
    amplifiers->addWidget(amplifierPanel(b, c, 0));
    amplifiers->addWidget(amplifierPanel(b, c, 1));
    amplifiers->addStretch();

    auto* blocks = new QHBoxLayout;
    blocks->addWidget(lineBlock(b, c));
    auto* middle = new QVBoxLayout;
    middle->addWidget(relayAndInputBlock(b, c));
    middle->addStretch();
    blocks->addLayout(middle);
    blocks->addLayout(amplifiers);

    // Stacks the unit row, the three blocks side by side and the bottom row.
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(unitRow(b, c));
    layout->addLayout(blocks);
    layout->addLayout(bottomRow(b, c));
    return c;
}

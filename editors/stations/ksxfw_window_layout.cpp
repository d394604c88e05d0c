/*
 * Builds the fire-brigade station window. createControls makes and fills every named control.
 * settings, functions and keys then place those controls and record, in KsxfwControls, which
 * captions and controls belong to each row group, so the editor can show or hide them by station
 * type. createControls must run first, because the layout helpers only place controls it has
 * stored. The result is the settings on the left and functions over keys on the right, inside the
 * head laid out by layOutStationWindow.
 */
#include "editors/stations/ksxfw_controls.h"

#include "core/catalogue/station_lists.h"
#include "core/model/labels.h"
#include "editors/stations/ksxfw_key_lists.h"
#include "editors/stations/station_window_head.h"
#include "ui/code_list.h"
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
// Key 3 is the last key. keys() leaves its two lists out of otherKeyCells.
constexpr int kKeys = 3;

// The number lists of the window, prepared once and shared by every list that shows them.
struct NumberEntries {
    QStringList stations = numberEntries(44, 47);
    QStringList buses = numberEntries(1, 2);
    QStringList volumes = numberEntries(0, 72);
    QStringList chimeDurations = numberEntries(0, 10);
};

// Only creates controls. The type lists take their codes from fireKeyTypeCodes, so a stored type
// code need not equal a list position. The value lists start empty.
void createControls(const WindowBuilder& b, const NumberEntries& n, const StationLabelLists& l,
                    KsxfwControls& c) {
    const ListCoding number = ListCoding::numberShown();
    const ListCoding position = ListCoding::position();
    const ListCoding plusOne = ListCoding::positionPlusOne();
    createStationHead(b, n.stations, station_lists::fireStationTypes(), station_lists::fireStationTypeCodes(),
                      7, c);

    c.KSX_BUS = b.list("KSX_BUS", plusOne, n.buses, 3);
    c.vor_signal = b.list("vor_signal", position, l.mp3Files, WindowBuilder::kLabelChars);
    c.Laut_vor = b.list("Laut_vor", number, n.volumes, 3);
    c.Laut_mikro = b.list("Laut_mikro", number, n.volumes, 3);
    c.dauer_vorsignal = b.list("dauer_vorsignal", position, n.chimeDurations, 3);
    c.laut_pilot = b.list("laut_pilot", number, n.volumes, 3);
    c.laut_aux = b.list("laut_aux", number, n.volumes, 3);
    c.warnsignal = b.list("warnsignal", position, l.mp3Files, WindowBuilder::kLabelChars);
    c.V_warnsignal = b.list("V_warnsignal", position, n.volumes, 3);
    c.raeumungssignal = b.list("raeumungssignal", position, l.mp3Files, WindowBuilder::kLabelChars);
    c.V_raeumungssignal = b.list("V_raeumungssignal", position, n.volumes, 3);
    c.ksxfw_stoer = b.checkBoxes("ksxfw_stoer", 8);

    c.tasten_typ = b.lists("tasten_typ", kKeys, ListCoding::codes(station_lists::fireKeyTypeCodes()),
                           station_lists::fireKeyTypes(), 12);
    c.tast_wert = b.lists("tast_wert", kKeys, position, QStringList(), WindowBuilder::kLabelChars);
    c.alarm_taste_wert = b.list("alarm_taste_wert", position, l.macros, WindowBuilder::kLabelChars);
}

// Puts caption and control side by side into the next row of a grid and returns both.
QList<QWidget*> addRow(const WindowBuilder& b, QGridLayout& grid, const QString& caption, QWidget* control) {
    const int row = grid.rowCount();
    QLabel* label = b.caption(caption);
    grid.addWidget(label, row, 0);
    grid.addWidget(control, row, 1, Qt::AlignLeft);
    return {label, control};
}

// Rows are grouped into busRow, chimeRow, volumeRows and signalRows. The first row of each group
// assigns its list with = and later rows append with +=. The assigning row must stay first in its
// group, or the rows added before it are dropped.
QGroupBox* settings(const WindowBuilder& b, KsxfwControls& c) {
    auto* block = new QGroupBox;
    c.settings = block;
    auto* grid = new QGridLayout(block);
    c.busRow = addRow(b, *grid, "KSX-Bus:", c.KSX_BUS);
    // "Dauer Vorsignal" opens signalRows, although the other signal rows come after the chime and
    // volume rows.
    c.signalRows = addRow(b, *grid, "Dauer Vorsignal :", c.dauer_vorsignal);
    c.chimeRow = addRow(b, *grid, "Auswahl Vorsignal :", c.vor_signal);
    c.volumeRows = addRow(b, *grid, "Lautstärke Vorsignal :", c.Laut_vor);
    c.volumeRows += addRow(b, *grid, "Lautstärke Mikro :", c.Laut_mikro);
    c.signalRows += addRow(b, *grid, "Lautstärke Pilotton:", c.laut_pilot);
    c.signalRows += addRow(b, *grid, "Lautstärke NF:", c.laut_aux);
    c.signalRows += addRow(b, *grid, "Nr. Warnsignal :", c.warnsignal);
    c.signalRows += addRow(b, *grid, "Volumen Warnsignal:", c.V_warnsignal);
    c.signalRows += addRow(b, *grid, "Nr. Rämungssignal:", c.raeumungssignal);
    c.signalRows += addRow(b, *grid, "Volumen Rämungssignal:", c.V_raeumungssignal);
    return block;
}

// All eight boxes go into the layout, but only boxes 0 and 1 stay visible.
QGroupBox* functions(KsxfwControls& c) {
    auto* block = new QGroupBox("Funktionen");
    c.functions = block;
    auto* column = new QVBoxLayout(block);
    for (QCheckBox* box : c.ksxfw_stoer)
        column->addWidget(box);
    // The other bits have no box to show; they keep what the station holds.
    for (int k = 2; k < c.ksxfw_stoer.size(); ++k)
        c.ksxfw_stoer[k]->hide();
    return block;
}

// Three key rows, then the ALARM row. otherKeyCells gets every caption, the lists of keys 1 and 2,
// and the ALARM button with its list. Key 3's two lists are left out, so they remain visible when
// only the alarm area is shown.
QGroupBox* keys(const WindowBuilder& b, KsxfwControls& c) {
    auto* block = new QGroupBox;
    c.keys = block;
    auto* grid = new QGridLayout(block);
    for (int k = 0; k < kKeys; ++k) {
        QLabel* caption = b.caption(QStringLiteral("Taste %1 :").arg(k + 1));
        grid->addWidget(caption, k, 0);
        grid->addWidget(c.tasten_typ[k], k, 1);
        grid->addWidget(c.tast_wert[k], k, 2);
        c.otherKeyCells << caption;
        if (k < kKeys - 1)
            c.otherKeyCells << c.tasten_typ[k] << c.tast_wert[k];
    }
    // The ALARM button is disabled and only labels its row; alarm_taste_wert beside it holds the
    // value.
    QPushButton* alarm = b.button("Button_KSXFW", "ALARM");
    alarm->setEnabled(false);
    grid->addWidget(alarm, kKeys, 1);
    grid->addWidget(c.alarm_taste_wert, kKeys, 2);
    c.otherKeyCells << alarm << c.alarm_taste_wert;
    return block;
}
} // namespace

// Names and titles the dialog and builds the controls. It then lays the settings block on the
// left, aligned to the top, and functions over keys on the right. The returned c holds pointers to
// the widgets now on window.
KsxfwControls buildKsxfwWindow(QDialog& window, const LabelStore& labels) {
    window.setObjectName("KSXFW");
    window.setWindowTitle("FES");
    const WindowBuilder b(window);
    // Built on the first call and shared by later windows. The label lists are read from labels on
    // each call.
    static const NumberEntries numbers;
    const StationLabelLists lists(labels);
    KsxfwControls c{};
    createControls(b, numbers, lists, c);

    auto* right = new QVBoxLayout;
    right->addWidget(functions(c));
    right->addWidget(keys(b, c));
    right->addStretch();
    auto* body = new QHBoxLayout;
    body->addWidget(settings(b, c), 0, Qt::AlignTop);
    body->addLayout(right);
    body->addStretch();

    layOutStationWindow(window, b, "FES / KSXFW", c, body);
    return c;
}

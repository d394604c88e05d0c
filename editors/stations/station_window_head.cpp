/*
 * Builds and wires the station and button rows that station windows share around their own body.
 * createStationHead fills a StationHeadControls, and layOutStationWindow and connectStationHead
 * then use those pointers, so it must run before both. layOutStationWindow stacks title, station
 * row, the caller's body and button row. connectStationHead routes station picks and the three
 * buttons to callbacks the caller supplies. showPriority and StationLabelLists help a window show
 * a stored station.
 */
#include "editors/stations/station_window_head.h"

#include "core/catalogue/station_lists.h"
#include "core/model/labels.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/show_steps.h"
#include "ui/window_builder.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Captions and controls run left to right with 12-pixel gaps; the trailing stretch keeps them
// packed to the left when the window is wider. The row has no parent until layOutStationWindow
// adds it to the window's layout.
QHBoxLayout* stationRow(const WindowBuilder& b, const StationHeadControls& c) {
    auto* row = new QHBoxLayout;
    row->addWidget(b.caption("KSX ID :"));
    row->addWidget(c.KSX_id);
    row->addSpacing(12);
    row->addWidget(b.caption("Typ :"));
    row->addWidget(c.GID);
    row->addSpacing(12);
    row->addWidget(b.caption("Priorität:"));
    row->addWidget(c.KSX_Prio);
    row->addSpacing(12);
    row->addWidget(b.caption("Bezeichnung :"));
    row->addWidget(c.txt_bez);
    row->addSpacing(12);
    row->addWidget(c.LB_Version);
    row->addStretch();
    return row;
}

// The leading stretch pushes the three buttons to the right edge, in the order reset, cancel, take
// over.
QHBoxLayout* buttonRow(const StationHeadControls& c) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(c.bt_zuruecksetzen);
    row->addWidget(c.ksx_abbruch);
    row->addWidget(c.daten_uebernehmen);
    return row;
}
} // namespace

void createStationHead(const WindowBuilder& b, const QStringList& stations, const QStringList& typeTexts,
                       const QVector<int>& typeCodes, int typeChars, StationHeadControls& c) {
    // Built once on the first call and reused by every window. The list holds only 1..99, so a
    // stored 0 has no entry here (see showPriority).
    static const QStringList priorities = numberEntries(1, 99);
    c.KSX_id = b.list("KSX_id", ListCoding::numberShown(), stations, 4);
    c.GID = b.list("GID", ListCoding::codes(typeCodes), typeTexts, typeChars);
    c.KSX_Prio = b.list("KSX_Prio", ListCoding::positionPlusOne(), priorities, 3);
    c.txt_bez = b.labelBox("txt_bez");
    c.LB_Version = b.namedCaption("LB_Version", QString());
    c.bt_zuruecksetzen = b.button("bt_zuruecksetzen", "Zurücksetzen");
    c.ksx_abbruch = b.button("ksx_abbruch", "Abbruch Schließen");
    c.daten_uebernehmen = b.button("daten_uebernehmen", "Übernehmen");
}

void layOutStationWindow(QDialog& window, const WindowBuilder& b, const QString& title,
                         const StationHeadControls& c, QLayout* body) {
    // The layout is parented to the window. SetFixedSize gives the dialog exactly the layout's
    // size and follows it when body controls are shown or hidden.
    auto* layout = new QVBoxLayout(&window);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(b.title(title));
    layout->addLayout(stationRow(b, c));
    layout->addLayout(body);
    layout->addLayout(buttonRow(c));
}

void connectStationHead(QDialog& window, const StationHeadControls& c, int first, int last,
                        const std::function<void(int)>& showStation, const std::function<void()>& takeOver,
                        const std::function<void()>& reset) {
    CodeList* list = c.KSX_id;
    // list, the bounds and a copy of showStation are captured by value, so the connection does not
    // depend on the caller's std::function living on. A pick with no code, or a code outside
    // first..last, is ignored: with first 1 and last 32, picking 40 does nothing.
    QObject::connect(list, &CodeList::picked, &window, [list, first, last, showStation] {
        if (const std::optional<int> id = list->code(); id && *id >= first && *id <= last)
            showStation(*id);
    });
    QObject::connect(c.daten_uebernehmen, &QPushButton::clicked, &window, takeOver);
    QObject::connect(c.bt_zuruecksetzen, &QPushButton::clicked, &window, reset);
    // Cancel rejects the dialog without calling takeOver.
    QObject::connect(c.ksx_abbruch, &QPushButton::clicked, &window, &QDialog::reject);
}

void showPriority(const StationHeadControls& c, int stored, ShowSteps& steps) {
    // A stored 0 goes to show like any other value; steps.fail marks the list only when show
    // returns true and the value was 0.
    if (steps.show(*c.KSX_Prio, stored) && stored == 0)
        steps.fail(*c.KSX_Prio);
}

// Both lists are built from the label store at construction: MP3 labels 1..99 and macro labels
// 1..255, each given the shared none entry.
StationLabelLists::StationLabelLists(const LabelStore& labels)
    : mp3Files(labelEntries(labels, LabelKind::Mp3, 1, 99, station_lists::noneInStations()))
    , macros(labelEntries(labels, LabelKind::Makro, 1, 255, station_lists::noneInStations())) {}

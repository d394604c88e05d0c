/*
 * Builds the rows both station windows share: the top row with the station, type, priority, label
 * and version controls and their captions, and the bottom row of three buttons. Each returns a new
 * layout for the caller to place in the window. StationLabelLists reads the MP3 and macro labels
 * when it is constructed.
 */
#include "editors/stations/ksx_station_rows.h"

#include "core/labels.h"
#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/window_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QHBoxLayout* stationRow(const WindowBuilder& b, CodeList* id, CodeList* type, CodeList* priority,
                        QLineEdit* label, QLabel* version) {
    auto* row = new QHBoxLayout;
    row->addWidget(b.caption("KSX ID :"));
    row->addWidget(id);
    row->addSpacing(12);
    row->addWidget(b.caption("Typ :"));
    row->addWidget(type);
    row->addSpacing(12);
    row->addWidget(b.caption("Priorität:"));
    row->addWidget(priority);
    row->addSpacing(12);
    row->addWidget(b.caption("Bezeichnung :"));
    row->addWidget(label);
    row->addSpacing(12);
    row->addWidget(version);
    row->addStretch();
    return row;
}

QHBoxLayout* buttonRow(QPushButton* reset, QPushButton* close, QPushButton* takeOver) {
    auto* row = new QHBoxLayout;
    // The stretch comes first, so the buttons sit at the right edge in the order reset, close,
    // take-over.
    row->addStretch();
    row->addWidget(reset);
    row->addWidget(close);
    row->addWidget(takeOver);
    return row;
}

// With "keine" at position 0, label n sits at position n: MP3 99 at 99 and macro 255 at 255.
StationLabelLists::StationLabelLists(const LabelStore& labels)
    : mp3Files(QStringList{"keine"} + labelEntries(labels, LabelKind::Mp3, 1, 99))
    , macros(QStringList{"keine"} + labelEntries(labels, LabelKind::Makro, 1, 255)) {}

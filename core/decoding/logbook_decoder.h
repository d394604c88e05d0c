#pragma once

#include "core/model/system_model.h"

#include <QList>
#include <QStringList>

// The logbook entries as readable text: the logbook window and the command-line tool show the same
// cells. Column c of a decoded entry is column c of the window's grid.
namespace logbook_decoder {
using Entries = decltype(SystemModel::logbuchdaten);

enum Column {
    kEntryColumn = 0,
    kDateColumn,
    kTimeColumn,
    kEventColumn,
    kStateColumn,
    kUnitIdColumn,
    kUnitTypeColumn,
    kLocationKindColumn,
    kLocationNumberColumn,
    kSideColumn,
    kDetailColumn,
    kSignalColumn,
    kPriorityColumn,
    kMacroColumn,
    kDecodedColumns, // columns 0..13 carry text
};
// The grid has three more columns with a blank heading that never show anything.
constexpr int kGridColumns = 17;

// Headings of the grid's columns 0..16, blanks included.
const QStringList& headings();

// An entry is present when its event type (byte 1) is not 0.
bool isPresent(const Entries& entries, int e);

// Columns 0..13 of entry e (1..240).
QStringList decode(const Entries& entries, int e);

// The headings of columns 0..13 followed by one row per present entry, for a listing or a report.
QList<QStringList> presentEntries(const Entries& entries);
} // namespace logbook_decoder

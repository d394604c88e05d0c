#pragma once

#include "core/model/image_layout.h"
#include "core/model/system_model.h"

#include <QList>
#include <QStringList>
#include <optional>

// The 512 loudspeaker circuits with their impedances, tolerance and power, as the measured-values
// window lists them and the command-line tool prints them. Rows alternate between the A and the B
// circuit of a zone: row 1 is 1 A, row 2 is 1 B, ..., row 512 is 256 B.
namespace circuit_table {
using Values = decltype(SystemModel::messwerte);

constexpr int kRows = layout::kCircuits;

enum Column {
    kCircuitColumn = 0,
    kReferenceColumn,
    kCurrentColumn,
    kToleranceColumn,
    kOneKilohertzColumn,
    kPowerColumn,
    kLabelColumn,
    kRecordColumn, // never shown: the record behind the row
    kColumns,
};

// Second index of messwerte.
enum Value { kOneKilohertz = 1, kReference = 2, kCurrent = 3, kTolerance = 4 };

// Headings of columns 0..7; the record column has none.
const QStringList& headings();

// The record (1..512) that row i (1..512) shows.
int recordOfRow(int row);

// Circuit k as the list names it: "7 A" for k = 7, "7 B" for k = 263.
QString circuitName(int k);

// 256 · high byte + low byte of an impedance of record k.
int impedance(const Values& values, int k, Value which);

// An impedance as its column shows it: a dash for a value the unit reports when it has none.
QString impedanceText(Value which, int z);
// Whether z is a reading: not the open circuit's value for the current impedance, not beyond the
// measured range for the others. The windows show a dash for what is none.
bool isReading(Value which, int z);

// A circuit whose 1-kHz impedance is above 60000 has not been measured: its row is hidden.
bool isShown(const Values& values, int k);

// The power at 100 V in watts, 10000 / z rounded to a whole number with halves to the even
// neighbour; nothing for z = 0.
std::optional<int> powerAt100Volts(int z);

// Columns 0..7 of row i.
QStringList rowCells(const SystemModel& model, int row);

// The headings of the first `columns` columns (0..6 by default) followed by those columns of every shown
// row, for a listing or a report.
QList<QStringList> shownCircuits(const SystemModel& model, int columns = kRecordColumn);
} // namespace circuit_table

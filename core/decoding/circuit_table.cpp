/*
 * Turns the measured-values table into the rows of the circuit list. Each row maps to a record
 * whose impedances are rebuilt from two bytes. Each impedance is then shown as a number or a dash.
 * Power is derived from the 1-kHz impedance. shownCircuits puts the headings first and skips rows
 * whose record has no 1-kHz reading.
 */
#include "core/decoding/circuit_table.h"

namespace circuit_table {
namespace {
// Records 1..kZones are the A circuits and kZones+1..kCircuits the B circuits.
constexpr int kZones = layout::kCircuits / 2; // each zone has an A and a B circuit
constexpr int kNotMeasuredAbove = 60000;
constexpr int kOpenCircuit = 60000; // the current impedance the unit reports for an open circuit
constexpr int kPowerNumerator = 10000;

QString numberOrDash(int value, bool dash) {
    return dash ? QStringLiteral("-") : QString::number(value);
}
} // namespace

const QStringList& headings() {
    static const QStringList texts = {
        QStringLiteral("Kreis"),           QStringLiteral("Referenz (Z/Ohm)"),
        QStringLiteral("Aktuell (Z/Ohm)"), QStringLiteral("Toleranz in %"),
        QStringLiteral("1-kHz  (Z/Ohm)"),  QStringLiteral("Leistung in Watt"),
        QStringLiteral("Bezeichnung"),     QString(),
    };
    return texts;
}

int recordOfRow(int row) {
    // Odd rows take the A record (row 1 → 1, row 3 → 2), and even rows take the B record of the
    // same zone (row 2 → kZones + 1, row 512 → 512).
    return row % 2 == 1 ? (row + 1) / 2 : kZones + row / 2;
}

QString circuitName(int k) {
    return k <= kZones ? QStringLiteral("%1 A").arg(k) : QStringLiteral("%1 B").arg(k - kZones);
}

int impedance(const Values& values, int k, Value which) {
    // For example, a high byte of 2 and a low byte of 88 give 600.
    return 256 * values(k, which, 1) + values(k, which, 2);
}

bool isReading(Value which, int z) {
    // Only the open circuit's own value is none for the current impedance; above it is a reading.
    return which == kCurrent ? z != kOpenCircuit : z <= kNotMeasuredAbove;
}

QString impedanceText(Value which, int z) {
    return numberOrDash(z, !isReading(which, z));
}

bool isShown(const Values& values, int k) {
    return impedance(values, k, kOneKilohertz) <= kNotMeasuredAbove;
}

std::optional<int> powerAt100Volts(int z) {
    // This guards the division below against zero.
    if (z == 0)
        return std::nullopt;
    const int quotient = kPowerNumerator / z;
    const int twiceRemainder = 2 * (kPowerNumerator % z);
    // This rounds halves to the even neighbour. With z = 800, 10000/800 = 12.5: the quotient is 12
    // and twice the remainder is 800 = z, so the even 12 stays. With z = 6, twice the remainder is
    // 8 > 6, giving 1667.
    if (twiceRemainder > z || (twiceRemainder == z && quotient % 2 == 1))
        return quotient + 1;
    return quotient;
}

QStringList rowCells(const SystemModel& model, int row) {
    const Values& values = model.messwerte;
    const int k = recordOfRow(row);
    // Both circuits of a zone share its label, so k = 263 reads the label of zone 7.
    const int zone = k <= kZones ? k : k - kZones;
    const int z1 = impedance(values, k, kOneKilohertz);
    const int reference = impedance(values, k, kReference);
    const int current = impedance(values, k, kCurrent);
    const std::optional<int> power = powerAt100Volts(z1);

    QStringList cells(kColumns);
    cells[kCircuitColumn] = circuitName(k);
    cells[kReferenceColumn] = impedanceText(kReference, reference);
    cells[kCurrentColumn] = impedanceText(kCurrent, current);
    cells[kToleranceColumn] = QString::number(values(k, kTolerance, 1));
    cells[kOneKilohertzColumn] = impedanceText(kOneKilohertz, z1);
    cells[kPowerColumn] = power ? QString::number(*power) : QString();
    cells[kLabelColumn] = shownLabel(model.bezeichnungen(LabelKind::Bereich, zone));
    cells[kRecordColumn] = QString::number(k);
    return cells;
}

QList<QStringList> shownCircuits(const SystemModel& model, int columns) {
    // Every row is computed with all eight cells and then cut to the same width as the headings,
    // so by default the record column is dropped.
    QList<QStringList> rows{headings().mid(0, columns)};
    for (int row = 1; row <= kRows; ++row)
        if (isShown(model.messwerte, recordOfRow(row)))
            rows << rowCells(model, row).mid(0, columns);
    return rows;
}
} // namespace circuit_table

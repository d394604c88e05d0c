/*
 * Turns the measured-values table into one assessment per shown circuit. assessCircuits walks the
 * window's rows, and assess reads the reference and current impedance of each row's record and
 * derives a percent deviation and a verdict. The two text functions then render these in German
 * for the report.
 */
#include "report/circuit_assessment.h"

#include "core/decoding/circuit_table.h"

#include <QLocale>
#include <cmath>

namespace {
using circuit_table::impedance;
using circuit_table::isReading;

CircuitAssessment assess(const SystemModel& model, int row) {
    const int k = circuit_table::recordOfRow(row);
    const int reference = impedance(model.messwerte, k, circuit_table::kReference);
    const int current = impedance(model.messwerte, k, circuit_table::kCurrent);
    CircuitAssessment circuit;
    circuit.cells = circuit_table::rowCells(model, row);
    circuit.tolerance = model.messwerte(k, circuit_table::kTolerance, 1);
    // A current value that is not a reading marks the circuit open. That counts as outside, with
    // no deviation.
    circuit.open = !isReading(circuit_table::kCurrent, current);
    if (circuit.open) {
        circuit.verdict = CircuitAssessment::Verdict::Outside;
        return circuit;
    }
    // If the reference is not a reading, or is 0 and would divide by zero, the verdict stays None
    // and the deviation stays empty.
    if (!isReading(circuit_table::kReference, reference) || reference == 0)
        return circuit;
    // Example: reference 200 and current 270 give 100.0 * 70 / 200 = 35 percent, which is Outside
    // when the tolerance is 10.
    circuit.deviation = 100.0 * (current - reference) / reference;
    circuit.verdict = std::abs(*circuit.deviation) <= circuit.tolerance ? CircuitAssessment::Verdict::Within
                                                                        : CircuitAssessment::Verdict::Outside;
    return circuit;
}
} // namespace

std::vector<CircuitAssessment> assessCircuits(const SystemModel& model) {
    std::vector<CircuitAssessment> circuits;
    for (int row = 1; row <= circuit_table::kRows; ++row)
        if (circuit_table::isShown(model.messwerte, circuit_table::recordOfRow(row)))
            circuits.push_back(assess(model, row));
    return circuits;
}

QString deviationText(const CircuitAssessment& circuit) {
    if (circuit.open)
        return QStringLiteral("offen");
    if (!circuit.deviation)
        return QStringLiteral("-");
    const QString number = QLocale(QLocale::German).toString(std::abs(*circuit.deviation), 'f', 1);
    // A deviation that rounds to zero gets no sign, so -0.04 shows as 0,0 rather than -0,0.
    if (number == QLatin1String("0,0"))
        return number;
    return (*circuit.deviation > 0 ? QStringLiteral("+") : QStringLiteral("-")) + number;
}

QString verdictText(CircuitAssessment::Verdict verdict) {
    switch (verdict) {
    case CircuitAssessment::Verdict::Within:
        return QStringLiteral("in Ordnung");
    case CircuitAssessment::Verdict::Outside:
        return QStringLiteral("außerhalb");
    case CircuitAssessment::Verdict::None:
        break;
    }
    return QStringLiteral("-");
}

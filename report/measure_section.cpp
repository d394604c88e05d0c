/*
 * Builds the measured-values section from the circuit assessments: first a summary sentence, then
 * the chart with its caption when there is something to draw, then the table of every circuit.
 * With no assessed circuits, the section holds only a note.
 */
#include "core/decoding/circuit_table.h"
#include "report/circuit_assessment.h"
#include "report/report_sections.h"

#include <algorithm>

// The measured circuits with their deviation from the reference, and the chart of them.
namespace report_sections {
namespace {
using circuit_table::headings;

// Example: 12 circuits with 3 outside give "12 gemessene Kreise, davon 3 außerhalb der Toleranz.".
// A single circuit takes the singular form.
QString summary(const std::vector<CircuitAssessment>& circuits) {
    const auto outside = std::count_if(circuits.begin(), circuits.end(), [](const CircuitAssessment& c) {
        return c.verdict == CircuitAssessment::Verdict::Outside;
    });
    const QString measured = circuits.size() == 1
                                 ? QStringLiteral("1 gemessener Kreis")
                                 : QStringLiteral("%1 gemessene Kreise").arg(circuits.size());
    if (outside == 0)
        return measured + QStringLiteral(", alle innerhalb ihrer Toleranz.");
    return measured + QStringLiteral(", davon %1 außerhalb der Toleranz.").arg(outside);
}
} // namespace

ReportSection measuredValues(const SystemModel& model) {
    ReportSection section{QStringLiteral("Messwerte und Toleranzen"), {}, true};
    const std::vector<CircuitAssessment> circuits = assessCircuits(model);
    // Here an empty result gives a note instead of an empty table, and no summary.
    if (circuits.empty()) {
        section.blocks.push_back(ReportParagraph{QStringLiteral("Keine Messwerte gelesen.")});
        return section;
    }
    section.blocks.push_back(ReportParagraph{summary(circuits)});

    // The table repeats five columns from the circuit table's headings and adds the deviation and
    // the verdict. The number columns are right-aligned.
    ReportTable table{
        {headings().at(circuit_table::kCircuitColumn), headings().at(circuit_table::kLabelColumn),
         headings().at(circuit_table::kReferenceColumn), headings().at(circuit_table::kCurrentColumn),
         headings().at(circuit_table::kToleranceColumn), QStringLiteral("Abweichung in %"),
         QStringLiteral("Bewertung")},
        {8, 24, 13, 13, 12, 14, 16},
        {false, false, true, true, true, true, false},
        {}};
    ReportChart chart;
    for (const CircuitAssessment& circuit : circuits) {
        const bool outside = circuit.verdict == CircuitAssessment::Verdict::Outside;
        // A row outside its tolerance is marked alert, so it prints in red, like its bar in the
        // chart.
        table.rows.push_back(
            {{circuit.cells.at(circuit_table::kCircuitColumn), circuit.cells.at(circuit_table::kLabelColumn),
              circuit.cells.at(circuit_table::kReferenceColumn),
              circuit.cells.at(circuit_table::kCurrentColumn),
              circuit.cells.at(circuit_table::kToleranceColumn), deviationText(circuit),
              verdictText(circuit.verdict)},
             false,
             outside});
        // A circuit without a reference has nothing to draw.
        if (circuit.deviation || circuit.open)
            chart.circuits.push_back({circuit.cells.at(circuit_table::kCircuitColumn), circuit.deviation,
                                      circuit.open, circuit.tolerance, outside});
    }
    // The caption and the chart are added only together, and only when some circuit has a
    // deviation or is open.
    if (!chart.circuits.empty()) {
        section.blocks.push_back(ReportParagraph{
            QStringLiteral("Abweichung jedes Kreises von seiner Referenz (Balken) vor seinem Toleranzband; "
                           "Kreise außerhalb der Toleranz sind rot.")});
        section.blocks.push_back(std::move(chart));
    }
    section.blocks.push_back(std::move(table));
    return section;
}
} // namespace report_sections

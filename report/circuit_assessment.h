#pragma once

#include "core/model/system_model.h"

#include <QStringList>
#include <optional>
#include <vector>

// A measured circuit as the measured-values window lists it, with how far its current impedance lies
// from its reference and whether that is within its tolerance.
struct CircuitAssessment {
    enum class Verdict {
        None,    // no reference to measure against
        Within,  // "in Ordnung"
        Outside, // "außerhalb"
    };

    QStringList cells;               // the window's columns 0..7
    std::optional<double> deviation; // percent of the reference, + above it
    bool open = false;               // the unit reports the circuit open: always outside
    int tolerance = 0;
    Verdict verdict = Verdict::None;
};

// The circuits the window shows (a measured 1-kHz impedance), in its order: 1 A, 1 B, 2 A, ...
std::vector<CircuitAssessment> assessCircuits(const SystemModel& model);

// "+35,0", "-2,3", "offen" for an open circuit, "-" without a deviation.
QString deviationText(const CircuitAssessment& circuit);
// "in Ordnung", "außerhalb", "-".
QString verdictText(CircuitAssessment::Verdict verdict);

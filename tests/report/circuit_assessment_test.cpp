/*
 * Checks how assessCircuits turns one circuit's stored impedances and tolerance into a deviation
 * text and a verdict. Each case builds a fresh model and writes a measured marker, a reference, a
 * current reading and a tolerance for circuit 3. It then compares the single assessment's label,
 * its formatted deviation and its verdict text.
 */
#include "report/circuit_assessment.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
// Stores z in two fields, the high byte in field 1 and the low byte in field 2; for example, 60000
// gives 234 and 96.
void setImpedance(SystemModel& model, int k, int which, int z) {
    model.messwerte(k, which, 1) = static_cast<std::int16_t>(z >> 8);
    model.messwerte(k, which, 2) = static_cast<std::int16_t>(z & 0xFF);
}

TEST(CircuitAssessment, DeviationFromTheReferenceAgainstTheTolerance) {
    struct Case {
        const char* what;
        int reference;
        int current;
        int tolerance;
        const char* deviation;
        const char* verdict;
    };
    // The deviation is (current - reference) / reference in percent, written with a decimal comma:
    // 379 against 400 gives -5,25, shown as "-5,3". The verdict uses the unrounded value, so 3999
    // against 4000 reads "0,0" and still fails a tolerance of 0.
    const Case cases[] = {
        {"on the upper edge of the band", 200, 210, 5, "+5,0", "in Ordnung"},
        {"just above it", 200, 211, 5, "+5,5", "außerhalb"},
        {"on the lower edge", 200, 190, 5, "-5,0", "in Ordnung"},
        {"just below it", 400, 379, 5, "-5,3", "außerhalb"},
        {"as measured before", 200, 200, 0, "0,0", "in Ordnung"},
        {"a rounding to nothing", 4000, 3999, 0, "0,0", "außerhalb"},
        {"open circuit", 200, 60000, 20, "offen", "außerhalb"},
        {"a current reading above the open circuit's value", 200, 60001, 20, "+29.900,5", "außerhalb"},
        {"no reference", 65535, 210, 20, "-", "-"},
        {"a reference of 0", 0, 210, 20, "-", "-"},
    };
    for (const Case& c : cases) {
        const auto model = std::make_unique<SystemModel>();
        setImpedance(*model, 3, 1, 200); // circuit 3 A is measured, row 5 of the window
        setImpedance(*model, 3, 2, c.reference);
        setImpedance(*model, 3, 3, c.current);
        model->messwerte(3, 4, 1) = static_cast<std::int16_t>(c.tolerance);
        const std::vector<CircuitAssessment> circuits = assessCircuits(*model);
        ASSERT_EQ(circuits.size(), 1u) << c.what;
        EXPECT_EQ(circuits[0].cells.at(0), QStringLiteral("3 A")) << c.what;
        EXPECT_EQ(deviationText(circuits[0]), QString::fromUtf8(c.deviation)) << c.what;
        EXPECT_EQ(verdictText(circuits[0].verdict), QString::fromUtf8(c.verdict)) << c.what;
    }
}
} // namespace

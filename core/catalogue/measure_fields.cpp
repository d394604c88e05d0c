#include "core/catalogue/catalogue_builder.h"
#include "core/catalogue/field_rows.h"
#include "core/decoding/circuit_table.h"
#include "core/model/image_layout.h"

// The 512 circuits of the window "Messwerte_Toleranzen", row after row as its grid lists them (1 A,
// 1 B, 2 A, ...): the reference and current impedance, the tolerance and the 1-kHz impedance.
namespace {
using namespace field_rows;
constexpr int kImpedanceBytes =
    6; // of circuit k from kValuePairsFirst + 6 (k - 1): 1 kHz, reference, current

// An impedance of two bytes, high byte first, at column 1 + 2 (which - 1) of the circuit's six.
FieldRow impedance(circuit_table::Value which, circuit_table::Column column) {
    const int first = 1 + 2 * (which - 1);
    return shownAs(first, 2, circuit_table::headings().at(column), [which](const FieldView& v) {
        return circuit_table::impedanceText(which, 256 * v.value() + v.at(v.column + 1));
    });
}
} // namespace

void addMeasureFields(CatalogueBuilder& b) {
    const RecordLayout impedancesBefore = {
        impedance(circuit_table::kReference, circuit_table::kReferenceColumn),
        impedance(circuit_table::kCurrent, circuit_table::kCurrentColumn)};
    const FieldRow tolerance = number(1, circuit_table::headings().at(circuit_table::kToleranceColumn));
    const FieldRow oneKilohertz = impedance(circuit_table::kOneKilohertz, circuit_table::kOneKilohertzColumn);
    for (int row = 1; row <= circuit_table::kRows; ++row) {
        const int k = circuit_table::recordOfRow(row);
        const QString name = QStringLiteral("Kreis ") + circuit_table::circuitName(k);
        const int impedances = layout::kValuePairsFirst + kImpedanceBytes * (k - 1);
        b.add({CatalogueWindowId::Messwerte, name, k, false, impedances}, impedancesBefore);
        b.add({CatalogueWindowId::Messwerte, name, k, false, layout::kToleranceBase + k}, tolerance);
        b.add({CatalogueWindowId::Messwerte, name, k, false, impedances}, oneKilohertz);
    }
}

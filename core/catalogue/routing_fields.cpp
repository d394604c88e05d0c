#include "core/catalogue/catalogue_builder.h"
#include "core/catalogue/field_rows.h"
#include "core/catalogue/station_lists.h"
#include "core/model/image_layout.h"

// The zone priorities and the input assignment (a selector per zone or input), and the groups (a
// grid column of eight zones per byte).
namespace {
using namespace field_rows;
using Id = CatalogueWindowId;
constexpr int kZones = 256;

void addZonePriorities(CatalogueBuilder& b) {
    const FieldRow priority = list(1, "Priorität", numbers(0, 99), CodeRule::position());
    for (int z = 1; z <= kZones; ++z)
        b.add({Id::Prioritaeten, QStringLiteral("Bereich %1").arg(z), z, false, 30463 + z}, priority);
}

void addInputAssignment(CatalogueBuilder& b) {
    const FieldRow macro = list(
        1, "Makro",
        [](const FieldView&) {
            return EntryList(station_lists::noInputMacro()).then(EntryList::numbers(1, 255));
        },
        CodeRule::position());
    for (int n = 1; n <= 256; ++n)
        b.add({Id::Eingangszuordnung, QStringLiteral("Eingang %1").arg(n), n, false, 30207 + n}, macro);
}

// Grid column k of a group: zones 8k - 7 .. 8k, bit r - 1 for zone 8 (k - 1) + r.
FieldRow zoneColumn(int k) {
    QStringList zones;
    for (int r = 1; r <= 8; ++r)
        zones << QString::number(8 * (k - 1) + r);
    return checkBoxes(k, QStringLiteral("Bereich %1 - %2").arg(8 * k - 7).arg(8 * k), zones);
}

void addGroups(CatalogueBuilder& b) {
    RecordLayout columns;
    for (int k = 1; k <= layout::kGroupBytes; ++k)
        columns.push_back(zoneColumn(k));
    const FieldRow label = field_rows::label(LabelKind::Gruppe, "Bezeichnung");
    for (int g = 1; g <= layout::kGroups; ++g) {
        const QString name = QStringLiteral("Gruppe %1").arg(g);
        b.add({Id::Gruppen, name, g, true, labelAddress(LabelKind::Gruppe, g, 1)}, label);
        b.add({Id::Gruppen, name, g, true, layout::groupAddress(g, 1)}, columns);
    }
}
} // namespace

void addRoutingFields(CatalogueBuilder& b) {
    addZonePriorities(b);
    addInputAssignment(b);
    addGroups(b);
}

/*
 * Builds three sections from the image: the groups and their zones, the priorities of the zones in
 * use, and the inputs that start macros. Each leaves out records that are not in use. Each gives a
 * note in place of a table that has no rows.
 */
#include "core/catalogue/record_use.h"
#include "core/model/image_layout.h"
#include "report/report_sections.h"
#include "report/shown_fields.h"

// The groups with their zones, the priorities of the zones in use and the inputs that start macros.
namespace report_sections {
namespace {
using Id = CatalogueWindowId;
constexpr int kInputs = 256;

} // namespace

// For each group in use, the "Bezeichnung" field gives the label. Every other field whose first
// entry is non-zero counts as one of its zones, listed in the field order and joined by commas.
ReportSection groups(const SystemImage& image) {
    ReportSection section{QStringLiteral("Gruppen"), {}};
    ReportTable table{{QStringLiteral("Gruppe"), QStringLiteral("Bezeichnung"), QStringLiteral("Bereiche")},
                      {8, 22, 70},
                      {true, false, false},
                      {}};
    // Group numbers run from 1 up to and including layout::kGroups.
    for (int group = 1; group <= layout::kGroups; ++group) {
        if (!record_use::isInUse(image, Id::Gruppen, group))
            continue;
        QStringList zones;
        QString label;
        for (const ShownField& field : recordFields(image, Id::Gruppen, group)) {
            if (field.caption == QLatin1String("Bezeichnung"))
                label = field.text;
            else if (image(field.entry->first()) != 0)
                zones << field.text;
        }
        table.rows.push_back({{QString::number(group), label, zones.join(QStringLiteral(", "))}});
    }
    section.blocks.push_back(tableOrNote(std::move(table), QStringLiteral("Keine Gruppe mit Bereichen.")));
    return section;
}

// Lists only the zones that lie on a unit. Each row pairs the zone's label with its "Priorität"
// field.
ReportSection zonePriorities(const SystemImage& image) {
    ReportSection section{QStringLiteral("Bereiche und Prioritäten"), {}};
    section.blocks.push_back(ReportParagraph{
        QStringLiteral("Die Bereiche, die an den Linien der Verstärker- und Relaiseinheiten liegen.")});
    ReportTable table{{QStringLiteral("Bereich"), QStringLiteral("Bezeichnung"), QStringLiteral("Priorität")},
                      {10, 40, 15},
                      {true, false, true},
                      {}};
    // The rows are narrow, so the table is printed in two halves side by side.
    table.twoUp = true;
    for (int zone : record_use::usedZones(image))
        table.rows.push_back(
            {{QString::number(zone), shown_fields::label(image, Id::BezBereich, zone),
              shown_fields::text(recordFields(image, Id::Prioritaeten, zone), QStringLiteral("Priorität"))}});
    section.blocks.push_back(
        tableOrNote(std::move(table), QStringLiteral("Kein Bereich liegt an einer Einheit.")));
    return section;
}

// Gives one row for each field of each input in use. An input with several fields repeats its
// number and label on each row.
ReportSection inputAssignment(const SystemImage& image) {
    ReportSection section{QStringLiteral("Eingangszuordnung"), {}};
    ReportTable table{{QStringLiteral("Eingang"), QStringLiteral("Bezeichnung"), QStringLiteral("Makro"),
                       QStringLiteral("Makro-Bezeichnung")},
                      {10, 35, 10, 35},
                      {true, false, true, false},
                      {}};
    for (int input = 1; input <= kInputs; ++input) {
        if (!record_use::isInUse(image, Id::Eingangszuordnung, input))
            continue;
        for (const ShownField& field : recordFields(image, Id::Eingangszuordnung, input)) {
            // The list stands for macro n by its entry n.
            const int macro = image(field.entry->first());
            table.rows.push_back({{QString::number(input), shown_fields::label(image, Id::BezEingang, input),
                                   field.text, shown_fields::label(image, Id::Makros, macro)}});
        }
    }
    section.blocks.push_back(
        tableOrNote(std::move(table), QStringLiteral("Kein Eingang startet ein Makro.")));
    return section;
}
} // namespace report_sections

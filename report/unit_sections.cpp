/*
 * Builds report sections for the amplifier and relay units and for the power units. ampUnits gives
 * each in-use unit one row per loudspeaker list. The unit's own fields appear only in the first of
 * these rows, and each row lists the zones on that list's lines together with their labels. The
 * rows are marked to keep together, so one unit's block moves to a new page as a whole. powerUnits
 * collects the in-use unit numbers of the power range and lets recordRows make one row from all
 * fields of each.
 */
#include "core/catalogue/record_use.h"
#include "core/model/image_layout.h"
#include "report/report_sections.h"
#include "report/shown_fields.h"

// The amplifier and relay units with the zones on their lines, and the power units.
namespace report_sections {
namespace {
using Id = CatalogueWindowId;

QString zonesWithLabels(const SystemImage& image, const QList<int>& zones) {
    QStringList lines;
    for (int zone : zones)
        lines << shown_fields::zoneWithLabel(image, zone);
    // Joined with newlines so that each zone sits on its own line inside the cell.
    return lines.join(QLatin1Char('\n'));
}

// One row per list "LS n ID", the unit's own fields in the first.
void addAmpUnit(ReportTable& table, const SystemImage& image, int unit) {
    // The unit's fields are read once and reused for every list row.
    const std::vector<ShownField> fields = recordFields(image, Id::Amp, unit);
    for (int lsId = 1; lsId <= layout::kLoudspeakerLists; ++lsId) {
        const QString list = QStringLiteral("LS %1 ID").arg(lsId);
        ReportRow row;
        if (lsId == 1)
            row.cells << QString::number(unit) << shown_fields::text(fields, QStringLiteral("Typ"))
                      << shown_fields::text(fields, QStringLiteral("Software"))
                      << shown_fields::text(fields, QStringLiteral("EV 1 Verstärker Nr."))
                      << shown_fields::text(fields, QStringLiteral("EV 2 Verstärker Nr."));
        else
            row.cells << QString() << QString() << QString() << QString() << QString();
        // For lsId 2 the cell reads "LS 2 ID: " followed by the text of the field captioned "LS 2
        // ID", and the next cell lists the zones that zonesOfLines finds for this unit and list.
        row.cells << QStringLiteral("%1: %2").arg(list, shown_fields::text(fields, list))
                  << zonesWithLabels(image, record_use::zonesOfLines(image, unit, lsId));
        // Every row except the unit's last keeps with the next one, so the run of rows ends at the
        // unit's final list.
        row.keepWithNext = lsId < layout::kLoudspeakerLists;
        table.rows.push_back(row);
    }
}
} // namespace

ReportSection ampUnits(const SystemImage& image) {
    ReportSection section{QStringLiteral("Verstärker- und Relaiseinheiten"), {}};
    ReportTable table{{QStringLiteral("Unit"), QStringLiteral("Typ"), QStringLiteral("Software"),
                       QStringLiteral("EV 1 Verstärker Nr."), QStringLiteral("EV 2 Verstärker Nr."),
                       QStringLiteral("LS ID"), QStringLiteral("Bereiche")},
                      {6, 12, 14, 10, 10, 15, 33},
                      {true, false, false, true, true, false, false},
                      {}};
    for (int unit = 1; unit <= layout::kAmpUnits; ++unit)
        if (record_use::isInUse(image, Id::Amp, unit))
            addAmpUnit(table, image, unit);
    section.blocks.push_back(
        tableOrNote(std::move(table), QStringLiteral("Keine Verstärker- oder Relaiseinheit eingetragen.")));
    return section;
}

ReportSection powerUnits(const SystemImage& image) {
    QList<int> units;
    // Inclusive range from the first to the last power unit number.
    for (int unit = layout::kFirstPowerUnit; unit <= layout::kLastPowerUnit; ++unit)
        if (record_use::isInUse(image, Id::Power, unit))
            units << unit;
    return {QStringLiteral("Energieversorgung"),
            {tableOrNote(shown_fields::recordRows(image, Id::Power, units, QStringLiteral("Unit"),
                                                  {8, 20, 20, 30, 22}),
                         QStringLiteral("Keine Energieversorgung eingetragen."))}};
}
} // namespace report_sections

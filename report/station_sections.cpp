/*
 * Builds report sections for two number ranges of stations. Each is a table of number, label,
 * type, priority, software and key assignments. stations scans one window's records from first to
 * last, skips those not in use, reads four columns by caption and builds the keys column from
 * stationKeys. The two public functions differ only in title, window and range.
 */
#include "core/catalogue/record_use.h"
#include "core/catalogue/station_keys.h"
#include "report/report_sections.h"
#include "report/shown_fields.h"

// The fire-brigade stations and the call stations: type, priority, label and what their keys start.
namespace report_sections {
namespace {
using Id = CatalogueWindowId;

QString keysText(const SystemImage& image, Id window, int station) {
    QStringList lines;
    for (const StationKey& key : stationKeys(image, window, station))
        lines << QStringLiteral("%1: %2").arg(key.name, key.texts.join(QStringLiteral(" – ")));
    return lines.join(QLatin1Char('\n'));
}

ReportSection stations(const QString& title, const SystemImage& image, Id window, int first, int last) {
    ReportSection section{title, {}};
    ReportTable table{{QStringLiteral("Station"), QStringLiteral("Bezeichnung"), QStringLiteral("Typ"),
                       QStringLiteral("Priorität"), QStringLiteral("Software"), QStringLiteral("Tasten")},
                      {8, 17, 12, 9, 14, 40},
                      {true, false, false, true, false, false},
                      {}};
    // Both bounds are inclusive.
    for (int station = first; station <= last; ++station) {
        if (!record_use::isInUse(image, window, station))
            continue;
        const std::vector<ShownField> fields = recordFields(image, window, station);
        table.rows.push_back(
            {{QString::number(station), shown_fields::text(fields, QStringLiteral("Bezeichnung")),
              shown_fields::text(fields, QStringLiteral("Typ")),
              shown_fields::text(fields, QStringLiteral("Priorität")),
              shown_fields::text(fields, QStringLiteral("Software")), keysText(image, window, station)}});
    }
    section.blocks.push_back(tableOrNote(std::move(table), QStringLiteral("Keine Station eingetragen.")));
    return section;
}
} // namespace

ReportSection fireBrigadeStations(const SystemImage& image) {
    // Records 44 through 47, four stations.
    return stations(QStringLiteral("Feuerwehrsprechstellen"), image, Id::Ksxfw, 44, 47);
}

ReportSection callStations(const SystemImage& image) {
    // Records 48 through 71, 24 stations.
    return stations(QStringLiteral("Sprechstellen"), image, Id::Ksx, 48, 71);
}
} // namespace report_sections

/*
 * Builds two report sections from a system image: a table of macros and a table of switching
 * times. Each walks record numbers from 1 up to its layout count and keeps only the records that
 * record_use reports as in use. It then turns the catalogue's shown fields of each record into one
 * table row, and tableOrNote gives a note in place of an empty table. Macros put three named
 * fields into their own columns and gather every other field into one parameter cell, while
 * switching times take every field as a column through recordRows.
 */
#include "core/catalogue/record_use.h"
#include "core/catalogue/schedule_lists.h"
#include "core/model/image_layout.h"
#include "report/report_sections.h"
#include "report/shown_fields.h"

// The defined macros and the switching times in the order of the day.
namespace report_sections {
namespace {
using Id = CatalogueWindowId;
} // namespace

ReportSection macros(const SystemImage& image) {
    ReportSection section{QStringLiteral("Makros"), {}};
    ReportTable table{{QStringLiteral("Nr."), QStringLiteral("Bezeichnung"), QStringLiteral("Aktion"),
                       QStringLiteral("Priorität"), QStringLiteral("Parameter")},
                      {6, 16, 19, 9, 50},
                      {true, false, false, true, false},
                      {}};
    // The captions at positions 1 and 2 of macroFieldCaptions are taken as the action and the
    // priority, so the order of that list decides which texts land in those columns.
    const QString action = schedule_lists::macroFieldCaptions().at(1);
    const QString priority = schedule_lists::macroFieldCaptions().at(2);
    const QString label = QStringLiteral("Bezeichnung");
    for (int macro = 1; macro <= layout::kMacros; ++macro) {
        if (!record_use::isInUse(image, Id::Makros, macro))
            continue;
        const std::vector<ShownField> fields = recordFields(image, Id::Makros, macro);
        QStringList parameters;
        // Fields that fill a column of their own and fields with empty text are skipped. Each
        // remaining field becomes "caption: text", and the pieces are joined with " · " into a
        // single cell.
        for (const ShownField& field : fields)
            if (field.caption != action && field.caption != priority && field.caption != label &&
                !field.text.isEmpty())
                parameters << QStringLiteral("%1: %2").arg(field.caption, field.text);
        table.rows.push_back(
            {{QString::number(macro), shown_fields::text(fields, label), shown_fields::text(fields, action),
              shown_fields::text(fields, priority), parameters.join(QStringLiteral(" · "))}});
    }
    section.blocks.push_back(tableOrNote(std::move(table), QStringLiteral("Kein Makro definiert.")));
    return section;
}

ReportSection switchingTimes(const SystemImage& image) {
    QList<int> entries;
    for (int entry = 1; entry <= layout::kSwitchingTimes; ++entry)
        if (record_use::isInUse(image, Id::Schaltzeiten, entry))
            entries << entry;
    // recordRows appends one left-aligned flag per field. The assignment below replaces all of
    // those flags, so only the first three columns end up right-aligned.
    ReportTable table = shown_fields::recordRows(image, Id::Schaltzeiten, entries, QStringLiteral("Eintrag"),
                                                 {10, 10, 10, 35, 35});
    table.rightAligned = {true, true, true, false, false};
    return {QStringLiteral("Schaltzeiten"),
            {tableOrNote(std::move(table), QStringLiteral("Keine Schaltzeit eingetragen."))}};
}
} // namespace report_sections

/*
 * Helpers that turn the catalogue's fields of a record into report text and tables. text and label
 * look up one field by its caption. captionedValues lists one record's fields as caption and
 * value, grouped by the frame their entry names. recordRows puts several records one per row, and
 * zoneWithLabel puts a zone number in front of its label.
 */
#include "report/shown_fields.h"

#include <algorithm>

namespace shown_fields {
QString text(const std::vector<ShownField>& fields, const QString& caption) {
    // Linear search where the first match wins, so if two fields share a caption the earlier
    // field's text is returned.
    const auto found =
        std::find_if(fields.begin(), fields.end(), [&](const ShownField& f) { return f.caption == caption; });
    return found == fields.end() ? QString() : found->text;
}

QString label(const SystemImage& image, CatalogueWindowId window, int recordNumber) {
    return text(recordFields(image, window, recordNumber), QStringLiteral("Bezeichnung"));
}

ReportTable captionedValues(const std::vector<ShownField>& fields) {
    // A frame that holds only a code (the a/b port's) gets no heading of its own.
    QStringList frames;
    // Frames are collected in the order each first appears among the non-secret fields. A frame
    // whose fields are all secret never enters the list and so gets no group row.
    for (const ShownField& field : fields)
        if (!field.entry->secret() && !frames.contains(field.entry->record()))
            frames << field.entry->record();
    ReportTable table{{QStringLiteral("Feld"), QStringLiteral("Wert")}, {2, 3}, {}, {}};
    for (const QString& frame : frames) {
        // Group rows appear only when there are two or more frames; with a single frame the fields
        // are listed directly beneath the headings.
        if (frames.size() > 1)
            table.rows.push_back(
                {{frame.isEmpty() ? QStringLiteral("Allgemein") : frame}, true, false, true});
        for (const ShownField& field : fields)
            if (field.entry->record() == frame && !field.entry->secret())
                table.rows.push_back({{field.caption, field.text}});
    }
    return table;
}

ReportTable recordRows(const SystemImage& image, CatalogueWindowId window, const QList<int>& records,
                       const QString& numberHeading, const QList<double>& widths) {
    ReportTable table{{numberHeading}, widths, {true}, {}};
    for (int record : records) {
        ReportRow row{{QString::number(record)}};
        for (const ShownField& field : recordFields(image, window, record)) {
            // Headings are added only while no row has been pushed, that is, from the first
            // record's fields. Later records only append cells, so their columns line up only if
            // each record yields the same fields in the same order.
            if (table.rows.empty()) {
                table.headings << field.caption;
                table.rightAligned << false;
            }
            row.cells << field.text;
        }
        table.rows.push_back(row);
    }
    return table;
}

QString zoneWithLabel(const SystemImage& image, int zone) {
    const QString name = label(image, CatalogueWindowId::BezBereich, zone);
    // Zone 5 with an empty label gives "5"; with the label "EG" it gives "5 EG".
    return name.isEmpty() ? QString::number(zone) : QStringLiteral("%1 %2").arg(zone).arg(name);
}
} // namespace shown_fields

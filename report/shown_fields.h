#pragma once

#include "core/catalogue/catalogue.h"
#include "report/report_document.h"

#include <vector>

// The catalogue's fields of a record as the report picks and lists them.
namespace shown_fields {
// The text of the field a window captions so; empty when the record has none.
QString text(const std::vector<ShownField>& fields, const QString& caption);

// The "Bezeichnung" of a record: a zone, an input, a macro, a group.
QString label(const SystemImage& image, CatalogueWindowId window, int recordNumber);

// Every field of the records as "Feld" and "Wert", under a group row for each frame of the window
// that holds some of them (fields outside a frame under "Allgemein"), frames in the window's order.
// Passwords never get in.
ReportTable captionedValues(const std::vector<ShownField>& fields);

// One row per record: its number under numberHeading, then every field under its window's caption.
ReportTable recordRows(const SystemImage& image, CatalogueWindowId window, const QList<int>& records,
                       const QString& numberHeading, const QList<double>& widths);

// "1 EG Foyer": a zone with its label.
QString zoneWithLabel(const SystemImage& image, int zone);
} // namespace shown_fields

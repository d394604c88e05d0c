/*
 * Turns the window tables into catalogue entries. Each shown row is copied into a deque, which
 * keeps earlier rows in place as more are appended, and the entry points at that copy. Unshown
 * rows are split into pieces of at most 16 bytes, aligned to multiples of 16, whose caption names
 * their addresses and whose text lists their stored values.
 */
#include "core/catalogue/catalogue_builder.h"

#include "core/catalogue/shown_texts.h"

namespace {
constexpr int kPiece = 16;

// ReadOnly goes to "nur gelesen"; NotUsed, and any other kind passed here, goes to "nicht belegt".
CatalogueWindowId windowOf(Unshown kind) {
    return kind == Unshown::ReadOnly ? CatalogueWindowId::NurGelesen : CatalogueWindowId::NichtBelegt;
}
} // namespace

void CatalogueBuilder::add(const RecordPlace& place, const RecordLayout& layout) {
    for (const FieldRow& row : layout)
        add(place, row);
}

void CatalogueBuilder::add(const RecordPlace& place, const FieldRow& row) {
    if (row.unshown != Unshown::No) {
        // Column counts from 1, so base 9000, column 3, length 4 covers 9002..9005. The unshown
        // row itself is not stored.
        const int first = place.base + row.column - 1;
        addUnshown(row.unshown, place.name, place.number, first, first + row.length - 1);
        return;
    }
    entries_.emplace_back(place, rows_.emplace_back(row));
}

void CatalogueBuilder::addUnshown(Unshown kind, const QString& record, int recordNumber, int first,
                                  int last) {
    while (first <= last) {
        // The piece ends at the end of first's 16-byte block or at last. For 8710..8750 this gives
        // 8710-8719, 8720-8735 and 8736-8750.
        const int pieceLast = std::min(last, first / kPiece * kPiece + kPiece - 1);
        const QString caption = first == pieceLast
                                    ? QStringLiteral("Adresse %1").arg(first)
                                    : QStringLiteral("Adressen %1-%2").arg(first).arg(pieceLast);
        const FieldRow& row = rows_.emplace_back(
            FieldRow{1, pieceLast - first + 1, caption, [first, pieceLast](const FieldView& v) {
                         return shown_texts::storedValues(v.image, first, pieceLast);
                     }});
        // Base is the piece's first byte and the row's column is 1, so the entry's first() is
        // exactly first. chosen is false, because no window picks these pieces.
        entries_.emplace_back(RecordPlace{windowOf(kind), record, recordNumber, false, first}, row);
        first = pieceLast + 1;
    }
}

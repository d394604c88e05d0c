/*
 * Works out an entry's addresses by offsetting the row's 1-based column from the record's base.
 * Its caption and text come from calling the row's functions on a view of the image at that
 * record.
 */
#include "core/catalogue/catalogue_entry.h"

std::optional<int> CatalogueEntry::recordChoice() const {
    return place_.chosen ? std::optional<int>(place_.number) : std::nullopt;
}

QString CatalogueEntry::addressText() const {
    return first() == last() ? QString::number(first())
                             : QString::number(first()) + QLatin1Char('-') + QString::number(last());
}

FieldView CatalogueEntry::view(const SystemImage& image) const {
    return {image, place_.base, place_.number, row_->column};
}

QString CatalogueEntry::caption(const SystemImage& image) const {
    // Rows whose meaning follows the record's type read their caption from the image; all other
    // rows use the fixed caption.
    return row_->captionOf ? row_->captionOf(view(image)) : row_->caption;
}

QString CatalogueEntry::text(const SystemImage& image) const {
    return row_->text(view(image));
}

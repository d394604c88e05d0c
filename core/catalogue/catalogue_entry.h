#pragma once

#include "core/catalogue/catalogue_windows.h"
#include "core/catalogue/field_row.h"

#include <QString>
#include <optional>

// A record of a window: a unit, a station, a macro, a zone; or the one record of a window of single
// settings (its name then empty). Its fields are read from base on.
struct RecordPlace {
    CatalogueWindowId window;
    QString name;        // "Unit 3", "Station 48", "Makro 17", "Kreis 7 A"
    int number = 0;      // 3, 48, 17, 7
    bool chosen = false; // the window picks this record by its number (unit, station, macro, group)
    int base = 0;        // address of byte 1 of the record
};

// One field of the image: the bytes first..last, the window, record and caption under which a window
// shows them, and how it shows their value.
class CatalogueEntry {
public:
    CatalogueEntry(const RecordPlace& place, const FieldRow& row)
        : window_(&catalogueWindow(place.window))
        , place_(place)
        , row_(&row) {}

    const CatalogueWindow& window() const { return *window_; }
    const QString& record() const { return place_.name; }
    int recordNumber() const { return place_.number; }
    // The number to choose in the window's record list to show this field; none for windows without one.
    std::optional<int> recordChoice() const;

    int first() const { return place_.base + row_->column - 1; }
    int last() const { return first() + row_->length - 1; }
    // "8704" for one byte, "8704-8719" for several.
    QString addressText() const;

    bool secret() const { return row_->secret; }
    // The field as the window labels it, and its value as the window shows it, in this image.
    QString caption(const SystemImage& image) const;
    QString text(const SystemImage& image) const;

private:
    FieldView view(const SystemImage& image) const;

    const CatalogueWindow* window_;
    RecordPlace place_;
    const FieldRow* row_;
};

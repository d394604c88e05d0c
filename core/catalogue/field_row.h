#pragma once

#include "core/catalogue/field_view.h"

#include <QString>
#include <functional>

using FieldText = std::function<QString(const FieldView&)>;

// Areas of a record that no window shows.
enum class Unshown {
    No,
    NotUsed,  // "nicht belegt": written or kept, but no window shows it
    ReadOnly, // "nur gelesen": the unit reports it, the Manager never writes it back
};

// One row of a window's table: the bytes of one field within its record, the field's caption as the
// window labels it, and how the window shows its value.
struct FieldRow {
    int column; // first byte within the record, counted from 1 as the window's field numbers are
    int length;
    QString caption;
    FieldText text;
    // For bytes whose meaning follows the record's type: the caption this image gives them.
    FieldText captionOf = {};
    // A password: its value is never shown, only that it differs.
    bool secret = false;
    Unshown unshown = Unshown::No;
};

// The rows of one kind of record, in the order the window shows them.
using RecordLayout = std::vector<FieldRow>;

#pragma once

#include "core/model/system_image.h"

// Where a field is read: the image and the record the field belongs to. Lists of labels take the
// labels from the image's own slots, as a window shows them after the image has been unpacked.
struct FieldView {
    const SystemImage& image;
    int base;   // address of byte 1 of the record
    int record; // the record's number: unit 3, station 48, macro 17, zone 12
    int column; // the field's first byte within the record, counted from 1

    // Byte j of the record (a field or column number as the windows count them).
    int at(int j) const { return image(base + j - 1); }
    int value() const { return at(column); }
};

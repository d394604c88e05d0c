#pragma once

#include "core/catalogue/catalogue_entry.h"

#include <vector>

// Every address 8704..65000 of the image belongs to exactly one entry. The entries stand in the
// order of the windows (as the menus list them, then the areas no window shows), within a window
// record after record, within a record in the order the window shows its fields.
const std::vector<CatalogueEntry>& catalogueEntries();

// The entry that holds an address of 8704..65000.
const CatalogueEntry& catalogueEntryAt(int address);

// A field in which two images differ, with what each of them shows there.
struct Difference {
    const CatalogueEntry* entry;
    // The field as the windows label it; "a / b" where the images give the bytes different meanings
    // (a call station of another type, a macro of another action).
    QString caption;
    QString textA;
    QString textB;
};

// The differing fields of two whole images, in catalogue order. Where the two texts read alike
// although the bytes differ (two codes a list shows as one entry, characters the text box leaves
// out), both name their stored values after the text; a password names neither.
std::vector<Difference> compareImages(const SystemImage& a, const SystemImage& b);

// The entries of one record of a window, in the order the window shows them.
const std::vector<const CatalogueEntry*>& recordEntries(CatalogueWindowId window, int recordNumber);

// A field with what the image shows there.
struct ShownField {
    const CatalogueEntry* entry;
    QString caption;
    QString text;
};

// Every field of one record of a window (unit 3 of "AMP", macro 17 of "Makros"), in the order the
// window shows them, for a listing of that record.
std::vector<ShownField> recordFields(const SystemImage& image, CatalogueWindowId window, int recordNumber);

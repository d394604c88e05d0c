#pragma once

#include "core/catalogue/entry_list.h"
#include "core/catalogue/field_row.h"

#include <QStringList>

// Rows of the window tables, made as the windows make their controls: a list with its entries and
// the rule by which they stand for stored codes, a number, a row of check boxes, a check box, a label.
namespace field_rows {
// A list's entries; label lists take the labels of the image the field is read from.
using Entries = std::function<EntryList(const FieldView&)>;

Entries fixed(const QStringList& texts);
Entries numbers(int first, int last);
// The entry that chooses no label ("keine", "-"), then the labels: position 0 means none.
Entries noneThenLabels(const QString& none, LabelKind kind, int first, int last);

// The code in the field's byte, shown by its list.
FieldRow list(int column, const QString& caption, Entries entries, CodeRule rule);
// The byte as a plain number.
FieldRow number(int column, const QString& caption);
// Check boxes over the bits of the byte, named as the window captions them.
FieldRow checkBoxes(int column, const QString& caption, const QStringList& names);
// A check box over a 0/1 byte.
FieldRow flag(int column, const QString& caption);
// "Software: 1.3.n" from the byte.
FieldRow softwareVersion(int column);
// Any other way of showing length bytes.
FieldRow shownAs(int column, int length, const QString& caption, FieldText text);
// A label slot of 16 bytes: the label of the record's number, as the windows show it.
FieldRow label(LabelKind kind, const QString& caption, int numberOffset = 0);
// Bytes of the record that no window shows.
FieldRow unshown(int column, int length);
} // namespace field_rows

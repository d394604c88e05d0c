/*
 * Factories for the row kinds the window tables declare. Each row pairs a 1-based column and a
 * caption with a function that reads the field through a FieldView. List rows build their entries
 * anew for each view, so label entries come from the image being shown.
 */
#include "core/catalogue/field_rows.h"

#include "core/catalogue/shown_texts.h"

namespace field_rows {
Entries fixed(const QStringList& texts) {
    return [texts](const FieldView&) { return EntryList(texts); };
}

Entries numbers(int first, int last) {
    return [first, last](const FieldView&) { return EntryList::numbers(first, last); };
}

// The "none" text sits at position 0, ahead of the labels first..last.
Entries noneThenLabels(const QString& none, LabelKind kind, int first, int last) {
    return [none, kind, first, last](const FieldView& v) {
        return EntryList({none}).then(EntryList::labels(v.image, kind, first, last));
    };
}

// A one-byte field shown as the list entry that its stored value stands for under rule.
FieldRow list(int column, const QString& caption, Entries entries, CodeRule rule) {
    return {column, 1, caption, [entries = std::move(entries), rule = std::move(rule)](const FieldView& v) {
                return shownCode(entries(v), rule, v.value());
            }};
}

FieldRow number(int column, const QString& caption) {
    return {column, 1, caption, [](const FieldView& v) { return shown_texts::number(v.value()); }};
}

FieldRow checkBoxes(int column, const QString& caption, const QStringList& names) {
    return {column, 1, caption,
            [names](const FieldView& v) { return shown_texts::checkedBits(v.value(), names); }};
}

FieldRow flag(int column, const QString& caption) {
    return {column, 1, caption, [](const FieldView& v) { return shown_texts::flag(v.value()); }};
}

FieldRow softwareVersion(int column) {
    return {column, 1, QStringLiteral("Software"),
            [](const FieldView& v) { return shown_texts::softwareVersion(v.value()); }};
}

FieldRow shownAs(int column, int length, const QString& caption, FieldText text) {
    return {column, length, caption, std::move(text)};
}

// Spans the whole label slot from byte 1 of the record. The label number is the record number
// minus numberOffset, so record 17 with offset 1 shows label 16.
FieldRow label(LabelKind kind, const QString& caption, int numberOffset) {
    return {1, kLabelSlotBytes, caption, [kind, numberOffset](const FieldView& v) {
                return shownLabel(labelInImage(v.image, kind, v.record - numberOffset));
            }};
}

FieldRow unshown(int column, int length) {
    // Has no text function: the builder turns rows marked unshown into address pieces and never
    // keeps this row.
    FieldRow row{column, length, QString(), {}};
    row.unshown = Unshown::NotUsed;
    return row;
}
} // namespace field_rows

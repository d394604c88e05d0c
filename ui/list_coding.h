#pragma once

#include "core/catalogue/entry_list.h"

#include <QVector>
#include <optional>

class QComboBox;

// The rule by which a list's entries stand for stored codes, the CodeRule the field catalogue reads
// the same bytes by, applied to the entries of a drop-down list. Editors declare the rule once per
// list instead of adding or subtracting offsets by hand at every show and take-over.
class ListCoding {
public:
    // code = position of the entry (0 for the first)
    static ListCoding position();
    // code = position + 1
    static ListCoding positionPlusOne();
    // code = codes[position]; the entries and the table have the same length
    static ListCoding codes(QVector<int> codes);
    // code = the entry's text read as a whole number ("0".."64", "1".."22")
    static ListCoding numberShown();

    // The code that position stands for; position -1 is a list without a selection, which the
    // position rules turn into -1 and 0. Empty when there is no code (a text that is no number,
    // a position past the code table).
    std::optional<int> codeAt(const QComboBox& list, int position) const;
    // The first position of the list that stands for code, or -1 if none does.
    int positionOf(const QComboBox& list, int code) const;
    // Whether code is what the rule makes of a list without a selection.
    bool isNoSelection(int code) const;

private:
    explicit ListCoding(CodeRule rule)
        : rule_(std::move(rule)) {}

    CodeRule rule_;
};

/*
 * Wraps a CodeRule so that it works on a QComboBox: the factories choose the rule, and the three
 * methods pass it the list's size and item texts, read one position at a time.
 */
#include "ui/list_coding.h"

#include <QComboBox>

ListCoding ListCoding::position() {
    return ListCoding(CodeRule::position());
}

ListCoding ListCoding::positionPlusOne() {
    return ListCoding(CodeRule::positionPlusOne());
}

ListCoding ListCoding::codes(QVector<int> codes) {
    return ListCoding(CodeRule::codes(std::move(codes)));
}

ListCoding ListCoding::numberShown() {
    return ListCoding(CodeRule::numberShown());
}

std::optional<int> ListCoding::codeAt(const QComboBox& list, int position) const {
    // QComboBox gives an empty text for position -1, so the rule receives an empty text for a list
    // without a selection.
    return rule_.codeAt(position, list.itemText(position));
}

int ListCoding::positionOf(const QComboBox& list, int code) const {
    return rule_.positionOf(
        list.count(), [&list](int position) { return list.itemText(position); }, code);
}

bool ListCoding::isNoSelection(int code) const {
    return rule_.isNoSelection(code);
}

#include "ui/code_list.h"

#include "ui/list_entries.h"

#include <QLineEdit>

CodeList::CodeList(ListCoding coding, QWidget* parent)
    : QComboBox(parent)
    , coding_(std::move(coding)) {
    connect(this, &QComboBox::activated, this, &CodeList::picked);
}

void CodeList::setEntries(const QStringList& entries, int minimumChars) {
    unknownCode_.reset();
    fillList(*this, entries, minimumChars);
}

void CodeList::setEntries(const QStringList& entries, int minimumChars, ListCoding coding) {
    coding_ = std::move(coding);
    setEntries(entries, minimumChars);
}

bool CodeList::showCode(int code) {
    dropUnknownEntry();
    int position = coding_.positionOf(*this, code);
    // The code the rule gives an empty list ("not set") is shown as no selection.
    const bool known = position >= 0 || coding_.codeAt(*this, -1) == code;
    if (!known) {
        addItem(QString::number(code) + QStringLiteral(" ?"));
        unknownCode_ = code;
        position = count() - 1;
    }
    choose(position);
    return known;
}

void CodeList::choose(int position) {
    setCurrentIndex(position);
    emit picked(currentIndex());
}

std::optional<int> CodeList::code() const {
    int position = currentIndex();
    if (isEditable() && lineEdit()->text() != itemText(position)) {
        position = findEntry(*this, lineEdit()->text());
        if (position < 0)
            return std::nullopt;
    }
    if (unknownCode_ && position == count() - 1)
        return unknownCode_;
    return coding_.codeAt(*this, position);
}

void CodeList::dropUnknownEntry() {
    if (!unknownCode_)
        return;
    unknownCode_.reset();
    removeItem(count() - 1);
}

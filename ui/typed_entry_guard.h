#pragma once

#include <QObject>

class CodeList;

// Makes a list editable for typing an entry (a unit number, a digit) while refusing every text that
// is not one of its entries: a matching text counts as a click on that entry; any other text is
// answered with a short message and the list shows its chosen entry again, so nothing outside the
// list's own entries can ever be stored or reached.
class TypedEntryGuard : public QObject {
    Q_OBJECT
public:
    explicit TypedEntryGuard(CodeList& list);

    // Handles a typed text that has not been confirmed yet (Enter or leaving the box confirm it).
    // Commands that act on the list's value call this first, so what the box reads is what they
    // use. False if the text was refused.
    bool settle();

    // A text that stands for no entry chosen (a box that starts as "-"): typing it, or emptying the
    // box, clears the choice instead of being refused. The box shows the text as its placeholder.
    void acceptAsNone(const QString& text);

private:
    CodeList& list_;
    QString noneText_;
    bool settling_ = false;
};

#include "ui/typed_entry_guard.h"

#include "ui/code_list.h"
#include "ui/list_entries.h"
#include "ui/user_prompts.h"

#include <QLineEdit>

TypedEntryGuard::TypedEntryGuard(CodeList& list)
    : QObject(&list)
    , list_(list) {
    list_.setEditable(true);
    list_.setInsertPolicy(QComboBox::NoInsert);
    connect(list_.lineEdit(), &QLineEdit::editingFinished, this, [this] { settle(); });
}

bool TypedEntryGuard::settle() {
    const QString typed = list_.lineEdit()->text();
    // The message box takes the focus, which confirms the text once more; that must not ask twice.
    if (settling_ || typed == list_.itemText(list_.currentIndex()))
        return true;
    settling_ = true;
    const bool none = !noneText_.isEmpty() && (typed.trimmed().isEmpty() || typed.trimmed() == noneText_);
    const int position = none ? -1 : findEntry(list_, typed);
    if (position >= 0 || none)
        list_.choose(position);
    // The box reads exactly the chosen entry again, also after a text that differed only in case.
    list_.lineEdit()->setText(list_.itemText(list_.currentIndex()));
    if (position < 0 && !none)
        prompts().message(list_.window(),
                          QStringLiteral("„%1“ ist kein Eintrag dieser Liste.").arg(typed.trimmed()));
    settling_ = false;
    return position >= 0 || none;
}

void TypedEntryGuard::acceptAsNone(const QString& text) {
    noneText_ = text;
    list_.lineEdit()->setPlaceholderText(text);
}

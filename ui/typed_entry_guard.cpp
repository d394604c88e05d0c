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
    const int position = findEntry(list_, typed);
    if (position >= 0)
        list_.choose(position);
    // The box reads exactly the chosen entry again, also after a text that differed only in case.
    list_.lineEdit()->setText(list_.itemText(list_.currentIndex()));
    if (position < 0)
        prompts().message(list_.window(),
                          QStringLiteral("„%1“ ist kein Eintrag dieser Liste.").arg(typed.trimmed()));
    settling_ = false;
    return position >= 0;
}

/*
 * Builds the string lists that fill drop-down lists from the texts of catalogue EntryList values,
 * and finds the entry that a typed text names.
 */
#include "ui/list_entries.h"

#include "core/catalogue/entry_list.h"

#include <QComboBox>
#include <QStringListModel>

QAbstractItemModel* sharedEntries(const QStringList& entries, QObject& owner) {
    // The model is parented to owner, which deletes it together with itself.
    return new QStringListModel(entries, &owner);
}

QStringList numberEntries(int first, int last) {
    return EntryList::numbers(first, last).texts();
}

QStringList labelEntries(const LabelStore& labels, LabelKind kind, int first, int last) {
    return EntryList::labels(labels, kind, first, last).texts();
}

QStringList labelEntries(const LabelStore& labels, LabelKind kind, int first, int last,
                         const QString& noneEntry) {
    // The none entry comes first, so position 0 is none and position k is label first + k - 1.
    return EntryList(QStringList{noneEntry}).then(EntryList::labels(labels, kind, first, last)).texts();
}

int findEntry(const QComboBox& list, const QString& typed) {
    // Both sides are trimmed and compared without case, so " abc " matches "ABC"; if entries
    // repeat, the first match wins.
    const QString wanted = typed.trimmed();
    for (int p = 0; p < list.count(); ++p)
        if (list.itemText(p).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return p;
    return -1;
}

#include "ui/list_entries.h"

#include <QComboBox>
#include <QStringListModel>

QAbstractItemModel* sharedEntries(const QStringList& entries, QObject& owner) {
    return new QStringListModel(entries, &owner);
}

QStringList numberEntries(int first, int last) {
    QStringList entries;
    entries.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        entries << QString::number(n);
    return entries;
}

QStringList labelEntries(const LabelStore& labels, LabelKind kind, int first, int last) {
    QStringList entries;
    entries.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        entries << shownLabel(labels(kind, n));
    return entries;
}

QStringList labelEntries(const LabelStore& labels, LabelKind kind, int first, int last,
                         const QString& noneEntry) {
    QStringList entries;
    entries.reserve(last - first + 2);
    entries << noneEntry;
    for (int n = first; n <= last; ++n)
        entries << shownLabel(labels(kind, n));
    return entries;
}

int findEntry(const QComboBox& list, const QString& typed) {
    const QString wanted = typed.trimmed();
    for (int p = 0; p < list.count(); ++p)
        if (list.itemText(p).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return p;
    return -1;
}

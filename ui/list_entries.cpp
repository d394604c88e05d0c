#include "ui/list_entries.h"

#include <QComboBox>

void fillList(QComboBox& list, const QStringList& entries, int minimumChars) {
    list.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list.setMinimumContentsLength(minimumChars);
    list.clear();
    list.addItems(entries);
    list.setCurrentIndex(-1);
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

#pragma once

#include "core/model/labels.h"

#include <QStringList>

class QAbstractItemModel;
class QComboBox;
class QObject;

// Lists are filled from string lists prepared once per window (CodeList::setEntries), or share one
// model of them (CodeList::shareEntries): the entries as that model, owned by owner.
QAbstractItemModel* sharedEntries(const QStringList& entries, QObject& owner);

// The texts of the entry lists the windows share with the field catalogue (EntryList), for filling
// a list: "first" .. "last" in steps of one.
QStringList numberEntries(int first, int last);

// The labels first..last of one kind as a list shows them.
QStringList labelEntries(const LabelStore& labels, LabelKind kind, int first, int last);

// The same after noneEntry, the entry that chooses no label, so that position 0 means none.
QStringList labelEntries(const LabelStore& labels, LabelKind kind, int first, int last,
                         const QString& noneEntry);

// The position of the entry that a typed text names: the same text, ignoring the case and blanks
// around it. -1 if no entry matches.
int findEntry(const QComboBox& list, const QString& typed);

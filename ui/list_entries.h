#pragma once

#include "core/model/labels.h"

#include <QStringList>

class QComboBox;

// Lists are filled from string lists prepared once per window, and sized by a fixed number of
// characters instead of by measuring every entry: measuring makes a window of many long lists
// open several times slower.
void fillList(QComboBox& list, const QStringList& entries, int minimumChars);

// "first" .. "last" in steps of one.
QStringList numberEntries(int first, int last);

// The labels first..last of one kind as a list shows them.
QStringList labelEntries(const LabelStore& labels, LabelKind kind, int first, int last);

// The same after noneEntry, the entry that chooses no label, so that position 0 means none.
QStringList labelEntries(const LabelStore& labels, LabelKind kind, int first, int last,
                         const QString& noneEntry);

// The position of the entry that a typed text names: the same text, ignoring the case and blanks
// around it. -1 if no entry matches.
int findEntry(const QComboBox& list, const QString& typed);

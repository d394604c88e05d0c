#pragma once

#include <QString>

// What every file dialog of the program has in common, and the report of a failed save.
namespace file_dialogs {
inline const QString kTitle = QStringLiteral("Korvanta");
// The error number that stands for a cancelled file dialog.
constexpr int kCancelled = 32755;

inline QString saveErrorText(int number) {
    return QStringLiteral("Datei speichern. Fehler Nr.: ") + QString::number(number);
}
} // namespace file_dialogs

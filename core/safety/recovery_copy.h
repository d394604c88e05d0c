#pragma once

#include "core/model/system_image.h"
#include "core/safety/backups.h"
#include "core/safety/data_origin.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <variant>

// The copy of changed data that the next start offers to restore after the program ended without
// saving (a crash, a killed process, "Beenden"). It lives in the data folder as a configuration file
// and a small side file with the current file's name, the data's origin and the time of the copy.
// The side file is written last and removed first: without it there is no copy to offer.
namespace recovery_copy {
struct Copy {
    SystemImage image{"systemdaten"};
    QString currentFile; // what `Label1` showed; empty when there was none
    DataOrigin origin;
    QDateTime time; // when the copy was written
};

// The two files in folder.
QString imagePath(const QString& folder);
QString sidePath(const QString& folder);

// The copy belongs to one running program: a second one started alongside keeps and offers none, so
// that neither overwrites or deletes the other's. The lock is held while the result lives; nothing
// when another running program holds it (the lock of a program that was killed is taken over).
std::unique_ptr<QLockFile> claim(const QString& folder);

// Writes both files, each completely or not at all; the folder is created when missing. A German
// message when either could not be written.
std::optional<QString> write(const QString& folder, const Copy& copy);

// Whether folder holds a copy to offer.
bool exists(const QString& folder);

// The copy in folder; a German message naming the file when it cannot be read.
std::variant<Copy, QString> read(const QString& folder);

// Deletes the copy, side file first.
void remove(const QString& folder);

// Moves the copy into the backups (kind "verworfen", at the copy's time) and deletes it; when the
// backup cannot be saved, the copy stays where it is and the message says why.
std::variant<QString, backups::SaveError> discardIntoBackups(const QString& folder,
                                                             const QString& backupFolder);
} // namespace recovery_copy

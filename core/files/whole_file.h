#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

// The program's files are read and written completely within one command.

struct FileReadError {
    QString message; // German, names the file
};

// The whole content of the file at path. A file larger than maxBytes is refused rather than read:
// whatever it is, it is none of the program's files.
std::variant<QByteArray, FileReadError> readWholeFile(const QString& path, qint64 maxBytes);

// Runtime error numbers of the same family as 13 (no number) and 32755 (cancelled dialog), which the
// program reports elsewhere.
namespace save_error_numbers {
enum : int {
    kDiskFull = 61,
    kPermissionDenied = 70,
    kFileAccessError = 75,
    kPathNotFound = 76,
};
} // namespace save_error_numbers

struct FileSaveError {
    int number; // for "Datei speichern. Fehler Nr.: "
};

// What the error number means, as a German sentence for the user.
QString saveErrorReason(const FileSaveError& error);

// Replaces the file at path with bytes, but only once they have been written completely: a failed
// save leaves an existing file as it was.
std::optional<FileSaveError> saveWholeFile(const QString& path, const QByteArray& bytes);

// Whether a save to path can start: opens it as saveWholeFile does and discards what it opened, so
// that the existing file and its folder stay as they were. For a caller that must know before long
// work whose result it would then lose; the save itself can still fail (a full disk).
std::optional<FileSaveError> probeSave(const QString& path);

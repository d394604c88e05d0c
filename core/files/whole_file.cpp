/*
 * Reads and writes the program's files in one piece. readWholeFile returns the whole content or a
 * German message, and it refuses anything over the caller's size cap. saveWholeFile writes through
 * QSaveFile so the target is replaced only on commit; probeSave opens the same way and then
 * discards. saveErrorNumber reduces every save failure to one of four error numbers, and
 * saveErrorReason turns the number into a sentence.
 */
#include "core/files/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {
QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

using namespace save_error_numbers;

// The checks run from the folder inward: a missing folder outranks a permissions error, and any
// failure not recognised becomes kFileAccessError.
int saveErrorNumber(const QSaveFile& file, const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return kPathNotFound;
    if (!folder.isWritable() || file.error() == QFileDevice::PermissionsError)
        return kPermissionDenied;
    if (file.error() == QFileDevice::ResourceError)
        return kDiskFull;
    return kFileAccessError;
}
} // namespace

QString saveErrorReason(const FileSaveError& error) {
    switch (error.number) {
    case kDiskFull:
        return QStringLiteral("Der Datenträger ist voll.");
    case kPermissionDenied:
        return QStringLiteral(
            "Keine Berechtigung zum Schreiben, oder die Datei ist in einem anderen Programm "
            "geöffnet.");
    case kPathNotFound:
        return QStringLiteral("Der Ordner ist nicht vorhanden.");
    default:
        // kFileAccessError and any other number are shown with their number.
        return QStringLiteral("Fehler beim Zugriff auf die Datei (Fehler Nr.: %1).").arg(error.number);
    }
}

std::variant<QByteArray, FileReadError> readWholeFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.exists())
        return FileReadError{QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(shownPath(path))};
    if (!file.open(QIODevice::ReadOnly))
        return FileReadError{
            QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden.").arg(shownPath(path))};
    // A device or pipe has no size to go by; one byte more than allowed tells that it is too long.
    const qint64 expected = file.isSequential() ? maxBytes : std::min(file.size(), maxBytes);
    QByteArray bytes = file.read(expected + 1);
    if (file.error() != QFileDevice::NoError)
        return FileReadError{
            QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(shownPath(path))};
    if (bytes.size() > maxBytes)
        return FileReadError{
            QStringLiteral("Die Datei „%1“ ist zu groß für diese Daten.").arg(shownPath(path))};
    return bytes;
}

std::optional<FileSaveError> saveWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileSaveError{saveErrorNumber(file, path)};
    // A write may stop short without an error; writing on then tells why (a full disk, for one).
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        // A return of zero counts as a failure, like -1, so the loop cannot spin on a write that
        // makes no progress.
        if (chunk <= 0)
            return FileSaveError{saveErrorNumber(file, path)};
        written += chunk;
    }
    // commit is what replaces the target; before it, and after a failed commit, an existing file
    // stays as it was.
    if (!file.commit())
        return FileSaveError{saveErrorNumber(file, path)};
    return std::nullopt;
}

std::optional<FileSaveError> probeSave(const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileSaveError{saveErrorNumber(file, path)};
    file.cancelWriting(); // and the destructor removes what open() created
    return std::nullopt;
}

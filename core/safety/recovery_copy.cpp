/*
 * Stores, finds, reads and removes the recovery copy as two files in one folder, guarded by a lock
 * file. write saves the configuration first and the JSON side file second; remove deletes them in
 * the opposite order. exists looks only at the side file. read needs both files: the side file for
 * the origin and times, the image for the data. discardIntoBackups combines read, backups::save
 * and remove.
 */
#include "core/safety/recovery_copy.h"

#include "core/files/config_file.h"
#include "core/files/whole_file.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace recovery_copy {
namespace {
// The side file is a few hundred bytes; anything far larger is not ours.
constexpr qint64 kMaxSideBytes = 64 * 1024;

// Layout of the side file: "aktuelleDatei"; the origin as an object under "herkunft" with "art",
// "datei" and "zeit"; and the copy's own "zeit". Times are in ISO form, and read expects exactly
// these keys.
QByteArray sideText(const Copy& copy) {
    const QJsonObject origin{
        {QStringLiteral("art"), DataOrigin::kindKey(copy.origin.kind)},
        {QStringLiteral("datei"), copy.origin.fileName},
        {QStringLiteral("zeit"), copy.origin.time.toString(Qt::ISODate)},
    };
    const QJsonObject side{
        {QStringLiteral("aktuelleDatei"), copy.currentFile},
        {QStringLiteral("herkunft"), origin},
        {QStringLiteral("zeit"), copy.time.toString(Qt::ISODate)},
    };
    return QJsonDocument(side).toJson();
}

QString unreadable(const QString& path) {
    return QStringLiteral("Die Wiederherstellungsdatei „%1“ kann nicht gelesen werden.")
        .arg(QDir::toNativeSeparators(path));
}
} // namespace

QString imagePath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Wiederherstellung.cfg"));
}

QString sidePath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Wiederherstellung.json"));
}

std::optional<QString> write(const QString& folder, const Copy& copy) {
    if (!QDir().mkpath(folder))
        return QStringLiteral("Der Ordner „%1“ lässt sich nicht anlegen.")
            .arg(QDir::toNativeSeparators(folder));
    // The image is written first and the side file second, stopping at the first failure, so the
    // side file is never written ahead of its image.
    for (const auto& [path, bytes] : {std::pair{imagePath(folder), config_file::format(copy.image)},
                                      std::pair{sidePath(folder), sideText(copy)}})
        if (const std::optional<FileSaveError> failure = saveWholeFile(path, bytes))
            return QStringLiteral("Die Wiederherstellungsdatei „%1“ konnte nicht gespeichert werden. %2")
                .arg(QDir::toNativeSeparators(path), saveErrorReason(*failure));
    return std::nullopt;
}

std::unique_ptr<QLockFile> claim(const QString& folder) {
    if (!QDir().mkpath(folder))
        return nullptr;
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("Wiederherstellung.lock")));
    // A running program keeps the lock for hours: age alone never makes it stale, only a dead owner.
    lock->setStaleLockTime(0);
    // tryLock(0) does not wait: a lock held by a live program gives nothing at once.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

bool exists(const QString& folder) {
    return QFileInfo::exists(sidePath(folder));
}

std::variant<Copy, QString> read(const QString& folder) {
    // A side file that cannot be read, or is larger than kMaxSideBytes, gives readWholeFile's
    // message.
    const auto sideBytes = readWholeFile(sidePath(folder), kMaxSideBytes);
    if (const auto* error = std::get_if<FileReadError>(&sideBytes))
        return error->message;
    // Text that is not a JSON object gives an empty object, which the kind check below turns into
    // the unreadable message.
    const QJsonObject side = QJsonDocument::fromJson(std::get<QByteArray>(sideBytes)).object();
    const QJsonObject origin = side.value(QStringLiteral("herkunft")).toObject();
    const std::optional<DataOrigin::Kind> kind =
        DataOrigin::kindFromKey(origin.value(QStringLiteral("art")).toString());
    const QDateTime time = QDateTime::fromString(side.value(QStringLiteral("zeit")).toString(), Qt::ISODate);
    // Only the kind and the copy's time must be valid. The origin's own time may be empty, as it
    // is for startup values.
    if (!kind || !time.isValid())
        return unreadable(sidePath(folder));

    Copy copy;
    // copy.image, created with "systemdaten", is the template the file is read into.
    const auto loaded = config_file::read(imagePath(folder), copy.image);
    if (const auto* error = std::get_if<config_file::LoadError>(&loaded))
        return error->message;
    const auto& image = std::get<config_file::Loaded>(loaded);
    // A copy is always whole; a short or disordered one is not one this program wrote.
    if (!image.notice.isEmpty() || !image.disorder.isEmpty())
        return unreadable(imagePath(folder));
    copy.image = image.image;
    copy.currentFile = side.value(QStringLiteral("aktuelleDatei")).toString();
    copy.origin = {*kind, origin.value(QStringLiteral("datei")).toString(),
                   QDateTime::fromString(origin.value(QStringLiteral("zeit")).toString(), Qt::ISODate)};
    copy.time = time;
    return copy;
}

void remove(const QString& folder) {
    // The side file goes first: once it is gone, the copy is no longer offered, even if deleting
    // the image fails.
    QFile::remove(sidePath(folder));
    QFile::remove(imagePath(folder));
}

std::variant<QString, backups::SaveError> discardIntoBackups(const QString& folder,
                                                             const QString& backupFolder) {
    std::variant<Copy, QString> copy = read(folder);
    if (const auto* message = std::get_if<QString>(&copy))
        return backups::SaveError{*message};
    const Copy& found = std::get<Copy>(copy);
    // The backup takes the copy's time, not the present, both for its name and as now for pruning.
    std::variant<QString, backups::SaveError> saved =
        backups::save(backupFolder, found.image, backups::Kind::Discarded, found.time);
    // The copy is deleted only after the backup has been saved.
    if (std::holds_alternative<QString>(saved))
        remove(folder);
    return saved;
}
} // namespace recovery_copy

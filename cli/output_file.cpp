#include "cli/output_file.h"

#include "cli/native_names.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The file a name stands for: a symbolic link is saved through, even one whose file does not exist
// yet, as Qt does with any other name.
QByteArray resolved(const QByteArray& name) {
    QByteArray current = name;
    for (int depth = 0; depth < 128; ++depth) {
        struct stat status {};
        if (::lstat(current.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.constData(), target, sizeof target);
        if (length <= 0 || length == static_cast<ssize_t>(sizeof target))
            return name;
        const QByteArray next(target, length);
        current = next.startsWith('/') ? next : current.left(current.lastIndexOf('/') + 1) + next;
    }
    return name; // a loop, which the save then reports
}

// A name in folder that no file has; the saving writes there only through its own scratch file.
QString freeStandIn(const QString& folder) {
    for (int n = 0;; ++n) {
        const QString name = QStringLiteral("%1/.sonvero-cli-%2-%3.part").arg(folder).arg(::getpid()).arg(n);
        struct stat status {};
        // A folder that cannot even be looked into fails the save with its own reason.
        if (::lstat(QFile::encodeName(name).constData(), &status) != 0)
            return name;
    }
}

// The numbers a failed save gives, for a rename that failed.
FileSaveError renameError(int error) {
    using namespace save_error_numbers;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {kDiskFull};
    case EACCES:
    case EPERM:
    case EROFS:
        return {kPermissionDenied};
    case ENOENT:
        return {kPathNotFound};
    default:
        return {kFileAccessError};
    }
}
} // namespace

OutputFile::OutputFile(const QString& path)
    : path_(path) {
    if (!native_names::hasForeignBytes(path)) {
        savePath_ = path;
        target_ = QFile::encodeName(path);
        return;
    }
    target_ = resolved(native_names::encoded(path));
    const QString target = native_names::decoded(target_);
    if (!native_names::hasForeignBytes(target)) { // a link to a name Qt can write
        savePath_ = target;
        return;
    }
    const qsizetype slash = target_.lastIndexOf('/');
    const QString folder = slash < 0 ? QStringLiteral(".") : native_names::decoded(target_.left(slash));
    if (!native_names::hasForeignBytes(folder))
        savePath_ = freeStandIn(folder.isEmpty() ? QStringLiteral("/") : folder);
}

std::optional<FileSaveError> OutputFile::finish() const {
    if (QFile::encodeName(savePath_) == target_)
        return std::nullopt;
    const QByteArray standIn = QFile::encodeName(savePath_);
    struct stat existing {};
    if (::stat(target_.constData(), &existing) == 0)
        ::chmod(standIn.constData(), existing.st_mode & 07777);
    if (::rename(standIn.constData(), target_.constData()) == 0)
        return std::nullopt;
    const int error = errno;
    ::unlink(standIn.constData());
    return renameError(error);
}

std::optional<FileSaveError> OutputFile::save(const QByteArray& bytes) const {
    if (const std::optional<FileSaveError> failure = saveWholeFile(savePath_, bytes))
        return failure;
    return finish();
}

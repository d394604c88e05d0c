/*
 * Reads the files named on the command line and checks output locations before anything is sent.
 * regularFileContent opens, checks type and size, then reads; readInputFile reports its reason on
 * failure; readConfigurationFile parses the bytes onto an existing image; loadConfiguration
 * refuses disordered or incomplete files before applying anything. canWriteOutput runs ordered
 * checks on the output path, ending with a trial save.
 */
#include "cli/input_files.h"

#include "cli/console.h"
#include "cli/native_names.h"
#include "cli/output_file.h"
#include "core/files/config_file.h"
#include "core/files/whole_file.h"
#include "core/model/system_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace {
// The file's content, or why there is none. The name goes to the system as the bytes it came as, and
// the file is opened without waiting for a writer and checked to be a regular file before a byte is
// read: a pipe or a terminal would hold the tool, a device never end.
std::variant<QByteArray, QString> regularFileContent(const QString& path) {
    const QString name = shownName(path);
    // O_NONBLOCK lets opening a FIFO without a writer return at once instead of waiting; O_NOCTTY
    // keeps a terminal from becoming the controlling terminal.
    const int fd =
        ::open(native_names::encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Only a missing file gets its own message; any other open error, such as missing permission,
    // gets the general one.
    if (fd < 0)
        return errno == ENOENT ? QStringLiteral("Die Datei „%1“ wurde nicht gefunden.").arg(name)
                               : QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden.").arg(name);
    QFile file;
    // From here the QFile owns the descriptor, so every later return closes it.
    file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    // fstat works on the opened descriptor, so the file checked is the very one read, not whatever
    // the name points to afterwards.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return QStringLiteral("„%1“ ist keine gewöhnliche Datei (sondern etwa ein Verzeichnis, eine Pipe "
                              "oder ein Gerät) und wird nicht gelesen.")
            .arg(name);
    // The size limit is checked before reading, so an oversized file is refused without loading
    // it.
    if (status.st_size > config_file::kMaxFileBytes)
        return QStringLiteral("Die Datei „%1“ ist zu groß für diese Daten.").arg(name);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(name);
    return bytes;
}

// Why no file can be made under this name in its folder; empty when the length is no obstacle.
QString nameLengthProblem(const OutputFile& output, const QString& folder) {
    // The name limit is asked of the folder's file system; a negative result (no limit, or the
    // query failed) lets any length pass. With a limit of 255, a 300-byte name yields "höchstens
    // 255 Bytes".
    const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // The last component of the encoded target; without a '/' lastIndexOf gives -1, so the whole
    // target is taken.
    const QByteArray name = output.target().mid(output.target().lastIndexOf('/') + 1);
    if (longest < 0 || name.size() <= longest)
        return {};
    return QStringLiteral("Der Dateiname ist zu lang (höchstens %1 Bytes).").arg(longest);
}

QString notSavable(const QString& path, const QString& reason) {
    return QStringLiteral("„%1“ kann nicht gespeichert werden: %2").arg(shownName(path), reason);
}
} // namespace

QString shownName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

std::optional<QByteArray> readInputFile(const QString& path, Console& console) {
    std::variant<QByteArray, QString> content = regularFileContent(path);
    if (const auto* problem = std::get_if<QString>(&content)) {
        console.report(*problem);
        return std::nullopt;
    }
    return std::get<QByteArray>(std::move(content));
}

std::optional<config_file::Loaded> readConfigurationFile(const QString& path, const SystemImage& current,
                                                         Console& console) {
    const std::optional<QByteArray> content = readInputFile(path, console);
    if (!content)
        return std::nullopt;
    std::variant<config_file::Loaded, config_file::LoadError> result =
        config_file::parse(*content, current, shownName(path));
    if (const auto* error = std::get_if<config_file::LoadError>(&result)) {
        console.report(error->message);
        return std::nullopt;
    }
    return std::get<config_file::Loaded>(std::move(result));
}

bool loadConfiguration(const QString& path, SystemModel& model, Console& console) {
    // The file is parsed onto the model's current system data.
    const std::optional<config_file::Loaded> loaded = readConfigurationFile(path, model.systemdaten, console);
    if (!loaded)
        return false;
    // Order problems are reported before incompleteness; either refusal returns before apply, so
    // the model is left as it was.
    if (!loaded->disorder.isEmpty()) {
        console.report(
            loaded->disorder +
            QStringLiteral("\nEs wird nichts gesendet: jede Adresse von %1 bis %2 muss genau einmal "
                           "und der Reihe nach in der Datei stehen.")
                .arg(layout::kFileFirst)
                .arg(layout::kLastAddress));
        return false;
    }
    if (!loaded->notice.isEmpty()) {
        console.report(loaded->notice +
                       QStringLiteral("\nEs wird nichts gesendet: eine unvollständige Konfiguration würde "
                                      "die fehlenden Daten in der Zentrale überschreiben."));
        return false;
    }
    config_file::apply(model, *loaded);
    return true;
}

bool canWriteOutput(const OutputFile& output, Console& console) {
    const QString& path = output.path();
    // An empty savePath stands for a folder name that is not UTF-8.
    if (output.savePath().isEmpty()) {
        console.report(QStringLiteral("Der Name des Ordners von „%1“ ist kein UTF-8; dort wird nichts "
                                      "gespeichert. Bitte einen anderen Ordner wählen.")
                           .arg(shownName(path)));
        return false;
    }
    struct stat target {};
    // A target that does not exist yet is fine; only the folder checks below then apply.
    const bool exists = ::stat(output.target().constData(), &target) == 0;
    const QFileInfo folder(QFileInfo(output.savePath()).absolutePath());
    QString problem;
    // The checks run in order and only the first problem is reported; write access to the target
    // itself is checked only when it exists.
    if (exists && S_ISDIR(target.st_mode))
        problem = QStringLiteral("„%1“ ist ein Verzeichnis.").arg(shownName(path));
    else if (!folder.isDir())
        problem = QStringLiteral("Das Verzeichnis für „%1“ gibt es nicht.").arg(shownName(path));
    else if (!folder.isWritable() || (exists && ::access(output.target().constData(), W_OK) != 0))
        problem = QStringLiteral("„%1“ darf nicht geschrieben werden.").arg(shownName(path));
    else if (const QString tooLong = nameLengthProblem(output, folder.absoluteFilePath()); !tooLong.isEmpty())
        problem = notSavable(path, tooLong);
    else if (const std::optional<FileSaveError> failure = probeSave(output.savePath()))
        problem = notSavable(path, saveErrorReason(*failure));
    if (problem.isEmpty())
        return true;
    console.report(problem);
    return false;
}

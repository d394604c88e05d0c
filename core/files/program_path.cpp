/*
 * Picks the folder for file dialogs and the workbook. It is the program's own folder if that
 * folder is writable and outside the system install trees, otherwise the documents folder if it
 * exists, otherwise home. findProgramPath passes the real folders to chooseProgramPath.
 */
#include "core/files/program_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Installed programs live under /usr or /opt; even where root may write there, documents do not belong.
bool isSystemProgramFolder(const QString& folder) {
    // cleanPath folds doubled separators and dot segments first, so "/usr//lib/." still starts
    // with "/usr/".
    const QString path = QDir::cleanPath(folder);
    return path.startsWith(QLatin1String("/usr/")) || path.startsWith(QLatin1String("/opt/")) ||
           path == QLatin1String("/bin") || path == QLatin1String("/sbin");
}
} // namespace

QString chooseProgramPath(const QString& programFolder, const QString& documentsFolder,
                          const QString& homeFolder) {
    if (QFileInfo(programFolder).isDir() && QFileInfo(programFolder).isWritable() &&
        !isSystemProgramFolder(programFolder))
        return programFolder;
    // An empty documents location is refused before QFileInfo is asked about it.
    if (!documentsFolder.isEmpty() && QFileInfo(documentsFolder).isDir())
        return documentsFolder;
    return homeFolder;
}

QString findProgramPath() {
    return chooseProgramPath(QCoreApplication::applicationDirPath(),
                             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                             QDir::homePath());
}

/*
 * Chooses the data folder and the backup folder; an unset or empty SONVERO_BACKUP_DIR gives
 * "Sicherungen" inside the data folder.
 */
#include "core/safety/safety_folders.h"

#include <QDir>
#include <QStandardPaths>

SafetyFolders SafetyFolders::standard() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString chosen = qEnvironmentVariable("SONVERO_BACKUP_DIR");
    return {data, chosen.isEmpty() ? QDir(data).filePath(QStringLiteral("Sicherungen")) : chosen};
}

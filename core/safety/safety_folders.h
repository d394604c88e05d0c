#pragma once

#include <QString>

// Where the program keeps the files of its own that are no documents.
struct SafetyFolders {
    QString data;    // the recovery copy
    QString backups; // the automatic backups

    // The data folder (QStandardPaths::AppDataLocation, see setProgramIdentity) and its subfolder
    // "Sicherungen", or the folder SONVERO_BACKUP_DIR names when it is set.
    static SafetyFolders standard();
};

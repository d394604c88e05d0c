#include "core/files/program_path.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

QString findProgramPath() {
    const QString own = QCoreApplication::applicationDirPath();
    if (QFileInfo(own).isWritable())
        return own;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

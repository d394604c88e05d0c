#pragma once

#include "core/files/whole_file.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A file the tool saves under a name from the command line (decoded by native_names). Qt names files
// in UTF-8 only, so a name with other bytes, as an old system's stick may carry, is saved under a
// stand-in in the same folder and then renamed to the bytes the name came as: the save stays whole
// or nothing either way, and an existing file keeps its permissions as with any other name.
class OutputFile {
public:
    explicit OutputFile(const QString& path);

    const QString& path() const { return path_; }
    // The name the saving code writes to; empty when the folder's own name is no UTF-8 and so
    // nothing can be saved there.
    const QString& savePath() const { return savePath_; }
    // The file as the system names it, after symbolic links, for the checks before a save.
    const QByteArray& target() const { return target_; }

    // Gives what was saved at savePath() its real name. On failure nothing is left behind.
    std::optional<FileSaveError> finish() const;
    // Saves bytes and finishes.
    std::optional<FileSaveError> save(const QByteArray& bytes) const;

private:
    QString path_;
    QString savePath_;
    QByteArray target_;
};

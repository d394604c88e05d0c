#pragma once

#include "core/files/whole_file.h"
#include "core/model/system_model.h"

#include <QLabel>
#include <QString>
#include <optional>

class QWidget;

// "lade aus Datei" and "speicher in Datei" of the macro and switching-time windows: the file dialog
// with the program's title and the window's filter, starting in the program folder. A cancelled
// dialog does nothing; a refused file or a failed save is reported and changes nothing. The name of
// the file read or written is shown in the window's frame "aktuelle Datei".
namespace table_file_commands {
QString askOpenPath(QWidget& window, const QString& folder, const QString& filter);
QString askSavePath(QWidget& window, const QString& folder, const QString& filter);
void report(QWidget& window, const QString& message);
void reportSaveError(QWidget& window, const FileSaveError& error);

// load(model, path) takes the file over into the model or gives an error with a German message. True
// when it was taken over.
template <typename Load>
bool load(QWidget& window, SystemModel& model, const QString& filter, Load load, QLabel& currentFile) {
    const QString path = askOpenPath(window, model.programmpfad, filter);
    if (path.isEmpty())
        return false;
    if (const auto error = load(model, path)) {
        report(window, error->message);
        return false;
    }
    currentFile.setText(path);
    return true;
}

// save(table, path) gives an error or nothing.
template <typename Table, typename Save>
void save(QWidget& window, const QString& folder, const QString& filter, const Table& table, Save save,
          QLabel& currentFile) {
    const QString path = askSavePath(window, folder, filter);
    if (path.isEmpty())
        return;
    if (const std::optional<FileSaveError> failure = save(table, path)) {
        reportSaveError(window, *failure);
        return;
    }
    currentFile.setText(path);
}
} // namespace table_file_commands

/*
 * Thin wrappers that route the table windows' open and save dialogs and their messages through the
 * shared prompts() object, all under one dialog title.
 */
#include "schedules/table_file_commands.h"

#include "ui/user_prompts.h"

namespace table_file_commands {
namespace {
const QString kDialogTitle = QStringLiteral("Korvanta");
} // namespace

QString askOpenPath(QWidget& window, const QString& folder, const QString& filter) {
    return prompts().openFileName(&window, kDialogTitle, folder, filter);
}

QString askSavePath(QWidget& window, const QString& folder, const QString& filter) {
    return prompts().saveFileName(&window, kDialogTitle, folder, filter);
}

void report(QWidget& window, const QString& message) {
    prompts().message(&window, message);
}

void reportSaveError(QWidget& window, const FileSaveError& error) {
    // A failed save is reported as fixed text followed by the error's number.
    report(window, QStringLiteral("Datei speichern. Fehler Nr.: ") + QString::number(error.number));
}
} // namespace table_file_commands

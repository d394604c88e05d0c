/*
 * Non-template helpers behind the header's load and save templates: file dialogs with the shared
 * title, and messages shown through prompts().
 */
#include "editors/schedules/table_file_commands.h"

#include "ui/file_dialogs.h"
#include "ui/user_prompts.h"

namespace table_file_commands {
QString askOpenPath(QWidget& window, const QString& folder, const QString& filter) {
    return prompts().openFileName(&window, file_dialogs::kTitle, folder, filter);
}

QString askSavePath(QWidget& window, const QString& folder, const QString& filter) {
    return prompts().saveFileName(&window, file_dialogs::kTitle, folder, filter);
}

void report(QWidget& window, const QString& message) {
    prompts().message(&window, message);
}

void reportSaveError(QWidget& window, const FileSaveError& error) {
    // saveErrorText turns the save error number into its message.
    report(window, file_dialogs::saveErrorText(error.number));
}
} // namespace table_file_commands

#include "app/backups/backups_command.h"

#include "app/backups/backups_window.h"
#include "app/file_commands.h"
#include "app/main_window.h"
#include "app/safety_net.h"

namespace {
void showBackups(MainWindow& window) {
    const std::optional<SafetyFolders>& folders = window.safetyNet().folders();
    // A backup opens without becoming the target of "Speichern": saving the edited data must never
    // overwrite the backup it started from.
    auto open = [&window](const QString& path) {
        return window.safetyNet().mayDiscardChanges() && openConfiguration(window, path, CurrentFile::None);
    };
    BackupsWindow backupsWindow(folders ? folders->backups : QString(), open, window.backupComparison(),
                                &window);
    backupsWindow.exec();
}
} // namespace

void installBackupsCommand(MainWindow& window) {
    window.onAction("Action_Sonvero_Manager_Sicherungen", [&window] { showBackups(window); });
}

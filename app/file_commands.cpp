#include "app/file_commands.h"

#include "app/main_window.h"
#include "ui/placeholder_dialog.h"

#include <QAction>

void installFileCommands(MainWindow& window) {
    for (const char* name : {"aus_datei", "in_datei", "in_datei_unter"}) {
        QAction* entry = window.action(QString::fromLatin1(name));
        window.onAction(
            name, [&window, entry] { showPlaceholderDialog(&window, entry->objectName(), entry->text()); });
    }
}

#include "app/transfer_commands.h"

#include "app/main_window.h"
#include "ui/placeholder_dialog.h"

#include <QAction>

void installTransferCommands(MainWindow& window) {
    for (const char* name :
         {"system_login", "system_logout", "daten_holen", "daten_senden", "anlage_reset", "setze_Datu_Zeit",
          "gruppen_senden", "schaltzeiten_lesen", "schaltzeiten_senden", "messwerte_auslesen",
          "messwerte_senden", "makros_senden", "buch_lesen", "buch_loeschen"}) {
        QAction* entry = window.action(QString::fromLatin1(name));
        window.onAction(
            name, [&window, entry] { showPlaceholderDialog(&window, entry->objectName(), entry->text()); });
    }
}

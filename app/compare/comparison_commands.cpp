/*
 * Connects the comparison items to the main window. "Vergleichen" asks for a .cfg file and
 * compares it with the current data, and the backups window gets the same file comparison as its
 * callback. The unit-check item starts a UnitCheck; it starts enabled or disabled from the model's
 * login flag and then follows accessChanged.
 */
#include "app/compare/comparison_commands.h"

#include "app/compare/comparison.h"
#include "app/compare/unit_check.h"
#include "app/main_window.h"
#include "ui/file_dialogs.h"
#include "ui/user_prompts.h"

#include <QAction>

namespace {
constexpr const char* kCompareItem = "Action_Sonvero_Manager_Vergleichen";
constexpr const char* kCheckItem = "Action_Sonvero_Manager_Zentrale_pruefen";

void compareWith(MainWindow& window, const QString& path) {
    showComparison(&window, window.model(), currentSourceName(window.currentFile()),
                   ComparisonSide::file(path));
}

void compareWithFile(MainWindow& window) {
    // The dialog opens in the model's program path. Cancelling returns an empty path, and nothing
    // happens.
    const QString path = prompts().openFileName(&window, file_dialogs::kTitle, window.model().programmpfad,
                                                QStringLiteral("Konfiguration (*.cfg)"));
    if (path.isEmpty())
        return;
    compareWith(window, path);
}
} // namespace

void installComparisonCommands(MainWindow& window) {
    window.onAction(kCompareItem, [&window] { compareWithFile(window); });
    // "Vergleichen" in the window "Sicherungen".
    window.setBackupComparison([&window](const QString& path) { compareWith(window, path); });

    // UnitCheck takes the main window as its QObject parent, so the window owns it; the lambda
    // captures only the pointer.
    auto* check = new UnitCheck(window);
    window.onAction(kCheckItem, [check] { check->start(); });
    // Enabled as "Systemdaten lesen" is: by a login, until the unit answers "not logged in".
    QAction* checkItem = window.action(QString::fromLatin1(kCheckItem));
    checkItem->setEnabled(window.model().angemeldet);
    QObject::connect(&window.session().events(), &ProtocolEvents::accessChanged, checkItem,
                     &QAction::setEnabled);
}

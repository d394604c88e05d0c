/*
 * Loads and saves configuration files for the main window and hooks the three "Datei" menu actions
 * to them. Loading first asks the safety net whether unsaved changes may be dropped, then goes
 * through openConfiguration, which other code may also call. Saving goes to the file shown in
 * Label1 if there is one, otherwise through a save dialog. Both directions set the progress bar's
 * maximum to layout::kLastAddress for the file operation and reset it to zero afterwards, and on
 * success tell the safety net which file now matches the data.
 */
#include "app/file_commands.h"

#include "app/main_window.h"
#include "app/safety_net.h"
#include "core/files/config_file.h"
#include "ui/file_dialogs.h"
#include "ui/user_prompts.h"

#include <QProgressBar>

namespace {
const QString kDialogFilter = QStringLiteral("Konfiguration (*.cfg)");

// Shows the text in a message box, then puts the failure note into the hidden meldung field, which
// the status bar mirrors.
void reportSaveFailure(MainWindow& window, const QString& text) {
    prompts().message(&window, text);
    window.setMeldung(QStringLiteral("Fehler beim speichern."));
}

void reportSaveError(MainWindow& window, int number) {
    reportSaveFailure(window, file_dialogs::saveErrorText(number));
}

void load(MainWindow& window) {
    if (!window.safetyNet().mayDiscardChanges())
        return;
    // An empty path means the dialog was cancelled, and nothing is loaded.
    const QString path =
        prompts().openFileName(&window, file_dialogs::kTitle, window.model().programmpfad, kDialogFilter);
    if (path.isEmpty())
        return;
    openConfiguration(window, path, CurrentFile::Shown);
}

void saveTo(MainWindow& window, const QString& path) {
    window.progressBar().setMaximum(layout::kLastAddress);
    const std::optional<config_file::SaveFailure> failure = config_file::save(window.model(), path);
    window.progressBar().setValue(0);
    // The failure is a variant: a PackError carries its own message, otherwise the FileSaveError's
    // number is turned into text by file_dialogs::saveErrorText.
    if (failure) {
        if (const auto* packError = std::get_if<PackError>(&*failure))
            reportSaveFailure(window, packError->message());
        else
            reportSaveError(window, std::get<FileSaveError>(*failure).number);
        return;
    }
    // Only a successful save makes the path the current file and marks the data as matching it;
    // after a failure both stay as they were.
    window.setCurrentFile(path);
    window.safetyNet().matchesFile(path);
    window.setMeldung(QStringLiteral("Datei gespeichert."));
}

void saveUnder(MainWindow& window) {
    const QString path =
        prompts().saveFileName(&window, file_dialogs::kTitle, window.model().programmpfad, kDialogFilter);
    // A cancelled dialog is reported like any other save error, through the kCancelled number.
    if (path.isEmpty()) {
        reportSaveError(window, file_dialogs::kCancelled);
        return;
    }
    saveTo(window, path);
}

void save(MainWindow& window) {
    if (!window.currentFile().isEmpty()) {
        saveTo(window, window.currentFile());
        return;
    }
    // Even without a file the tables go into the image first; the user then picks a file.
    if (std::optional<PackError> packError = tabellen_packen(window.model())) {
        reportSaveFailure(window, packError->message());
        return;
    }
    window.progressBar().setValue(0);
    saveUnder(window);
}
} // namespace

// Loading happens first; Label1 and the safety net change only when the loader returns Loaded, so
// a LoadError leaves them as they were.
bool openConfiguration(MainWindow& window, const QString& path, CurrentFile currentFile) {
    window.progressBar().setMaximum(layout::kLastAddress);
    const std::variant<config_file::Loaded, config_file::LoadError> result =
        config_file::load(window.model(), path);
    window.progressBar().setValue(0);
    if (const auto* error = std::get_if<config_file::LoadError>(&result)) {
        prompts().message(&window, error->message);
        return false;
    }
    const auto& loaded = std::get<config_file::Loaded>(result);
    // With CurrentFile::None the file loads but Label1 is cleared, so a later "Speichern" asks for
    // a file instead of writing over this one; the safety net still records the path as matching.
    window.setCurrentFile(currentFile == CurrentFile::Shown ? path : QString());
    window.safetyNet().matchesFile(path);
    window.setMeldung(QStringLiteral("Datei geoffnet."));
    // A file out of order still loads as its address fields say; the user sees where before writing it.
    QStringList remarks;
    if (!loaded.disorder.isEmpty())
        remarks << loaded.disorder +
                       QStringLiteral(
                           "\nDie Werte stehen dort, wohin die Adressangaben der Zeilen sie legen. "
                           "Bitte die Konfiguration vor dem Schreiben prüfen.");
    if (!loaded.notice.isEmpty())
        remarks << loaded.notice;
    // The disorder note and the notice are joined with a blank line into one message box, and no
    // box appears when both are empty.
    if (!remarks.isEmpty())
        prompts().message(&window, remarks.join(QStringLiteral("\n\n")));
    return true;
}

// Each lambda captures the window by reference and is connected to one of the window's own
// actions.
void installFileCommands(MainWindow& window) {
    window.onAction("aus_datei", [&window] { load(window); });
    window.onAction("in_datei", [&window] { save(window); });
    window.onAction("in_datei_unter", [&window] { saveUnder(window); });
}

/*
 * Turns "Bericht erstellen…" into a PDF report: a save dialog that starts in the model's
 * programmpfad gives the path, then the model, a text naming where the data came from, the current
 * time and, when present, the logbook go to report_pdf::save.
 */
#include "app/report_command.h"

#include "app/main_window.h"
#include "app/safety_net.h"
#include "report/report_pdf.h"
#include "ui/file_dialogs.h"
#include "ui/user_prompts.h"

#include <QFileInfo>

namespace {
const QString kDialogFilter = QStringLiteral("PDF (*.pdf)");

// Where the installation held came from, for the report's cover: the unit it was read from, else the
// file it belongs to, else the unit it was written to.
QString sourceOf(MainWindow& window) {
    const DataOrigin& origin = window.safetyNet().changes().origin();
    if (origin.kind == DataOrigin::Kind::ReadFromUnit)
        return origin.text();
    if (!window.currentFile().isEmpty())
        return QFileInfo(window.currentFile()).fileName();
    if (origin.kind == DataOrigin::Kind::WrittenToUnit)
        return origin.text();
    return QStringLiteral("nicht gespeichert, nicht aus der Zentrale gelesen");
}

// True as soon as any entry from 1 to kLogbookEntries is present; if only entry 3 holds data, the
// loop stops there and returns true.
bool holdsLogbook(const SystemModel& model) {
    for (int e = 1; e <= layout::kLogbookEntries; ++e)
        if (logbook_decoder::isPresent(model.logbuchdaten, e))
            return true;
    return false;
}

void writeReport(MainWindow& window) {
    const QString path =
        prompts().saveFileName(&window, file_dialogs::kTitle, window.model().programmpfad, kDialogFilter);
    // An empty path writes nothing and leaves the status line as it was.
    if (path.isEmpty())
        return;
    const SystemModel& model = window.model();
    // When holdsLogbook finds no entry, the logbook pointer is null.
    const ReportInput input{model, sourceOf(window), QDateTime::currentDateTime(),
                            holdsLogbook(model) ? &model.logbuchdaten : nullptr};
    // A returned text means the save failed: it is shown, and "Bericht gespeichert." is not set.
    if (const std::optional<QString> failure = report_pdf::save(input, path)) {
        prompts().message(&window, *failure);
        return;
    }
    window.setMeldung(QStringLiteral("Bericht gespeichert."));
}
} // namespace

void installReportCommand(MainWindow& window) {
    window.onAction("Action_Sonvero_Manager_Bericht_erstellen", [&window] { writeReport(window); });
}

/*
 * Compares configurations and reports the differences. runDiff loads two files into separate
 * models and compares their system data; verifyUnit packs the given model, reads the unit into a
 * fresh model and compares what would be sent with what the unit holds. Both hand the resulting
 * differences to reported, which prints the table on stdout and a summary on stderr and turns the
 * outcome into Success or Differences.
 */
#include "cli/compare_commands.h"

#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/input_files.h"
#include "cli/table_output.h"
#include "cli/transfer_sizes.h"
#include "cli/unit_commands.h"
#include "cli/unit_link.h"
#include "core/catalogue/difference_table.h"
#include "core/catalogue/sent_comparison.h"
#include "core/model/packing.h"
#include "core/model/system_model.h"
#include "core/protocol/sent_areas.h"
#include "core/protocol/unit_reading.h"

#include <QDateTime>
#include <memory>

namespace {
// The differences as a table on stdout, then their number on stderr. Without differences an aligned
// table has nothing to show, but a CSV keeps its heading for the program that reads it.
ExitStatus reported(Console& console, const std::vector<Difference>& differences, const QString& sourceA,
                    const QString& sourceB, bool csv, const QString& equal) {
    // The table is printed only when there is something to show or CSV was asked for; if printing
    // fails, that status is returned and no summary follows.
    if (!differences.empty() || csv) {
        if (const ExitStatus shown =
                printTable(console, difference_table::table(differences, sourceA, sourceB), csv);
            shown != ExitStatus::Success)
            return shown;
    }
    if (differences.empty()) {
        console.report(equal);
        return ExitStatus::Success;
    }
    // With differences the count goes to stderr and the status is Differences (4), so a script can
    // tell "differ" from a failure.
    console.report(difference_table::countText(differences.size()) + QLatin1Char('.'));
    return ExitStatus::Differences;
}
} // namespace

ExitStatus runDiff(const Invocation& invocation, Console& console) {
    SystemModel a;
    SystemModel b;
    // The second file is read only when the first was accepted, so at most one refusal is
    // reported; either refusal ends with BadInput before any comparison.
    if (!loadConfiguration(invocation.file, a, console) ||
        !loadConfiguration(invocation.secondFile, b, console))
        return ExitStatus::BadInput;
    return reported(console, compareImages(a.systemdaten, b.systemdaten), shownName(invocation.file),
                    shownName(invocation.secondFile), invocation.csv, QStringLiteral("Keine Unterschiede."));
}

ExitStatus verifyUnit(const Invocation& invocation, UnitLink& link, const SystemModel& model,
                      CliContext& context) {
    // Packing comes before anything is read, so a model that cannot be packed is refused with
    // BadInput without talking to the unit.
    std::variant<SystemImage, PackError> packed = packedImage(model);
    if (const auto* error = std::get_if<PackError>(&packed)) {
        context.console.report(error->message());
        return ExitStatus::BadInput;
    }
    // After "write" its end commands may still be on the line.
    link.awaitFreeLine();
    // The lambda captures the shared pointer by value, so the model it fills is still reachable
    // here after requested returns.
    const auto unit = std::make_shared<SystemModel>();
    const ExitStatus status = requested(
        link, context, QStringLiteral("Zentrale prüfen"), transfer_sizes::readAll(),
        [unit](Transfers& transfers) { return transfers.readInto(unit); }, unit_reading::kAnswers);
    // A failed or interrupted read returns its own status; nothing is compared.
    if (status != ExitStatus::Success)
        return status;
    // Access level "3" selects both the note about areas that are not sent and which areas
    // compareSentAreas takes into account; the note goes to stderr before the table.
    const bool levelThree = model.zugangsebene == QLatin1String("3");
    context.console.report(unsentAreasNote(levelThree));
    return reported(context.console,
                    compareSentAreas(sent_areas::asSent(std::get<SystemImage>(packed)),
                                     unit_reading::unitImage(*unit), levelThree),
                    shownName(invocation.file), unit_reading::sourceName(QDateTime::currentDateTime()),
                    invocation.csv,
                    QStringLiteral("Keine Unterschiede: Die Zentrale enthält die Daten von „%1“.")
                        .arg(shownName(invocation.file)));
}

/*
 * Backup side of the command-line tool: keeps a backup of the packed model and prints the existing
 * backups as a table.
 */
#include "cli/backup_commands.h"

#include "cli/console.h"
#include "cli/input_files.h"
#include "cli/table_output.h"
#include "core/model/packing.h"

#include <QDateTime>

void keepBackup(const SystemModel& model, backups::Kind kind, const QString& folder, Console& console) {
    const std::variant<SystemImage, PackError> packed = packedImage(model);
    const SystemImage* image = std::get_if<SystemImage>(&packed);
    // An empty folder or a model that does not pack gives no backup and no message.
    if (folder.isEmpty() || !image)
        return;
    // The backup is stamped with the current time. On success, the shown name of the saved path is
    // reported.
    const auto saved = backups::save(folder, *image, kind, QDateTime::currentDateTime());
    if (const auto* failure = std::get_if<backups::SaveError>(&saved))
        console.report(failure->message);
    else
        console.report(
            QStringLiteral("Sicherung gespeichert: „%1“.").arg(shownName(std::get<QString>(saved))));
}

ExitStatus listBackups(const QString& folder, bool csv, Console& console) {
    return printTable(console, backups::listing(backups::list(folder)), csv);
}

#include "cli/input_files.h"

#include "cli/console.h"
#include "core/files/config_file.h"
#include "core/model/system_model.h"

#include <QDir>
#include <QFileInfo>

bool loadConfiguration(const QString& path, SystemModel& model, Console& console) {
    const std::variant<config_file::Loaded, config_file::LoadError> result =
        config_file::read(path, model.systemdaten);
    if (const auto* error = std::get_if<config_file::LoadError>(&result)) {
        console.report(error->message);
        return false;
    }
    const auto& loaded = std::get<config_file::Loaded>(result);
    if (!loaded.notice.isEmpty()) {
        console.report(loaded.notice +
                       QStringLiteral("\nEs wird nichts gesendet: eine unvollständige Konfiguration würde "
                                      "die fehlenden Daten in der Zentrale überschreiben."));
        return false;
    }
    config_file::apply(model, loaded);
    return true;
}

bool canWriteOutput(const QString& path, Console& console) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    QString problem;
    if (file.isDir())
        problem = QStringLiteral("„%1“ ist ein Verzeichnis.");
    else if (!folder.isDir())
        problem = QStringLiteral("Das Verzeichnis für „%1“ gibt es nicht.");
    else if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        problem = QStringLiteral("„%1“ darf nicht geschrieben werden.");
    if (problem.isEmpty())
        return true;
    console.report(problem.arg(QDir::toNativeSeparators(path)));
    return false;
}

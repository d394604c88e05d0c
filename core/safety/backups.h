#pragma once

#include "core/model/system_image.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

// The backup folder: every image read from the unit or completely written to it, and every recovery
// copy the user chose not to restore, as a configuration file named by its time and kind,
// `2025-03-02_10-11-12_gelesen_Rathaus.cfg`. Only files named so are the folder's backups; nothing
// else in the folder is ever listed, moved or deleted.
namespace backups {
enum class Kind { Read, Written, Discarded };

// "gelesen", "geschrieben", "verworfen": in the file name and in the list.
QString kindText(Kind kind);

// A backup must be older than this to be pruned...
constexpr int kMaxAgeDays = 365;
// ...and never is while it is one of the newest.
constexpr int kKeptNewest = 50;

struct Backup {
    QDateTime time; // from its name, local time
    Kind kind;
    QString path;
    int sequence = 1; // 2, 3 … for a second, third backup of the same second
};

// The name of a backup: date and time, kind, and the installation's name (fileNamePart) when there is
// one: `JJJJ-MM-TT_hh-mm-ss_gelesen[_Anlage].cfg`.
QString fileName(const QDateTime& time, Kind kind, const QString& installation);

struct SaveError {
    QString message; // German, names the folder and the reason
};

// Saves the image into folder (created when missing) under its name, completely or not at all, then
// prunes the folder. Another backup of the same second gets " (2)", " (3)" … before ".cfg". Returns
// the path written.
std::variant<QString, SaveError> save(const QString& folder, const SystemImage& image, Kind kind,
                                      const QDateTime& time);

// The folder's backups, newest first.
std::vector<Backup> list(const QString& folder);

// Deletes the backups older than kMaxAgeDays before now, except the kKeptNewest newest.
void prune(const QString& folder, const QDateTime& now);

// The installation a backup holds (installationName), read from the start of the file; empty when it
// has none or the file cannot be read.
QString installationIn(const QString& path);
// The list as the window "Sicherungen" and `sonvero-cli backups` show it: the headings "Datum", "Art",
// "Anlage", "Datei", then one row per backup, newest first.
QList<QStringList> listing(const std::vector<Backup>& found);
} // namespace backups

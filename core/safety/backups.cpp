/*
 * Names, writes, lists and prunes the backup files of one folder. save builds the name with
 * fileName, steps past names already taken, writes the whole file and then prunes. list recognises
 * backups only through namePattern and reads time, kind and sequence back from the name, so the
 * name is the only record of them. prune and listing both work from list. installationIn reads a
 * backup's installation from the file's contents, because the name holds it only as a file-name
 * part.
 */
#include "core/safety/backups.h"

#include "core/catalogue/installation_name.h"
#include "core/files/config_file.h"
#include "core/files/whole_file.h"
#include "core/safety/file_name_part.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace backups {
namespace {
// Used both to write and to parse the time in a name: list finds only names written in this
// format.
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd_hh-mm-ss");
const QString kSuffix = QStringLiteral(".cfg");

// Date and time, kind, optionally the installation and a number for a second backup of one second.
const QRegularExpression& namePattern() {
    // Captures: 1 the time, 2 the kind word, 3 the installation part with its leading underscore,
    // 4 the number of a further backup of one second. Because part 3 is lazy, " (2)" is left to
    // group 4, so "…_gelesen_Nord (2).cfg" gives part "_Nord" and sequence 2.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})_(gelesen|geschrieben|verworfen)"
                       "(_.*?)?(?: \\((\\d+)\\))?\\.cfg$"));
    return pattern;
}

constexpr Kind kKinds[] = {Kind::Read, Kind::Written, Kind::Discarded};

// The installation's text sits in the first thousand lines of a file: reading them is enough.
constexpr qint64 kLeadingBytes = 64 * 1024;

// Within one second the higher sequence comes first, so " (3)" sorts before " (2)", and both sort
// before the unnumbered file.
bool newerFirst(const Backup& a, const Backup& b) {
    if (a.time != b.time)
        return a.time > b.time;
    return a.sequence > b.sequence;
}
} // namespace

QString kindText(Kind kind) {
    switch (kind) {
    case Kind::Read:
        return QStringLiteral("gelesen");
    case Kind::Written:
        return QStringLiteral("geschrieben");
    case Kind::Discarded:
        return QStringLiteral("verworfen");
    }
    return {};
}

QString fileName(const QDateTime& time, Kind kind, const QString& installation) {
    QString name = time.toString(kTimeFormat) + QLatin1Char('_') + kindText(kind);
    const QString part = fileNamePart(installation);
    if (!part.isEmpty())
        name += QLatin1Char('_') + part;
    return name + kSuffix;
}

std::variant<QString, SaveError> save(const QString& folder, const SystemImage& image, Kind kind,
                                      const QDateTime& time) {
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (!QDir().mkpath(folder))
        return SaveError{QStringLiteral("Die Sicherung konnte nicht gespeichert werden: der Ordner „%1“ "
                                        "lässt sich nicht anlegen.")
                             .arg(shownFolder)};
    const QDir dir(folder);
    const QString name = fileName(time, kind, installationName(image));
    QString path = dir.filePath(name);
    // Example: when X.cfg and X (2).cfg both exist, the loop tries X (2).cfg, finds it taken, and
    // the backup is written as X (3).cfg.
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(name.chopped(kSuffix.size()) + QStringLiteral(" (%1)").arg(n) + kSuffix);
    if (const std::optional<FileSaveError> failure = saveWholeFile(path, config_file::format(image)))
        return SaveError{QStringLiteral("Die Sicherung konnte nicht in „%1“ gespeichert werden. %2")
                             .arg(shownFolder, saveErrorReason(*failure))};
    // Pruning runs only after a successful write, with the backup's own time taken as now.
    prune(folder, time);
    return path;
}

std::vector<Backup> list(const QString& folder) {
    std::vector<Backup> found;
    // An empty name would stand for the current folder.
    if (folder.isEmpty())
        return found;
    const QDir dir(folder);
    // Only *.cfg files whose whole name matches the pattern and whose time parses count; anything
    // else in the folder is passed over.
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.cfg")}, QDir::Files)) {
        const QRegularExpressionMatch match = namePattern().match(file.fileName());
        if (!match.hasMatch())
            continue;
        const QDateTime time = QDateTime::fromString(match.captured(1), kTimeFormat);
        if (!time.isValid())
            continue;
        // The pattern admits only the three kind words, so this search always finds one.
        const auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                       [&match](Kind k) { return kindText(k) == match.captured(2); });
        // A name without " (n)" is the first backup of its second.
        const int sequence = match.captured(4).isEmpty() ? 1 : match.captured(4).toInt();
        found.push_back({time, *kind, file.filePath(), sequence});
    }
    std::sort(found.begin(), found.end(), newerFirst);
    return found;
}

void prune(const QString& folder, const QDateTime& now) {
    const std::vector<Backup> found = list(folder);
    const QDateTime oldest = now.addDays(-kMaxAgeDays);
    // found is newest first, so starting at index kKeptNewest spares the newest. Of the rest, only
    // those dated before oldest are deleted. Example: with 60 backups, indices 50 to 59 are the
    // candidates.
    for (std::size_t i = kKeptNewest; i < found.size(); ++i)
        if (found[i].time < oldest)
            QFile::remove(found[i].path);
}

QList<QStringList> listing(const std::vector<Backup>& found) {
    QList<QStringList> rows{
        {QStringLiteral("Datum"), QStringLiteral("Art"), QStringLiteral("Anlage"), QStringLiteral("Datei")}};
    // Each row opens its file to read the installation, so building the list costs one file read
    // per backup.
    for (const Backup& backup : found)
        rows << QStringList{backup.time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")),
                            kindText(backup.kind), installationIn(backup.path),
                            QFileInfo(backup.path).fileName()};
    return rows;
}

QString installationIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most kLeadingBytes are read; a file that fits is taken whole.
    QByteArray leading = file.read(kLeadingBytes);
    // Only whole lines: a line cut off would read as another value.
    if (!file.atEnd())
        leading.truncate(leading.lastIndexOf('\n') + 1);
    // The empty image is the template the parser fills. Only a successful load yields a name; any
    // parse error gives an empty result.
    const SystemImage empty{"systemdaten"};
    const auto parsed = config_file::parse(leading, empty, path);
    if (const auto* loaded = std::get_if<config_file::Loaded>(&parsed))
        return installationName(loaded->image);
    return {};
}
} // namespace backups

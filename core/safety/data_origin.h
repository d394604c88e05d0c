#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Where the data the program holds came from: the file it was last opened from or saved to, or the
// central unit it was last read from or completely written to. A report names it, and a recovery copy
// keeps it for the next start.
struct DataOrigin {
    enum class Kind {
        Defaults, // the program's startup values: nothing opened, read or written yet
        File,     // opened from or saved to fileName
        ReadFromUnit,
        WrittenToUnit,
    };

    Kind kind = Kind::Defaults;
    QString fileName; // full path, for File
    QDateTime time;   // when it was opened, saved, read or written

    static DataOrigin file(const QString& path, const QDateTime& time) { return {Kind::File, path, time}; }
    static DataOrigin readFromUnit(const QDateTime& time) { return {Kind::ReadFromUnit, {}, time}; }
    static DataOrigin writtenToUnit(const QDateTime& time) { return {Kind::WrittenToUnit, {}, time}; }

    // German, for the user: "Zentrale, gelesen 02.03.2025 10:11", "Zentrale, geschrieben …", the file's
    // full path, or "Startwerte".
    QString text() const;

    // A stable word for files of the program's own ("startwerte", "datei", "gelesen", "geschrieben"),
    // and back; nothing for a word that names no kind.
    static QString kindKey(Kind kind);
    static std::optional<Kind> kindFromKey(const QString& key);

    bool operator==(const DataOrigin& other) const {
        return kind == other.kind && fileName == other.fileName && time == other.time;
    }
};

/*
 * Reads and writes the logbook file: layout::kLogbookEntries lines, each holding the
 * kLogbookEntryBytes bytes of one entry followed by the entry's number. parse reads the lines
 * through NumberTextReader onto a copy of the current entries and returns the copy only when every
 * line passed. format writes the same layout back, and save hands that text to saveWholeFile.
 */
#include "core/logbook_file.h"

#include "core/image_layout.h"
#include "core/number_text_format.h"

#include <QDir>
#include <limits>

namespace logbook_file {
namespace {
// Far above any logbook file, even with print-zone spacing.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

std::vector<NumberRange> lineFields() {
    std::vector<NumberRange> fields(layout::kLogbookEntryBytes, NumberRange{0, 255});
    // The trailing entry number may be any int; it is neither compared with e nor stored.
    fields.push_back({std::numeric_limits<int>::min(), std::numeric_limits<int>::max()});
    return fields;
}
} // namespace

std::variant<Entries, LoadError> parse(QByteArrayView text, const Entries& current, const QString& fileName) {
    // Because parse works on a copy, a refused file leaves current unchanged even when earlier
    // lines had already been read.
    Entries entries = current;
    NumberTextReader reader(text);
    const std::vector<NumberRange> fields = lineFields();
    for (int e = 1; e <= layout::kLogbookEntries; ++e) {
        if (std::optional<NumberTextError> error = reader.readRecord(fields))
            return LoadError{
                QStringLiteral("Die Logbuchdatei „%1“ ist fehlerhaft und wurde nicht geladen.\n%2")
                    .arg(fileName, error->text)};
        for (int k = 1; k <= layout::kLogbookEntryBytes; ++k)
            entries(e, k) = static_cast<std::uint8_t>(reader.values()[static_cast<std::size_t>(k - 1)]);
    }
    return entries;
}

std::variant<Entries, LoadError> read(const QString& path, const Entries& current) {
    std::variant<QByteArray, FileReadError> content = readWholeFile(path, kMaxFileBytes);
    if (const auto* failure = std::get_if<FileReadError>(&content))
        return LoadError{failure->message};
    return parse(std::get<QByteArray>(content), current, QDir::toNativeSeparators(path));
}

QByteArray format(const Entries& entries) {
    QByteArray text;
    int line[layout::kLogbookEntryBytes + 1];
    for (int e = 1; e <= layout::kLogbookEntries; ++e) {
        for (int k = 1; k <= layout::kLogbookEntryBytes; ++k)
            line[k - 1] = entries(e, k);
        // The number goes after the bytes, where lineFields expects it when the file is read back.
        line[layout::kLogbookEntryBytes] = e;
        appendNumberRecord(text, line, layout::kLogbookEntryBytes + 1);
    }
    return text;
}

std::optional<FileSaveError> save(const Entries& entries, const QString& path) {
    return saveWholeFile(path, format(entries));
}
} // namespace logbook_file

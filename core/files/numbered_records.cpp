/*
 * Reads and writes files whose line k holds the running number k and the byte fields of record k.
 * parse builds the ranges of one line once with lineFields, reads shape.records lines through
 * NumberTextReader and appends each line's fields, without the number, to one flat Values vector.
 * The first refused line ends the parse with a message naming the file kind, the file and the
 * line. read loads the file whole under kMaxFileBytes before parsing, and format writes the lines
 * back in the same order.
 */
#include "core/files/numbered_records.h"

#include "core/files/number_text_format.h"

#include <QDir>
#include <limits>

namespace numbered_records {
namespace {
// Far above any file of this shape, even with print-zone spacing.
constexpr qint64 kMaxFileBytes = 1024 * 1024;

// The running number may be any int; only its place in the line is checked, not that it equals k.
constexpr NumberRange kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

std::vector<NumberRange> lineFields(const Shape& shape) {
    std::vector<NumberRange> fields(static_cast<std::size_t>(shape.fields), NumberRange{0, 255});
    // For a shape of 4 fields with the number first this gives {any, 0..255, 0..255, 0..255,
    // 0..255}, five ranges; with the number last the unbounded range goes after the four.
    fields.insert(shape.number == NumberAt::First ? fields.begin() : fields.end(), kAnyNumber);
    return fields;
}

// Where the fields of a line start.
std::size_t firstField(const Shape& shape) {
    // With the number last the fields start at 0 and the number follows them.
    return shape.number == NumberAt::First ? 1 : 0;
}
} // namespace

std::variant<Values, LoadError> parse(QByteArrayView text, const Shape& shape, const QString& fileName) {
    Values values;
    // One slot per field of every record, for example 256 * 4 = 1024 ints for a switching-time
    // file.
    values.reserve(static_cast<std::size_t>(shape.records * shape.fields));
    NumberTextReader reader(text);
    const std::vector<NumberRange> fields = lineFields(shape);
    for (int k = 1; k <= shape.records; ++k) {
        if (std::optional<NumberTextError> error = reader.readRecord(fields))
            return LoadError{QStringLiteral("Die %1 „%2“ ist fehlerhaft und wurde nicht geladen.\n%3")
                                 .arg(QString::fromUtf8(shape.fileKind), fileName, error->text)};
        // Skips the running number when it stands first; when it stands last, the slice of
        // shape.fields values simply ends before it.
        const auto fieldsBegin = reader.values().begin() + static_cast<std::ptrdiff_t>(firstField(shape));
        values.insert(values.end(), fieldsBegin, fieldsBegin + shape.fields);
    }
    return values;
}

std::variant<Values, LoadError> read(const QString& path, const Shape& shape) {
    std::variant<QByteArray, FileReadError> content = readWholeFile(path, kMaxFileBytes);
    if (const auto* failure = std::get_if<FileReadError>(&content))
        return LoadError{failure->message};
    return parse(std::get<QByteArray>(content), shape, QDir::toNativeSeparators(path));
}

QByteArray format(const Shape& shape, const std::function<int(int record, int field)>& fieldOf) {
    QByteArray text;
    // One slot more than the fields, for the running number; the same buffer is reused for every
    // line.
    std::vector<int> line(static_cast<std::size_t>(shape.fields + 1));
    const std::size_t first = firstField(shape);
    const std::size_t numberIndex =
        shape.number == NumberAt::First ? 0 : static_cast<std::size_t>(shape.fields);
    for (int k = 1; k <= shape.records; ++k) {
        // k goes into slot 0 or, with the number last, slot shape.fields; the loop below fills the
        // other slots.
        line[numberIndex] = k;
        for (int f = 1; f <= shape.fields; ++f)
            line[first + static_cast<std::size_t>(f - 1)] = fieldOf(k, f);
        appendNumberRecord(text, line.data(), shape.fields + 1);
    }
    return text;
}
} // namespace numbered_records

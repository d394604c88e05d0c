#pragma once

#include "core/files/whole_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

// The macro file (.makro), the switching-time file (.gong) and the logbook file (.log) share one shape:
// line k holds the number k and the byte fields of record k, the number first or, in a logbook file,
// last. The number only has to be a whole number; the line decides which record a field belongs to.
namespace numbered_records {
enum class NumberAt { First, Last };

struct Shape {
    int records;
    int fields;
    const char* fileKind; // "Makrodatei", for messages
    NumberAt number;
};

struct LoadError {
    QString message; // German, names the file and, for a malformed file, the line
};

// Field f (1-based) of record k (1-based) is at index (k - 1) * fields + (f - 1).
using Values = std::vector<int>;

// Checks every line before anything is returned: a short file, a token that is no whole number or a
// field outside 0..255 is refused with its line. fileName only appears in messages.
std::variant<Values, LoadError> parse(QByteArrayView text, const Shape& shape, const QString& fileName);
std::variant<Values, LoadError> read(const QString& path, const Shape& shape);

// The values read onto a copy of current, fields 1..fields of rows 1..records; the other cells keep
// theirs. A read that failed passes its error on.
template <typename Table>
std::variant<Table, LoadError> onto(const std::variant<Values, LoadError>& read, const Table& current,
                                    const Shape& shape) {
    if (const auto* error = std::get_if<LoadError>(&read))
        return *error;
    auto value = std::get<Values>(read).begin();
    Table table = current;
    for (int k = 1; k <= shape.records; ++k)
        for (int f = 1; f <= shape.fields; ++f)
            table(k, f) = static_cast<std::uint8_t>(*value++);
    return table;
}

// Takes what a reader gave over into table when it accepted the whole file; a refused file leaves the
// table as it was and gives its error.
template <typename Table>
std::optional<LoadError> takeOver(std::variant<Table, LoadError> read, Table& table) {
    if (auto* error = std::get_if<LoadError>(&read))
        return std::move(*error);
    table = std::get<Table>(std::move(read));
    return std::nullopt;
}

// fieldOf(k, f): field f of record k.
QByteArray format(const Shape& shape, const std::function<int(int record, int field)>& fieldOf);
} // namespace numbered_records

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

// The text format of every file the program writes (.cfg, .makro, .gong, .log): records of whole
// numbers, one record per line. Each number is written with one blank before its digits (where a
// minus sign would stand) and one after them; lines end with CR LF.
//
// Files also come from older versions and from hand edits, so the reader accepts numbers separated
// by any run of blanks (numbers placed in 14-column print zones included) or by a comma, and lines
// ending in LF alone. Everything else is refused with the line number: a token that is not a whole
// number, a value outside its field's range, or a line with too few or too many numbers.

// Appends one record to out.
void appendNumberRecord(QByteArray& out, const int* values, int count);
inline void appendNumberRecord(QByteArray& out, std::initializer_list<int> values) {
    appendNumberRecord(out, values.begin(), static_cast<int>(values.size()));
}

// The values a field of a record may take, both ends included.
struct NumberRange {
    int min;
    int max;
};

struct NumberTextError {
    int line;     // 1-based
    QString text; // German, starts with "Zeile <line>"
};

// Reads records line by line from a text that must outlive the reader.
class NumberTextReader {
public:
    explicit NumberTextReader(QByteArrayView text);

    // True when nothing but blanks and line ends is left.
    bool atEnd() const;

    // Reads the next line as a record of fields.size() numbers, field i within fields[i]. On success
    // values() holds the numbers; on an error the reader stands after the offending line.
    std::optional<NumberTextError> readRecord(const std::vector<NumberRange>& fields);

    const std::vector<int>& values() const { return values_; }
    // The line of the record read last.
    int line() const { return line_; }

private:
    std::optional<NumberTextError> splitLine(const char* begin, const char* end,
                                             const std::vector<NumberRange>& fields);
    NumberTextError error(const QString& text) const;

    const char* position_;
    const char* end_;
    int line_ = 0;
    std::vector<int> values_;
};

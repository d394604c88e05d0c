/*
 * Reads and writes text of whole numbers, one record per line. appendNumberRecord writes each
 * value right-aligned behind a sign position and follows it with a blank, then ends the line with
 * CR LF. NumberTextReader walks a byte view: readRecord takes the text up to the next '\n' and
 * raises line_, and splitLine splits that text on blanks and commas. It checks each number against
 * the range for its position, keeps the values in values_, and puts the line number into every
 * error. Callers test atEnd first, because readRecord on exhausted input reports a missing line.
 */
#include "core/files/number_text_format.h"

#include <cstring>

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool isSeparator(char c) {
    return isBlank(c) || c == ',';
}

// Far outside every field's range, so that a long run of digits cannot overflow.
constexpr long long kBeyondAnyRange = 1'000'000'000'000LL;

// Accepts an optional sign followed by digits only. Once the value reaches kBeyondAnyRange,
// further digits are skipped, so a very long run of digits gives a huge value that any range check
// rejects instead of overflowing.
std::optional<long long> parseWholeNumber(const char* begin, const char* end) {
    const char* p = begin;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (p == end)
        return std::nullopt;
    long long value = 0;
    for (; p != end; ++p) {
        if (*p < '0' || *p > '9')
            return std::nullopt;
        if (value < kBeyondAnyRange)
            value = value * 10 + (*p - '0');
    }
    return negative ? -value : value;
}

// A token as the user would recognise it in the file; garbage is cut short.
QString shown(const char* begin, const char* end) {
    constexpr long kMaxShown = 20;
    const long length = static_cast<long>(end - begin);
    QString text = QString::fromLatin1(begin, std::min(length, kMaxShown));
    if (length > kMaxShown)
        text += QStringLiteral("…");
    return text;
}
} // namespace

// Each value takes its digits plus two characters, so the record {8704, 3} becomes " 8704  3 \r\n"
// and -42 becomes "-42 ". The 12-byte buffer fits a sign, ten digits and the blank.
void appendNumberRecord(QByteArray& out, const int* values, int count) {
    for (int i = 0; i < count; ++i) {
        const int value = values[i];
        // sign position, at most ten digits, trailing blank; filled from the end
        char text[12];
        char* first = text + sizeof text;
        *--first = ' ';
        // unsigned, so that the smallest int has a magnitude as well
        unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            *--first = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        *--first = value < 0 ? '-' : ' ';
        out.append(first, static_cast<qsizetype>(text + sizeof text - first));
    }
    out.append("\r\n", 2);
}

NumberTextReader::NumberTextReader(QByteArrayView text)
    : position_(text.data())
    , end_(text.data() + text.size()) {}

// Returns true when only blanks, tabs, CR and line feeds remain, so trailing empty lines count as
// no further record. The read position does not move.
bool NumberTextReader::atEnd() const {
    for (const char* p = position_; p != end_; ++p)
        if (!isBlank(*p) && *p != '\n')
            return false;
    return true;
}

// line_ rises before the end check, so the message names the line that is missing. A last line
// without '\n' runs to the end of the text.
std::optional<NumberTextError> NumberTextReader::readRecord(const std::vector<NumberRange>& fields) {
    ++line_;
    if (position_ == end_)
        return error(QStringLiteral("Zeile %1 fehlt, die Datei endet zu früh.").arg(line_));
    const auto* newline =
        static_cast<const char*>(std::memchr(position_, '\n', static_cast<std::size_t>(end_ - position_)));
    const char* lineEnd = newline ? newline : end_;
    const char* lineBegin = position_;
    position_ = newline ? newline + 1 : end_;
    return splitLine(lineBegin, lineEnd, fields);
}

// found counts every number, while values_ keeps only as many as there are ranges, so a surplus
// number produces the count error. With an empty fields list, a blank line passes and any number
// fails.
std::optional<NumberTextError> NumberTextReader::splitLine(const char* begin, const char* end,
                                                           const std::vector<NumberRange>& fields) {
    values_.clear();
    int found = 0;
    bool commaPending = false;
    for (const char* p = begin; p != end;) {
        if (isBlank(*p)) {
            ++p;
            continue;
        }
        // Blanks alone also separate numbers. ", 5" and "5,,6" are refused here, while "5 , 6" is
        // accepted.
        if (*p == ',') {
            // A comma stands between two numbers; an empty field would shift every later value.
            if (found == 0 || commaPending)
                return error(QStringLiteral("Zeile %1: Komma ohne Zahl davor.").arg(line_));
            commaPending = true;
            ++p;
            continue;
        }
        const char* tokenEnd = p;
        while (tokenEnd != end && !isSeparator(*tokenEnd))
            ++tokenEnd;
        const std::optional<long long> number = parseWholeNumber(p, tokenEnd);
        if (!number)
            return error(
                QStringLiteral("Zeile %1: „%2“ ist keine ganze Zahl.").arg(line_).arg(shown(p, tokenEnd)));
        if (found < static_cast<int>(fields.size())) {
            const NumberRange range = fields[static_cast<std::size_t>(found)];
            // The range is checked on the long long value before it is narrowed to int.
            if (*number < range.min || *number > range.max)
                return error(QStringLiteral("Zeile %1, Zahl %2: %3 liegt nicht zwischen %4 und %5.")
                                 .arg(line_)
                                 .arg(found + 1)
                                 .arg(shown(p, tokenEnd))
                                 .arg(range.min)
                                 .arg(range.max));
            values_.push_back(static_cast<int>(*number));
        }
        ++found;
        commaPending = false;
        p = tokenEnd;
    }
    // A trailing comma, as in "5,", leaves commaPending set.
    if (commaPending)
        return error(QStringLiteral("Zeile %1: Komma ohne Zahl danach.").arg(line_));
    if (found != static_cast<int>(fields.size()))
        return error(QStringLiteral("Zeile %1: %2 Zahlen erwartet, %3 gefunden.")
                         .arg(line_)
                         .arg(fields.size())
                         .arg(found));
    return std::nullopt;
}

NumberTextError NumberTextReader::error(const QString& text) const {
    return NumberTextError{line_, text};
}

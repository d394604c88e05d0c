/*
 * Decodes argument bytes to text, keeping each byte that is no part of valid UTF-8 as a lone
 * surrogate from U+DC80 to U+DCFF, and encodes such text back to the same bytes. decoded walks the
 * bytes with sequenceAt, encoded splits the text at those surrogates, and arguments applies
 * decoded to every argument after the program name.
 */
#include "cli/native_names.h"

#include <algorithm>

namespace native_names {
namespace {
// A byte added to this base gives a low surrogate, which valid UTF-8 never decodes to.
constexpr char16_t kForeignBase = 0xDC00;

bool isContinuation(std::uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The code point of the UTF-8 sequence at bytes[i] and its length, if it is a valid one (shortest
// form, no surrogate, at most U+10FFFF).
std::optional<std::pair<char32_t, int>> sequenceAt(const QByteArray& bytes, qsizetype i) {
    const auto byte = [&bytes](qsizetype at) { return static_cast<std::uint8_t>(bytes.at(at)); };
    const std::uint8_t lead = byte(i);
    int length = 0;
    char32_t point = 0;
    if (lead < 0x80)
        return std::make_pair(char32_t(lead), 1);
    // 0xC0 and 0xC1 are left out, since they could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the bytes is invalid, so each of its bytes is kept on its
    // own.
    if (i + length > bytes.size())
        return std::nullopt;
    for (int k = 1; k < length; ++k) {
        if (!isContinuation(byte(i + k)))
            return std::nullopt;
        point = (point << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length. For example, E0 80 80 builds 0, but three bytes need at least 0x800, so
    // that overlong form is rejected.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    return std::make_pair(point, length);
}
} // namespace

QString decoded(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        if (const auto sequence = sequenceAt(bytes, i)) {
            const char32_t point = sequence->first;
            text += QString::fromUcs4(&point, 1);
            i += sequence->second;
        } else {
            // Only the lead byte is kept, and decoding starts over at the next byte. So a Latin-1
            // E9 followed by ASCII becomes U+DCE9 and then that ASCII character.
            text += QChar(static_cast<char16_t>(kForeignBase + static_cast<std::uint8_t>(bytes.at(i))));
            ++i;
        }
    }
    return text;
}

std::optional<std::uint8_t> foreignByte(QChar c) {
    // Only bytes from 0x80 on can fail to be UTF-8.
    if (c.unicode() < kForeignBase + 0x80 || c.unicode() > kForeignBase + 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(c.unicode() - kForeignBase);
}

QByteArray encoded(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype start = 0; // of the run of ordinary characters not yet encoded
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const std::optional<std::uint8_t> byte = foreignByte(text.at(i))) {
            // The ordinary run before the marker goes out as UTF-8, then the marker goes out as
            // its raw byte.
            bytes += QStringView(text).mid(start, i - start).toUtf8();
            bytes += static_cast<char>(*byte);
            start = i + 1;
        }
    }
    return bytes + QStringView(text).mid(start).toUtf8();
}

bool hasForeignBytes(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return foreignByte(c).has_value(); });
}

QStringList arguments(int argc, char** argv) {
    QStringList decodedArguments;
    for (int i = 1; i < argc; ++i)
        decodedArguments << decoded(QByteArray(argv[i]));
    return decodedArguments;
}
} // namespace native_names

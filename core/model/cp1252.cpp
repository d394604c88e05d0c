/*
 * Converts between label characters and single Windows-1252 bytes. Bytes 0x80..0x9F go through
 * kHighControlRange, and every other byte is its own Latin-1 code point. byteOf runs the same
 * mapping backwards, and both fromChar and holds build on it.
 */
#include "core/model/cp1252.h"

#include <array>
#include <optional>

namespace cp1252 {
namespace {
// 0x80..0x9F; everything else is Latin-1.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr std::uint8_t kReplacement = '?';

std::optional<std::uint8_t> byteOf(QChar ch) {
    const char16_t code = ch.unicode();
    // Code points 0x80..0x9F are not taken as their own byte here; only the ones the table lists
    // get a byte.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<std::uint8_t>(code);
    // This is a linear search over 32 entries. The character found at index i gets byte 0x80 + i,
    // the byte that toChar maps back to it.
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] == code)
            return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}
} // namespace

QChar toChar(std::uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHighControlRange[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

std::uint8_t fromChar(QChar ch) {
    return byteOf(ch).value_or(kReplacement);
}

bool holds(QChar ch) {
    return byteOf(ch).has_value();
}
} // namespace cp1252

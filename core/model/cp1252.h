#pragma once

#include <QChar>
#include <cstdint>

// Labels are stored one byte per character in the Windows-1252 code page. The five bytes that code
// page leaves undefined map to the C1 control characters of the same value, so that every byte an
// installation holds survives image -> label -> image unchanged.
namespace cp1252 {
QChar toChar(std::uint8_t byte);
// Characters the code page cannot hold become '?', the code page's replacement character.
std::uint8_t fromChar(QChar ch);
// Whether ch has a byte of its own, so that it survives label -> image -> label.
bool holds(QChar ch);
} // namespace cp1252

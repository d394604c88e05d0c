#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Arguments, file names among them, come as bytes, and those need not be UTF-8: a stick written by an
// older system may carry Latin-1 names. Qt takes every name as UTF-8 whatever the locale, and would
// turn such a byte into U+FFFD and so name another file. Here a byte that is no part of valid UTF-8
// stays in the text as U+DC00 plus the byte, a lone surrogate that no decoded text contains, and goes
// back into the same byte.
namespace native_names {
QString decoded(const QByteArray& bytes);
// The bytes the text was decoded from.
QByteArray encoded(const QString& text);
// The byte a character of a decoded text stands for, when it stands for one that was no UTF-8.
std::optional<std::uint8_t> foreignByte(QChar c);
bool hasForeignBytes(const QString& text);
// The program's arguments after its name, decoded so.
QStringList arguments(int argc, char** argv);
} // namespace native_names

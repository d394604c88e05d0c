#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Tables as CSV the way spreadsheet programs in German locales read them: fields separated by
// semicolons (the comma is their decimal sign), UTF-8, lines ending with CR LF. A field holding a
// semicolon, a quote or a line break is quoted, its quotes doubled. A field that a spreadsheet
// would run as a formula (it begins with "=", "+", "-" or "@") gets a leading apostrophe and stays
// text; numbers such as "-5" and the dash of a missing value stay as they are.
namespace csv_text {
enum class Bom { Without, With };

// A file opened directly by a spreadsheet program needs the byte order mark to be read as UTF-8.
QByteArray format(const QList<QStringList>& rows, Bom bom);
} // namespace csv_text

#pragma once

#include "cli/exit_status.h"

#include <QList>
#include <QString>
#include <QStringList>

// A table for stdout, first row the headings: columns aligned for reading, or CSV for other programs.
// The CSV has no byte order mark, which would end up in the middle of a pipe.
QString tableText(const QList<QStringList>& rows, bool csv);

class Console;

// The table on stdout. Whatever a command saves is saved before, so that a reader of the table that
// has gone (a closed pipe) costs only the table.
ExitStatus printed(Console& console, const QList<QStringList>& rows, bool csv);

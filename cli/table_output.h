#pragma once

#include "cli/exit_status.h"

#include <QList>
#include <QString>
#include <QStringList>

// A table for stdout, first row the headings: columns aligned for reading, or CSV for other programs.
// The CSV has no byte order mark, which would end up in the middle of a pipe.
QString tableText(const QList<QStringList>& rows, bool csv);

class Console;

// Prints the table on stdout; a reader that has gone (a closed pipe) is reported, status BadInput.
// Whatever a command saves is saved before, so that such a reader costs only the table.
ExitStatus printTable(Console& console, const QList<QStringList>& rows, bool csv);

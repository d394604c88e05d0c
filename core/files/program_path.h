#pragma once

#include <QString>

// The start folder of every file dialog: the program's own folder when it may be written to,
// otherwise the user's documents folder.
QString findProgramPath();

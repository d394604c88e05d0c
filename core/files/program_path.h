#pragma once

#include <QString>

// The start folder of every file dialog and the folder of the switching-time workbook: the program's
// own folder when it may be written and is not one the system installs programs into (as when the
// program runs from its build folder); otherwise the user's documents folder, or the home folder when
// there is no documents folder.
QString findProgramPath();

// The same rule on the folders given.
QString chooseProgramPath(const QString& programFolder, const QString& documentsFolder,
                          const QString& homeFolder);

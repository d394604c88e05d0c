#pragma once

// Names the program to Qt, for the Manager and the command-line tool alike, before anything asks
// for a folder: the program's own files (QStandardPaths::AppDataLocation) then live in one folder,
// `~/.local/share/Sonvero`, whichever of them writes or reads them.
void setProgramIdentity();

#pragma once

#include "cli/exit_status.h"
#include "core/safety/backups.h"

#include <QString>

class Console;
class SystemModel;

// A backup of the data read from or completely written to the unit, into folder (nothing when the
// folder is empty). A backup that cannot be saved is reported and changes nothing else: the transfer
// has succeeded all the same.
void keepBackup(const SystemModel& model, backups::Kind kind, const QString& folder, Console& console);

// `backups`: the backups in folder, newest first, as the window "Sicherungen" lists them.
ExitStatus listBackups(const QString& folder, bool csv, Console& console);

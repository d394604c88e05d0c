#pragma once

#include "cli/exit_status.h"

class Console;
struct CliContext;
struct Invocation;
class SystemModel;
class UnitLink;

// "diff": two configuration files compared field by field, without the unit. Both files are checked
// as "write" checks its file.
ExitStatus runDiff(const Invocation& invocation, Console& console);

// "verify", and "write --verify" after its write: reads the unit's switching times and system data
// into a model of its own and compares them with what "Systemdaten schreiben" sends of model, at the
// level the unit granted.
ExitStatus verifyUnit(const Invocation& invocation, UnitLink& link, const SystemModel& model,
                      CliContext& context);

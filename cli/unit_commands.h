#pragma once

#include "cli/exit_status.h"

struct CliContext;
struct Invocation;
class SystemModel;
class UnitLink;

// The work of a command once the link is open and the unit has granted a login: the transfers, with
// progress on a terminal, and the file a reading command writes.
ExitStatus runUnitCommand(const Invocation& invocation, UnitLink& link, SystemModel& model,
                          CliContext& context);

#pragma once

#include "cli/exit_status.h"

#include <QList>
#include <QString>
#include <functional>

struct CliContext;
class Transfers;
struct Invocation;
class SystemModel;
class UnitLink;

// A request answered by the unit's frames of `codes`, with the progress of the bytes coming in; the
// progress ends before the outcome is reported.
ExitStatus requested(UnitLink& link, CliContext& context, const QString& what, qint64 total,
                     const std::function<bool(Transfers&)>& request, const QList<int>& codes);

// The work of a command once the link is open and the unit has granted a login: the transfers, with
// progress on a terminal, and the file a reading command writes.
ExitStatus runUnitCommand(const Invocation& invocation, UnitLink& link, SystemModel& model,
                          CliContext& context);

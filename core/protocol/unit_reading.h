#pragma once

#include "core/model/system_image.h"
#include "core/protocol/frames.h"

#include <QDateTime>
#include <QList>
#include <QString>

class SystemModel;

// "Zentrale prüfen" reads the unit's switching times and system data into a model of its own
// (Transfers::readInto), never into the current data.
namespace unit_reading {
// The answers the read waits for, each with a good checksum.
inline const QList<int> kAnswers = {frames::befehl_gongzeiten, frames::befehl_systemdaten};

// The unit's configuration as the read brought it into target: the system data, and the switching
// times at their addresses.
SystemImage unitImage(const SystemModel& target);

// The heading of the unit's side of a comparison: "Zentrale (gelesen 03.05.2024 14:07)".
QString sourceName(const QDateTime& readAt);
} // namespace unit_reading

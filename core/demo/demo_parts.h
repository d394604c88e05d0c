#pragma once

#include <initializer_list>

class SystemModel;

// The pieces of the demo installation, each filling its own tables or image addresses.
namespace demo::parts {
void amplifierUnits(SystemModel& model);
void powerUnits(SystemModel& model);
void fireBrigadeStations(SystemModel& model);
void callStations(SystemModel& model);
void macros(SystemModel& model);
void groups(SystemModel& model);
void switchingTimes(SystemModel& model);
void logbook(SystemModel& model);
void measuredValues(SystemModel& model);
void centralSettings(SystemModel& model);
void labels(SystemModel& model);

// Zones 1..kZones are wired to the units; the others stay unused.
constexpr int kZones = 96;

// Writes consecutive fields of one unit_daten row, starting at column first.
void setRow(SystemModel& model, int row, int first, std::initializer_list<int> values);
} // namespace demo::parts

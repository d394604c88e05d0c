#pragma once

#include <QByteArray>

class SystemModel;

// The data frames whose payload comes from the image or from the working tables, complete with their
// checksum.
namespace model_frames {
QByteArray firstSettingsBlock(const SystemModel& model);  // code 229: systemdaten 8965..30719
QByteArray secondSettingsBlock(const SystemModel& model); // code 230: systemdaten 30880..30941
// Code 231: the row number, then cells 1..cells of unit_daten(row). A cell still "not set" (-1) goes
// out as 0, as packing would store it.
QByteArray unitRow(const SystemModel& model, int row, int cells);
QByteArray groupArea(const SystemModel& model);      // code 232: systemdaten 47872..60671
QByteArray macroArea(const SystemModel& model);      // code 233: systemdaten 43792..47871
QByteArray switchingTimes(const SystemModel& model); // code 228: gongzeiten(1..256, 1..4)
QByteArray tolerances(const SystemModel& model);     // code 227: messwerte(1..512, 4, 1)
} // namespace model_frames

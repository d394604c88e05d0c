#pragma once

#include <QString>
#include <optional>

class SystemModel;

// "Excel export": the schedule as a workbook for a spreadsheet program. Worksheet 1, named
// "Tabelle1" as German spreadsheet programs name it, has the headings "Eintrag", "Stunde", "Minute",
// "Mo" .. "So", "Makro" in row 1 and then one row per used entry in table order: its number, hour,
// minute, the weekday marks (1 for a chosen day, else 0) and the label of its macro. The file at path
// is replaced only by a complete workbook. Returns a German message with the reason when the export
// failed.
std::optional<QString> exportSwitchingTimes(const SystemModel& model, const QString& path);

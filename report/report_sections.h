#pragma once

#include "core/decoding/logbook_decoder.h"
#include "core/model/system_model.h"
#include "report/report_document.h"

#include <QDateTime>

// The parts of the report. Values come from the image through the field catalogue, as the windows
// show them; the measured values from the model's table, as their window lists them.
namespace report_sections {
ReportCover cover(const SystemImage& image, const QString& source, const QDateTime& created);

ReportSection ampUnits(const SystemImage& image);
ReportSection powerUnits(const SystemImage& image);
ReportSection fireBrigadeStations(const SystemImage& image);
ReportSection callStations(const SystemImage& image);
ReportSection groups(const SystemImage& image);
ReportSection zonePriorities(const SystemImage& image);
ReportSection inputAssignment(const SystemImage& image);
ReportSection macros(const SystemImage& image);
ReportSection switchingTimes(const SystemImage& image);
ReportSection centerInput(const SystemImage& image);
ReportSection abPort(const SystemImage& image);
ReportSection systemData(const SystemImage& image);
ReportSection measuredValues(const SystemModel& model);
ReportSection logbook(const logbook_decoder::Entries& entries);
} // namespace report_sections

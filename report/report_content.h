#pragma once

#include "report/report_document.h"
#include "report/report_input.h"

#include <variant>

// The report's content: the cover and every section, each value as its window shows it. The tables
// go into the image of a copy first, as a save would put them, so that the field catalogue reads what
// the windows show; a cell that does not fit into a byte stops the report with the save's German
// message.
std::variant<ReportDocument, QString> reportContent(const ReportInput& input);

#pragma once

#include "report/page_flow.h"
#include "report/report_document.h"
#include "report/report_style.h"

// Lays a table out across the body's width, or in two halves side by side: a heading row that every
// further page repeats, rows of wrapped cells between light grid lines. A row never splits; rows that
// keep with the next one move to the next page together.
void layoutTable(PageFlow& flow, const ReportStyle& style, const ReportTable& table);

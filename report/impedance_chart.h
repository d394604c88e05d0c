#pragma once

#include "report/page_flow.h"
#include "report/report_document.h"
#include "report/report_style.h"

// The chart of the measured circuits, in panels of a fixed number of circuits one below the other:
// each circuit's tolerance band and a bar of its deviation from the reference, red outside the band.
// A deviation beyond the scale ends in an arrow; an open circuit is a hatched red bar to the top.
void layoutChart(PageFlow& flow, const ReportStyle& style, const ReportChart& chart);

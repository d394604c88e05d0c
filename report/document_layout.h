#pragma once

#include "report/report_document.h"

class QPdfWriter;

// Lays the report out on A4 pages and paints it on the writer: the cover with the contents, the
// sections one after another, and on every page a footer with the installation's name and
// "Seite n von m".
void paintReport(QPdfWriter& writer, const ReportDocument& document);

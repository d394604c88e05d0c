#pragma once

#include "report/report_input.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

// The hand-over report as a PDF document (A4, German). It needs a QGuiApplication for its fonts,
// but no display: the offscreen platform will do.
namespace report_pdf {
// The report's bytes, or a German message when the installation cannot be reported (a table cell
// that does not fit into the image).
std::variant<QByteArray, QString> render(const ReportInput& input);

// Writes the report to path. An existing file is replaced only by a complete report; nothing else
// changes. Returns a German message on failure.
std::optional<QString> save(const ReportInput& input, const QString& path);
} // namespace report_pdf

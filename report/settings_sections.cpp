#include "report/report_sections.h"
#include "report/shown_fields.h"

// The settings of the central unit, its center input and its a/b port, field by field.
namespace report_sections {
namespace {
ReportSection settings(const QString& title, const SystemImage& image, CatalogueWindowId window) {
    return {title, {shown_fields::captionedValues(recordFields(image, window, 0))}};
}
} // namespace

ReportSection centerInput(const SystemImage& image) {
    return settings(QStringLiteral("Center Eingang"), image, CatalogueWindowId::CenterEingang);
}

ReportSection abPort(const SystemImage& image) {
    return settings(QStringLiteral("a/b-Port"), image, CatalogueWindowId::AbPort);
}

ReportSection systemData(const SystemImage& image) {
    return settings(QStringLiteral("Systemdaten der Zentrale"), image, CatalogueWindowId::Systemdaten);
}
} // namespace report_sections

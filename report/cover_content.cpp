/*
 * Builds the report's cover from the system image. It takes the installation name, the captioned
 * texts of the installation-data window, and facts from the system-data window. To these it adds
 * the program version, the creation time and the source of the data.
 */
#include "core/catalogue/installation_name.h"
#include "core/program/program_version.h"
#include "report/report_input.h"
#include "report/report_sections.h"
#include "report/shown_fields.h"

namespace report_sections {
namespace {
// The line of the installation data that the window shows without a caption.
const QString kUncaptionedLine = QStringLiteral("Zeile 6");
} // namespace

ReportCover cover(const SystemImage& image, const QString& source, const QDateTime& created) {
    const std::vector<ShownField> texts = recordFields(image, CatalogueWindowId::Anlagendaten, 0);
    ReportCover cover;
    cover.installationName = installationName(image);
    // An empty name falls back to a fixed default, so the cover title is never blank.
    if (cover.installationName.isEmpty())
        cover.installationName = QStringLiteral("Sonvero-Anlage");
    for (const ShownField& field : texts)
        if (field.caption != kUncaptionedLine || !field.text.isEmpty())
            cover.installationTexts.emplace_back(field.caption, field.text);

    const std::vector<ShownField> system = recordFields(image, CatalogueWindowId::Systemdaten, 0);
    cover.facts = {
        {QStringLiteral("Anlagen ID"), shown_fields::text(system, QStringLiteral("Anlagen ID"))},
        {QStringLiteral("Zentrale"), shown_fields::text(system, QStringLiteral("Software"))},
        {QStringLiteral("Programm"),
         QStringLiteral("Sonvero Manager %1").arg(QString::fromLatin1(programVersion()))},
        {QStringLiteral("Bericht erstellt"), reportDateTime(created)},
        {QStringLiteral("Quelle"), source},
    };
    return cover;
}
} // namespace report_sections

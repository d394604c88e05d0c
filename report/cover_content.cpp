#include "core/program/program_version.h"
#include "report/report_input.h"
#include "report/report_sections.h"
#include "report/shown_fields.h"

namespace report_sections {
namespace {
// The line of the installation data that the window shows without a caption.
const QString kUncaptionedLine = QStringLiteral("Zeile 6");

QString installationName(const std::vector<ShownField>& texts) {
    const QString object = shown_fields::text(texts, QStringLiteral("Objekt"));
    const QString project = shown_fields::text(texts, QStringLiteral("Anlage/Projekt"));
    if (object.isEmpty() && project.isEmpty())
        return QStringLiteral("Sonvero-Anlage");
    if (object.isEmpty() || project.isEmpty())
        return object + project;
    return QStringLiteral("%1 · %2").arg(object, project);
}
} // namespace

ReportCover cover(const SystemImage& image, const QString& source, const QDateTime& created) {
    const std::vector<ShownField> texts = recordFields(image, CatalogueWindowId::Anlagendaten, 0);
    ReportCover cover;
    cover.installationName = installationName(texts);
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

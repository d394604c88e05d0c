/*
 * Builds the installation's name from the texts the catalogue shows for the record of
 * "Anlagendaten": it looks up two captions and joins them.
 */
#include "core/catalogue/installation_name.h"

#include "core/catalogue/catalogue.h"

namespace {
// Returns the trimmed text of the first field with this caption, or an empty string when no field
// has it.
QString shownText(const std::vector<ShownField>& fields, const QString& caption) {
    for (const ShownField& field : fields)
        if (field.caption == caption)
            return field.text.trimmed();
    return {};
}
} // namespace

QString installationName(const SystemImage& image) {
    const std::vector<ShownField> texts = recordFields(image, CatalogueWindowId::Anlagendaten, 0);
    const QString object = shownText(texts, QStringLiteral("Objekt"));
    const QString project = shownText(texts, QStringLiteral("Anlage/Projekt"));
    // When either text is empty, the plain concatenation gives the other one alone, or an empty
    // string when both are empty.
    if (object.isEmpty() || project.isEmpty())
        return object + project;
    return QStringLiteral("%1 · %2").arg(object, project);
}

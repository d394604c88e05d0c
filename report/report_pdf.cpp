/*
 * Turns the report content into PDF bytes in memory, or passes on the content's message. save
 * writes those bytes to the file in one go and adds the path to any error.
 */
#include "report/report_pdf.h"

#include "core/files/whole_file.h"
#include "core/program/program_version.h"
#include "report/document_layout.h"
#include "report/report_content.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPdfWriter>

namespace report_pdf {
std::variant<QByteArray, QString> render(const ReportInput& input) {
    std::variant<ReportDocument, QString> content = reportContent(input);
    if (const auto* message = std::get_if<QString>(&content))
        return *message;
    const ReportDocument& document = std::get<ReportDocument>(content);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // With zero margins, coordinates span the whole A4 sheet; ReportStyle keeps its own
        // margins.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                         QPageLayout::Millimeter));
        writer.setTitle(QStringLiteral("Übergabebericht %1").arg(document.cover.installationName));
        writer.setCreator(QStringLiteral("Sonvero Manager %1").arg(QString::fromLatin1(programVersion())));
        paintReport(writer, document);
    }
    return bytes;
}

std::optional<QString> save(const ReportInput& input, const QString& path) {
    std::variant<QByteArray, QString> pdf = render(input);
    if (const auto* message = std::get_if<QString>(&pdf))
        return *message;
    // The message shows the path with the platform's separators and gives the reason for the
    // failure.
    if (const std::optional<FileSaveError> failure = saveWholeFile(path, std::get<QByteArray>(pdf)))
        return QStringLiteral("Der Bericht „%1“ konnte nicht gespeichert werden. %2")
            .arg(QDir::toNativeSeparators(path), saveErrorReason(*failure));
    return std::nullopt;
}
} // namespace report_pdf

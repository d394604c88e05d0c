/*
 * Writes the schedule's used entries to an xlsx workbook through libxlsxwriter.
 * exportSwitchingTimes assembles the workbook in a temporary folder, and writeSheet fills its one
 * sheet. The finished file is then read back whole and handed to saveWholeFile, so the target is
 * touched only after the workbook closed without error. Every failure becomes one German message
 * from failure that names the target path.
 */
#include "core/files/switching_time_export.h"

#include "core/decoding/switching_time_order.h"
#include "core/files/whole_file.h"
#include "core/model/image_layout.h"
#include "core/model/labels.h"
#include "core/model/system_model.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace {
constexpr int kWeekdays = 7;
// The "Makro" column index: 0 entry, 1 hour, 2 minute, 3..9 the seven weekdays, so 10.
constexpr int kMacroColumn = 3 + kWeekdays;
constexpr char kSheetName[] = "Tabelle1";
// Far above a workbook of 256 rows.
constexpr qint64 kMaxWorkbookBytes = 16 * 1024 * 1024;

const char* const kHeadings[] = {"Eintrag", "Stunde", "Minute", "Mo", "Di",   "Mi",
                                 "Do",      "Fr",     "Sa",     "So", "Makro"};

QString failure(const QString& path, const QString& reason) {
    return QStringLiteral("Excel export: Die Datei „%1“ wurde nicht geschrieben. %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Characters below the blank are not allowed in the workbook's XML; a label read from an image may
// hold some.
QByteArray cellText(const QString& label) {
    QString text = shownLabel(label);
    // Such characters are dropped rather than replaced, so a label "A\tB" becomes "AB".
    text.removeIf([](QChar c) { return c.unicode() < 0x20; });
    return text.toUtf8();
}

// Writes the sheet; false if a cell could not be written.
bool writeSheet(lxw_worksheet& sheet, const SystemModel& model) {
    bool written = true;
    auto number = [&](lxw_row_t row, lxw_col_t column, int value) {
        // The "&& written" keeps the first failure: a later cell that succeeds cannot set it back
        // to true, and every cell is still attempted.
        written = worksheet_write_number(&sheet, row, column, value, nullptr) == LXW_NO_ERROR && written;
    };
    auto text = [&](lxw_row_t row, lxw_col_t column, const QByteArray& value) {
        written = worksheet_write_string(&sheet, row, column, value.constData(), nullptr) == LXW_NO_ERROR &&
                  written;
    };
    // Row 0 holds the headings; data rows start at 1.
    for (lxw_col_t column = 0; column < std::size(kHeadings); ++column)
        text(0, column, kHeadings[column]);
    lxw_row_t row = 1;
    for (int e = 1; e <= layout::kSwitchingTimes; ++e) {
        // Free entries get no row, so row counts the used entries and the sheet has no gaps, while
        // column 0 keeps the entry number.
        if (switching_time_order::isFree(model.gongzeiten, e))
            continue;
        number(row, 0, e);
        number(row, 1, model.gongzeiten(e, 1));
        number(row, 2, model.gongzeiten(e, 2));
        for (int day = 0; day < kWeekdays; ++day)
            number(row, static_cast<lxw_col_t>(3 + day), (model.gongzeiten(e, 3) >> day) & 1);
        // Macro 0 leaves the Makro cell empty; any other number is looked up as a macro label.
        if (const int macro = model.gongzeiten(e, 4); macro != 0)
            text(row, kMacroColumn, cellText(model.bezeichnungen(LabelKind::Makro, macro)));
        ++row;
    }
    return written;
}
} // namespace

std::optional<QString> exportSwitchingTimes(const SystemModel& model, const QString& path) {
    // The workbook is assembled aside and copied over the target only when it is complete.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return failure(path, QStringLiteral("Es kann kein temporärer Ordner angelegt werden."));
    const QString scratchPath = scratch.filePath(QStringLiteral("tt.xlsx"));
    // encodeName gives the file name in the local 8-bit encoding that the C library takes.
    const QByteArray scratchName = QFile::encodeName(scratchPath);
    lxw_workbook* workbook = workbook_new(scratchName.constData());
    if (!workbook)
        return failure(path, QStringLiteral("Die Arbeitsmappe kann nicht angelegt werden."));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, kSheetName);
    // Without a sheet nothing is written, but the workbook is still closed below so that it is
    // freed.
    const bool written = sheet && writeSheet(*sheet, model);
    // Closing writes the file and frees the workbook in every case.
    const lxw_error closed = workbook_close(workbook);
    if (!written || closed != LXW_NO_ERROR)
        return failure(path, QStringLiteral("Die Arbeitsmappe kann nicht zusammengestellt werden."));

    // The scratch file is read back under a size cap so that saveWholeFile can replace the target
    // in one step.
    const std::variant<QByteArray, FileReadError> bytes = readWholeFile(scratchPath, kMaxWorkbookBytes);
    if (const auto* error = std::get_if<FileReadError>(&bytes))
        return failure(path, error->message);
    if (const std::optional<FileSaveError> error = saveWholeFile(path, std::get<QByteArray>(bytes)))
        return failure(path, saveErrorReason(*error));
    return std::nullopt;
}

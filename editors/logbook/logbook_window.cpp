/*
 * Shows the logbook entries held in the model as a grid with one heading row and one row per
 * possible entry, and loads or saves them through a .log file. The constructor builds the widgets,
 * then fillGrid decodes every present entry. load replaces the model's entries from a file and
 * calls fillGrid again, while save writes the model's entries as they are. The grid always has the
 * same number of rows; absent entries only get a height of zero.
 */
#include "editors/logbook/logbook_window.h"

#include "core/decoding/logbook_decoder.h"
#include "core/files/logbook_file.h"
#include "core/model/image_layout.h"
#include "core/model/system_model.h"
#include "ui/file_dialogs.h"
#include "ui/grid_column_fit.h"
#include "ui/grid_table.h"
#include "ui/twips.h"
#include "ui/user_prompts.h"
#include "ui/window_builder.h"
#include "ui/window_menu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kFilter = QStringLiteral("Logbuchdaten (*.log)");
constexpr int kFontPoints = 10;
constexpr int kHeadingHeight = 500;
constexpr int kRowHeight = 300;
constexpr int kColumnWidths[logbook_decoder::kGridColumns] = {
    1000, 800, 700, 2800, 700, 700, 1500, 1500, 700, 700, 1300, 700, 700, 700, 0, 0, 0};
// Room for the frame and the vertical scroll bar beside the columns.
constexpr int kGridMarginTwips = 400;
constexpr int kGridHeightTwips = 6000;
} // namespace

LogbookWindow::LogbookWindow(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    buildWindow();
    fillGrid();
}

void LogbookWindow::buildWindow() {
    setObjectName("Logbuch");
    setWindowTitle("Logbuch");
    const WindowBuilder b(*this);

    // Row 0 holds the headings, so entry e sits in row e and the grid needs kLogbookEntries + 1
    // rows.
    grid_log_ = new GridTable(layout::kLogbookEntries + 1, logbook_decoder::kGridColumns,
                              GridTable::FirstColumn::Headings, this);
    grid_log_->setObjectName("grid_log");
    buildGrid();

    QPushButton* close = b.button("beende_log", "Schließen");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    QMenu* data = addNamedMenu(*addMenuBar(*this, *layout), "Menu_Logbuch", "Daten");
    QAction* load = addNamedEntry(*data, "Action_Logbuch_Laden", "Laden");
    QAction* save = addNamedEntry(*data, "Action_Logbuch_Speichern", "Speichern");
    layout->addWidget(grid_log_);
    layout->addLayout(buttons);

    connect(load, &QAction::triggered, this, &LogbookWindow::load);
    connect(save, &QAction::triggered, this, &LogbookWindow::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void LogbookWindow::buildGrid() {
    grid_log_->setPointSize(kFontPoints);
    // Column 0 keeps the grid's default alignment; every other column is centred.
    for (int c = 0; c < logbook_decoder::kGridColumns; ++c) {
        if (c > 0)
            grid_log_->setColumnAlignment(c, Qt::AlignCenter);
        grid_log_->setText(0, c, logbook_decoder::headings().at(c));
    }
    grid_log_->setRowHeightTwips(0, kHeadingHeight);
    grid_log_->setMinimumHeight(twipsToPixels(kGridHeightTwips));
}

void LogbookWindow::fillGrid() {
    const logbook_decoder::Entries& entries = model_.logbuchdaten;
    // Entries are numbered from 1 to match their grid rows. An absent entry's row gets height 0
    // and its old text is not overwritten, so an entry dropped by a later load is hidden rather
    // than cleared.
    for (int e = 1; e <= layout::kLogbookEntries; ++e) {
        const bool present = logbook_decoder::isPresent(entries, e);
        grid_log_->setRowHeightTwips(e, present ? kRowHeight : 0);
        if (!present)
            continue;
        const QStringList cells = logbook_decoder::decode(entries, e);
        for (int c = 0; c < cells.size(); ++c)
            grid_log_->setText(e, c, cells.at(c));
    }
    // The total column width in twips, plus the margin, becomes the grid's minimum width,
    // recomputed after each fill so longer decoded text widens it.
    const int width = setColumnWidthsFittingText(*grid_log_, kColumnWidths);
    grid_log_->setMinimumWidth(twipsToPixels(width + kGridMarginTwips));
}

void LogbookWindow::load() {
    const QString path = prompts().openFileName(this, file_dialogs::kTitle, model_.programmpfad, kFilter);
    // A cancelled dialog is reported with the number file_dialogs::kCancelled, and the model is
    // left untouched.
    if (path.isEmpty()) {
        prompts().message(this, QStringLiteral("Datei laden. Fehler Nr.: ") +
                                    QString::number(file_dialogs::kCancelled));
        return;
    }
    // On a load error only the message is shown and the grid keeps its content; fillGrid runs only
    // after a successful load.
    if (const std::optional<logbook_file::LoadError> error = logbook_file::load(model_, path)) {
        prompts().message(this, error->message);
        return;
    }
    fillGrid();
}

void LogbookWindow::save() {
    const QString path = prompts().saveFileName(this, file_dialogs::kTitle, model_.programmpfad, kFilter);
    if (path.isEmpty()) {
        prompts().message(this, file_dialogs::saveErrorText(file_dialogs::kCancelled));
        return;
    }
    // Only a failing save is reported; a successful one is silent.
    if (const std::optional<FileSaveError> failure = logbook_file::save(model_.logbuchdaten, path))
        prompts().message(this, file_dialogs::saveErrorText(failure->number));
}

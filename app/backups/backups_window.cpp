/*
 * Lists the backups of one folder in a read-only table with single-row selection, and hands the
 * chosen file's path to callbacks the caller supplies. The constructor builds the widgets, fills
 * the table from backups::list and backups::listing, and then sets the button states. That order
 * matters because followSelection reads grid_ and the selection that fillGrid makes. found_ and
 * the table's rows share one index, so a selected row maps straight to a backup. "Öffnen" closes
 * the dialog only when the open callback reports success, and the folder is opened through an
 * opener that can be replaced.
 */
#include "app/backups/backups_window.h"

#include "ui/user_prompts.h"
#include "ui/window_builder.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The grid's minimum height is one row height more than this count: with 30 px rows that is 13 ×
// 30 = 390 px.
constexpr int kMinimumRowsShown = 12;
} // namespace

BackupsWindow::BackupsWindow(const QString& folder, BackupAction open, Comparison compare, QWidget* parent)
    : QDialog(parent)
    , folder_(folder)
    , open_(std::move(open))
    , compare_(std::move(compare))
    , openFolder_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    buildWindow();
    fillGrid();
    followSelection();
}

void BackupsWindow::buildWindow() {
    setObjectName(QStringLiteral("Sicherungen"));
    setWindowTitle(QStringLiteral("Sicherungen"));
    const WindowBuilder b(*this);

    auto* place = b.namedCaption(QStringLiteral("Label_Sicherungen_Ordner"),
                                 QStringLiteral("Ordner: ") + QDir::toNativeSeparators(folder_));
    place->setTextInteractionFlags(Qt::TextSelectableByMouse);

    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("Grid_Sicherungen"));
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setVisible(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumHeight(grid_->verticalHeader()->defaultSectionSize() * (kMinimumRowsShown + 1));

    openButton_ = b.button(QStringLiteral("Button_Sicherungen_Oeffnen"), QStringLiteral("Öffnen"));
    compareButton_ =
        b.button(QStringLiteral("Button_Sicherungen_Vergleichen"), QStringLiteral("Vergleichen"));
    QPushButton* folder =
        b.button(QStringLiteral("Button_Sicherungen_Ordner"), QStringLiteral("Ordner öffnen"));
    // Without a folder there is nothing to show, so the button stays disabled.
    folder->setEnabled(!folder_.isEmpty());
    QPushButton* close =
        b.button(QStringLiteral("Button_Sicherungen_Schliessen"), QStringLiteral("Schließen"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {openButton_, compareButton_, folder})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(place);
    layout->addWidget(grid_);
    layout->addLayout(buttons);

    connect(grid_, &QTableWidget::itemSelectionChanged, this, &BackupsWindow::followSelection);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &BackupsWindow::openChosen);
    connect(openButton_, &QPushButton::clicked, this, &BackupsWindow::openChosen);
    connect(compareButton_, &QPushButton::clicked, this, &BackupsWindow::compareChosen);
    connect(folder, &QPushButton::clicked, this, &BackupsWindow::showFolder);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void BackupsWindow::fillGrid() {
    found_ = backups::list(folder_);
    const QList<QStringList> rows = backups::listing(found_);
    // The listing's first row holds the column headings and sets the column count. Each later row
    // r goes to table row r - 1, matching found_[r - 1], and chosenPath relies on that match.
    grid_->setColumnCount(rows.first().size());
    grid_->setHorizontalHeaderLabels(rows.first());
    grid_->setRowCount(static_cast<int>(rows.size() - 1));
    for (int r = 1; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            grid_->setItem(r - 1, c, new QTableWidgetItem(rows.at(r).at(c)));
    grid_->resizeColumnsToContents();
    int width = 0;
    for (int c = 0; c < grid_->columnCount(); ++c)
        width += grid_->columnWidth(c);
    // The minimum width covers every column at its content width, plus a vertical scroll bar and
    // the frame on both sides, so columns are not cut off once the list scrolls.
    grid_->setMinimumWidth(width + grid_->verticalScrollBar()->sizeHint().width() + 2 * grid_->frameWidth());
    // Preselects the first row when there are backups, so "Öffnen" works at once. With none,
    // nothing is selected and followSelection leaves both buttons disabled.
    if (!found_.empty())
        grid_->selectRow(0);
}

void BackupsWindow::followSelection() {
    const bool chosen = !chosenPath().isEmpty();
    openButton_->setEnabled(chosen);
    // "Vergleichen" also needs a comparison callback; an empty std::function keeps it disabled.
    compareButton_->setEnabled(chosen && compare_);
}

QString BackupsWindow::chosenPath() const {
    const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
    if (ranges.isEmpty())
        return {};
    // Row selection in single-selection mode gives at most one range; its top row indexes found_.
    return found_.at(static_cast<std::size_t>(ranges.first().topRow())).path;
}

void BackupsWindow::openChosen() {
    const QString path = chosenPath();
    // The dialog closes only when the callback reports that it loaded the file. A refusal, such as
    // mayDiscardChanges declining in the backups command, leaves the window open.
    if (!path.isEmpty() && open_(path))
        accept();
}

void BackupsWindow::compareChosen() {
    const QString path = chosenPath();
    if (!path.isEmpty() && compare_)
        compare_(path);
}

void BackupsWindow::showFolder() {
    // The folder comes with the first backup; the file manager should find it even before.
    if (!QDir().mkpath(folder_) || !openFolder_(QUrl::fromLocalFile(folder_)))
        prompts().message(this, QStringLiteral("Der Ordner „%1“ lässt sich nicht öffnen.")
                                    .arg(QDir::toNativeSeparators(folder_)));
}

/*
 * A dialog that lists one kind of labels in a grid and lets the user edit one label at a time. The
 * kind, from labelWindowKind, decides the rows, captions and number column, and whether there is a
 * type column; labelColumn follows from that. Clicking a row number chooses that row and copies
 * its label into the edit box. "Übernehmen" stores the box's text through storeLabel, and the
 * reset button restores the model's default labels and refills the grid. The grid is refitted
 * whenever its texts change.
 */
#include "editors/labels/label_window.h"

#include "core/model/system_model.h"
#include "editors/labels/label_window_kinds.h"
#include "ui/grid_column_fit.h"
#include "ui/grid_columns.h"
#include "ui/grid_table.h"
#include "ui/twips.h"
#include "ui/user_prompts.h"
#include "ui/window_builder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace {
// Sizes are in twips and are converted to pixels where the grid is sized.
constexpr int kFontPoints = 10;
constexpr int kHeadingTwips = 500;
constexpr int kRowTwips = 300;
constexpr int kTypeTwips = 1400;
constexpr int kLabelTwips = 2200;
// Longer lists scroll.
constexpr int kLargestGridHeightTwips = 6000;
} // namespace

LabelWindow::LabelWindow(SystemModel& model, LabelKind labels, QWidget* parent)
    : QDialog(parent)
    , model_(model)
    , kind_(labelWindowKind(labels)) {
    // buildWindow creates grid_, which setUpGrid and fillGrid then use, so this order is required.
    buildWindow();
    setUpGrid();
    fillGrid();
    // Row kind_.rows is the last data row, because row 0 holds the headings.
    if (kind_.lastRowCurrent)
        grid_->setCurrentRow(kind_.rows);
}

void LabelWindow::buildWindow() {
    setObjectName(QString::fromUtf8(kind_.windowName));
    setWindowTitle(QString::fromUtf8(kind_.caption));
    const WindowBuilder b(*this);

    // One row more than kind_.rows, for the headings. The third column exists only with a type
    // column, which matches labelColumn.
    grid_ = new GridTable(kind_.rows + 1, kind_.hasTypeColumn() ? 3 : 2, GridTable::FirstColumn::Data, this);
    grid_->setObjectName(QString::fromUtf8(kind_.gridName));

    lbl_ID_ = b.namedCaption("lbl_ID", QString::fromUtf8(kind_.idCaption));
    z_ID_ = b.namedCaption("z_ID", QString());
    z_ID_->setVisible(kind_.showsChosenRow);
    lbl_Typ_ = b.namedCaption("lbl_Typ", QStringLiteral("Typ:"));
    lbl_Typ_->setVisible(kind_.hasTypeColumn());
    bezeichnung_anpassen_ = b.labelBox("bezeichnung_anpassen");
    bezeichnung_anpassen_->setEnabled(false);
    QPushButton* takeOver = b.button("bt_uebernehmen", "Übernehmen");
    QPushButton* reset = b.button("bez_reset", "Bezeichnungen zurück setzen");
    QPushButton* close = b.button("bt_close", "Abbruch / Schliessen");

    auto* chosen = new QHBoxLayout;
    chosen->addWidget(lbl_ID_);
    chosen->addWidget(z_ID_);
    chosen->addStretch();

    auto* side = new QVBoxLayout;
    side->addLayout(chosen);
    side->addWidget(lbl_Typ_);
    side->addSpacing(8);
    side->addWidget(b.namedCaption("lbl_bez", "Bezeichnung:"));
    side->addWidget(bezeichnung_anpassen_);
    side->addWidget(takeOver);
    side->addStretch();
    side->addWidget(reset);
    side->addWidget(close);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(side);

    // Only a click on a row number chooses a row; choose then fills the side panel from the grid's
    // texts.
    onRowNumberClicked(*grid_, *this, [this](int row) { choose(row); });
    connect(takeOver, &QPushButton::clicked, this, &LabelWindow::takeOver);
    connect(reset, &QPushButton::clicked, this, &LabelWindow::resetLabels);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void LabelWindow::setUpGrid() {
    grid_->setPointSize(kFontPoints);
    grid_->setColumnAlignment(0, Qt::AlignCenter);
    grid_->setText(0, 0, QString::fromUtf8(kind_.numberHeading));
    if (kind_.hasTypeColumn())
        grid_->setText(0, 1, QStringLiteral("Typ"));
    grid_->setText(0, labelColumn(), QStringLiteral("Bezeichnung"));
    grid_->setRowHeightTwips(0, kHeadingTwips);
}

void LabelWindow::fillGrid() {
    for (int r = 1; r <= kind_.rows; ++r) {
        const bool shown = kind_.isShown(model_, r);
        // A row that is not shown stays in the grid at height zero, keeping its number and label
        // but no type, so grid rows keep matching label rows.
        grid_->setRowHeightTwips(r, shown ? kRowTwips : 0);
        grid_->setText(r, 0, QString::number(kind_.number(r)));
        if (kind_.hasTypeColumn())
            grid_->setText(r, 1, shown ? kind_.typeText(model_, r) : QString());
        grid_->setText(r, labelColumn(), shownLabel(label(r)));
    }
    fitGrid();
}

// Columns wide enough for their texts; the grid as wide as its columns and, up to a height where
// longer lists scroll, as high as its shown rows.
void LabelWindow::fitGrid() {
    const std::vector<int> widths = kind_.hasTypeColumn()
                                        ? std::vector<int>{kind_.numberTwips, kTypeTwips, kLabelTwips}
                                        : std::vector<int>{kind_.numberTwips, kLabelTwips};
    setColumnWidthsFittingText(*grid_, widths.data());
    int shownRows = 0;
    for (int r = 1; r <= kind_.rows; ++r)
        shownRows += grid_->isRowShown(r) ? 1 : 0;
    // Example: 20 shown rows need 500 + 20 × 300 = 6500 twips, more than 6000. The grid then
    // scrolls, gains a scroll bar's width and asks for 6000 twips. With 10 rows, 3500 twips are
    // needed and every row shows.
    const int rowsTwips = kHeadingTwips + shownRows * kRowTwips;
    const bool scrolls = rowsTwips > kLargestGridHeightTwips;
    const QStyle& style = *grid_->style();
    // Twice the frame width, one for each side.
    const int frame = 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, grid_);
    const int scrollBar = scrolls ? style.pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_) : 0;
    int columns = 0;
    // The width is the sum of the heading cells, so it follows the column widths just set.
    for (int c = 0; c < grid_->columnCount(); ++c)
        columns += grid_->cellRect(0, c).width();
    grid_->setFixedWidth(columns + frame + scrollBar);
    grid_->setMinimumHeight(twipsToPixels(std::min(rowsTwips, kLargestGridHeightTwips)) + frame);
}

void LabelWindow::choose(int row) {
    // z_ID_ shows the grid row, while lbl_ID_ shows the text of the number column.
    chosenRow_ = row;
    bezeichnung_anpassen_->setEnabled(true);
    bezeichnung_anpassen_->setText(grid_->text(row, labelColumn()));
    z_ID_->setText(QString::number(row));
    lbl_ID_->setText(QString::fromUtf8(kind_.idCaption) + QLatin1Char(' ') + grid_->text(row, 0));
    if (kind_.hasTypeColumn())
        lbl_Typ_->setText(QStringLiteral("Typ: ") + grid_->text(row, 1));
}

// Without a chosen row there is no label to write to.
void LabelWindow::takeOver() {
    if (!chosenRow_)
        return;
    const QString typed = bezeichnung_anpassen_->text();
    // When storeLabel refuses the text, the grid keeps its old text.
    if (!storeLabel(label(*chosenRow_), typed))
        return;
    grid_->setText(*chosenRow_, labelColumn(), typed);
    // The new text may be wider than the column.
    fitGrid();
}

void LabelWindow::resetLabels() {
    if (!prompts().askOkCancel(this, QStringLiteral("Sind Sie sicher ?")))
        return;
    // Restores every label of this kind in the model; fillGrid then shows all of them again.
    model_.bezeichnungen_vorbelegen(kind_.labels);
    fillGrid();
    // The box of a chosen row shows the restored label; otherwise a take-over would undo the reset.
    if (chosenRow_)
        choose(*chosenRow_);
}

int LabelWindow::labelColumn() const {
    return kind_.hasTypeColumn() ? 2 : 1;
}

// Returns a reference into the model, so writing through it changes the stored label even though
// the method is const.
QString& LabelWindow::label(int row) const {
    return model_.bezeichnungen(kind_.labels, row);
}

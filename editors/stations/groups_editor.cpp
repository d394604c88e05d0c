/*
 * Edits which zones belong to each group, one group at a time, in a grid of zone cells holding 1
 * or 0. The cell texts are the working state. Picking a group overwrites them from the model,
 * while cell and heading clicks change only the cells. takeOver writes every cell and the label
 * back. Changes that were not taken over are lost when another group is picked.
 */
#include "editors/stations/groups_editor.h"

#include "core/model/group_zones.h"
#include "core/model/image_layout.h"
#include "core/model/labels.h"
#include "core/model/system_model.h"
#include "ui/code_list.h"
#include "ui/grid_table.h"
#include "ui/list_entries.h"
#include "ui/twips.h"
#include "ui/window_builder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
constexpr int kHeadingColumnTwips = 900;
constexpr int kHeadingRowTwips = 800;
constexpr int kZoneColumnTwips = 400;
constexpr int kZoneRowTwips = 500;
constexpr int kGridPointSize = 10;

// Zones run down the columns. With kZoneRows at 8, as the column headings assume, row 3 of column
// 2 is zone 8 + 3 = 11.
int zoneOf(int row, int column) {
    return GroupsEditor::kZoneRows * (column - 1) + row;
}

// Column k covers zones 8k - 7 .. 8k; the first two columns take a wider separator.
QString columnHeading(int k) {
    const QString separator = k <= 2 ? QStringLiteral("   -   ") : QStringLiteral("  -  ");
    // For example, column 2 reads "9   -   16" and column 3 reads "17  -  24".
    return QString::number(8 * k - 7) + separator + QString::number(8 * k);
}
} // namespace

GroupsEditor::GroupsEditor(SystemModel& model, QWidget* parent)
    : QDialog(parent)
    , model_(model) {
    buildWindow();
    setUpGrid();
    // Position 0 is group 1; the picked connection is already set up by buildWindow.
    auswahl_gruppe_->choose(0);
}

void GroupsEditor::buildWindow() {
    setObjectName("frm_gruppen");
    setWindowTitle("LS Gruppen");
    const WindowBuilder b(*this);

    auswahl_gruppe_ =
        b.list("auswahl_gruppe", ListCoding::positionPlusOne(), numberEntries(1, layout::kGroups), 3);
    txt_bez_ = b.labelBox("txt_bez");
    gr_wert_ = b.namedCaption("gr_wert", QString());
    gr_wert_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    gr_wert_->setAlignment(Qt::AlignCenter);
    // Wide enough for a four-digit zone number.
    gr_wert_->setMinimumWidth(gr_wert_->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    // One heading row and one heading column more than the zones need.
    grid_gruppen_ = new GridTable(kZoneRows + 1, kZoneColumns + 1, GridTable::FirstColumn::Headings, this);
    grid_gruppen_->setObjectName("grid_gruppen");

    auto* fields = new QHBoxLayout;
    fields->addWidget(b.caption("Gruppe:"));
    fields->addWidget(auswahl_gruppe_);
    fields->addSpacing(24);
    fields->addWidget(b.caption("Bezeichnung:"));
    fields->addWidget(txt_bez_);
    fields->addSpacing(24);
    fields->addWidget(b.caption("Bereich:"));
    fields->addWidget(gr_wert_);
    fields->addStretch();

    QPushButton* takeOver = b.button("daten_uebernehmen", "Übernehmen");
    QPushButton* close = b.button("gruppen_abbruch", "Abbruch Schließen");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(takeOver);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grid_gruppen_);
    layout->addLayout(buttons);
    // Together with the fixed-size grid, this fixes the window's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Picking a group redraws its zones and label and drops cell changes that were not taken over.
    connect(auswahl_gruppe_, &CodeList::picked, this, [this] { showGroup(shownGroup()); });
    connect(grid_gruppen_, &GridTable::clicked, this, &GroupsEditor::onGridClicked);
    connect(grid_gruppen_, &GridTable::pointerOverCell, this, &GroupsEditor::onPointerOverCell);
    connect(takeOver, &QPushButton::clicked, this, &GroupsEditor::takeOver);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void GroupsEditor::setUpGrid() {
    GridTable& grid = *grid_gruppen_;
    grid.setPointSize(kGridPointSize);
    // Flat, on the window's colour: the grid reads as part of the window, not as an input table.
    QPalette palette = grid.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    grid.setPalette(palette);

    // Pixel totals of the heading plus every zone column and row, used to size the grid exactly at
    // the end.
    int width = twipsToPixels(kHeadingColumnTwips);
    int height = twipsToPixels(kHeadingRowTwips);
    grid.setColumnWidthTwips(0, kHeadingColumnTwips);
    grid.setRowHeightTwips(0, kHeadingRowTwips);
    for (int k = 0; k <= kZoneColumns; ++k)
        grid.setColumnAlignment(k, Qt::AlignCenter);
    for (int k = 1; k <= kZoneColumns; ++k) {
        grid.setColumnWidthTwips(k, kZoneColumnTwips);
        width += twipsToPixels(kZoneColumnTwips);
        grid.setText(0, k, columnHeading(k));
    }
    for (int r = 1; r <= kZoneRows; ++r) {
        grid.setRowHeightTwips(r, kZoneRowTwips);
        height += twipsToPixels(kZoneRowTwips);
        grid.setText(r, 0, QString::number(r));
    }
    grid.setText(0, 0, QStringLiteral("Bereich"));
    // Every zone in view at once: no scrolling hides the last cells.
    const int frame = 2 * grid.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &grid);
    grid.setFixedSize(width + frame, height + frame);
}

int GroupsEditor::shownGroup() const {
    // Dereferences the list's code without a check, so a group must be chosen.
    return *auswahl_gruppe_->code();
}

bool GroupsEditor::zoneSet(int row, int column) const {
    // Any text other than 1 counts as off.
    return grid_gruppen_->text(row, column) == QLatin1String("1");
}

void GroupsEditor::setZone(int row, int column, bool on) {
    grid_gruppen_->setText(row, column, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void GroupsEditor::showGroup(int g) {
    for (int k = 1; k <= kZoneColumns; ++k)
        for (int r = 1; r <= kZoneRows; ++r)
            setZone(r, k, groupHasZone(model_, g, zoneOf(r, k)));
    txt_bez_->setText(shownLabel(model_.bez_gruppe(g)));
}

void GroupsEditor::onGridClicked(int row, int column) {
    if (row >= 1 && column >= 1) {
        // A zone cell shows its zone number and flips between 1 and 0.
        gr_wert_->setText(QString::number(zoneOf(row, column)));
        setZone(row, column, !zoneSet(row, column));
        return;
    }
    // A row heading, a column heading or the corner: the first click switches its zones on, the
    // next one off.
    const int n = row >= 1 ? row : column;
    // The corner uses flag 0 and sets every zone. A row heading r uses flag r for its row, and a
    // column heading k uses flag k for its column.
    spalten_merker_[n] = !spalten_merker_[n];
    for (int r = 1; r <= kZoneRows; ++r)
        for (int k = 1; k <= kZoneColumns; ++k)
            if ((row == 0 || r == row) && (column == 0 || k == column))
                setZone(r, k, spalten_merker_[n]);
}

void GroupsEditor::onPointerOverCell(int row, int column) {
    // Over a heading only one coordinate is known; the other stays where the pointer last was.
    if (column >= 1)
        pointerColumn_ = column;
    if (row >= 1)
        pointerRow_ = row;
    // The zone number appears only after both a row and a column have been seen.
    if (pointerRow_ >= 1 && pointerColumn_ >= 1)
        gr_wert_->setText(QString::number(zoneOf(pointerRow_, pointerColumn_)));
}

void GroupsEditor::takeOver() {
    // Writes every zone and the label of the shown group back to the model; the window stays open.
    const int g = shownGroup();
    // Every zone of the group is written, so no bit of an earlier state survives.
    for (int k = 1; k <= kZoneColumns; ++k)
        for (int r = 1; r <= kZoneRows; ++r)
            setGroupZone(model_, g, zoneOf(r, k), zoneSet(r, k));
    storeLabel(model_.bez_gruppe(g), txt_bez_->text());
}

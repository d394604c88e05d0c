/*
 * Wraps a QTableWidget so that callers address one grid in which row 0 and, with a heading column,
 * column 0 are the headers; tableRow, tableColumn and gridColumn translate between the two
 * numberings. The table's header views carry the headings and its corner button carries cell (0,
 * 0), whose text GridTable stores and paints itself. Clicks on cells, headers and the corner all
 * end in one clicked signal. Mouse moves on all these surfaces reach pointerOverCell through this
 * widget's event filter.
 */
#include "ui/grid_table.h"

#include "ui/twips.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Headings are drawn with the alignment as text flags, so they wrap long headings onto two lines.
const Qt::Alignment kWrapped = Qt::Alignment(QFlag(Qt::TextWordWrap));

QTableWidgetItem* ensureItem(QTableWidgetItem* item) {
    return item ? item : new QTableWidgetItem;
}
} // namespace

GridTable::GridTable(int rows, int columns, FirstColumn firstColumn, QWidget* parent)
    : QWidget(parent)
    , rows_(rows)
    , columns_(columns)
    , headingColumn_(firstColumn == FirstColumn::Headings)
    , table_(new QTableWidget(rows - 1, headingColumn_ ? columns - 1 : columns, this))
    , alignments_(columns, Qt::AlignLeft | Qt::AlignVCenter) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);

    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setWordWrap(true);
    for (QHeaderView* header : {table_->horizontalHeader(), table_->verticalHeader()}) {
        // Fixed sections keep the sizes set in twips, a minimum of 1 pixel lets small sizes
        // through, and the wrap flag lets long headings take two lines.
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(true);
        header->setHighlightSections(false);
        header->setMinimumSectionSize(1);
        header->setDefaultAlignment(Qt::AlignCenter | kWrapped);
    }
    // Without a heading column the row headers stay hidden, since column 0 is then data.
    table_->verticalHeader()->setVisible(headingColumn_);

    // Table indices come back as grid indices: with a heading column, table cell (2, 0) becomes
    // grid cell (3, 1).
    connect(table_, &QTableWidget::cellClicked, this,
            [this](int row, int column) { emit clicked(row + 1, gridColumn(column)); });
    connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { emit clicked(0, gridColumn(column)); });
    connect(table_->verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int row) { emit clicked(row + 1, 0); });

    // The table's corner button stands for cell (0, 0) of a grid with a heading column.
    auto* cornerButton = table_->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (cornerButton) {
        corner_ = cornerButton;
        connect(cornerButton, &QAbstractButton::clicked, this, [this] { emit clicked(0, 0); });
    }
    // Mouse tracking makes move events arrive without a pressed button; the corner is skipped when
    // the table has no corner button.
    for (QWidget* surface : {table_->viewport(), table_->horizontalHeader()->viewport(),
                             table_->verticalHeader()->viewport(), corner_}) {
        if (!surface)
            continue;
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
}

void GridTable::setPointSize(int points) {
    QFont smaller = font();
    smaller.setPointSize(points);
    setFont(smaller);
}

void GridTable::setText(int row, int column, const QString& text) {
    // The corner has no item, so its text is kept here and the button is repainted to show it.
    if (row == 0 && headingColumn_ && column == 0) {
        cornerText_ = text;
        if (corner_)
            corner_->update();
        return;
    }
    const Qt::Alignment alignment = alignments_[column];
    if (row == 0) {
        QTableWidgetItem* item = ensureItem(table_->horizontalHeaderItem(tableColumn(column)));
        item->setText(text);
        // Column headings take the column's alignment plus the wrap flag; row headings take it
        // without.
        item->setTextAlignment(alignment | kWrapped);
        table_->setHorizontalHeaderItem(tableColumn(column), item);
    } else if (headingColumn_ && column == 0) {
        QTableWidgetItem* item = ensureItem(table_->verticalHeaderItem(tableRow(row)));
        item->setText(text);
        item->setTextAlignment(alignment);
        table_->setVerticalHeaderItem(tableRow(row), item);
    } else if (QTableWidgetItem* item = table_->item(tableRow(row), tableColumn(column))) {
        item->setText(text);
    } else {
        item = new QTableWidgetItem(text);
        item->setTextAlignment(alignment);
        table_->setItem(tableRow(row), tableColumn(column), item);
    }
}

QString GridTable::text(int row, int column) const {
    const QTableWidgetItem* item = nullptr;
    if (row == 0 && headingColumn_ && column == 0)
        return cornerText_;
    if (row == 0)
        item = table_->horizontalHeaderItem(tableColumn(column));
    else if (headingColumn_ && column == 0)
        item = table_->verticalHeaderItem(tableRow(row));
    else
        item = table_->item(tableRow(row), tableColumn(column));
    // A cell never written reads as an empty string.
    return item ? item->text() : QString();
}

void GridTable::setColumnAlignment(int column, Qt::Alignment alignment) {
    alignments_[column] = alignment;
    if (headingColumn_ && column == 0) {
        // Row headings follow the header's default alignment, and the corner is painted with
        // alignments_[0], so it is repainted as well.
        table_->verticalHeader()->setDefaultAlignment(alignment);
        if (corner_)
            corner_->update();
    } else if (QTableWidgetItem* heading = table_->horizontalHeaderItem(tableColumn(column))) {
        heading->setTextAlignment(alignment | kWrapped);
    }
}

void GridTable::setColumnWidthTwips(int column, int twips) {
    const int pixels = twipsToPixels(twips);
    // The heading column's width is the row header's width, and a width of 0 hides that header.
    if (headingColumn_ && column == 0) {
        table_->verticalHeader()->setFixedWidth(pixels);
        table_->verticalHeader()->setVisible(pixels > 0);
        return;
    }
    table_->setColumnHidden(tableColumn(column), pixels == 0);
    if (pixels > 0)
        table_->setColumnWidth(tableColumn(column), pixels);
}

void GridTable::setRowHeightTwips(int row, int twips) {
    const int pixels = twipsToPixels(twips);
    // Row 0 is the heading row, so its height is the column header's fixed height, and 0 hides it.
    if (row == 0) {
        table_->horizontalHeader()->setFixedHeight(pixels);
        table_->horizontalHeader()->setVisible(pixels > 0);
        return;
    }
    table_->setRowHidden(tableRow(row), pixels == 0);
    if (pixels > 0)
        table_->setRowHeight(tableRow(row), pixels);
}

bool GridTable::isRowShown(int row) const {
    if (row == 0)
        return !table_->horizontalHeader()->isHidden();
    return !table_->isRowHidden(tableRow(row));
}

bool GridTable::isColumnShown(int column) const {
    if (headingColumn_ && column == 0)
        return !table_->verticalHeader()->isHidden();
    return !table_->isColumnHidden(tableColumn(column));
}

QRect GridTable::cellRect(int row, int column) const {
    if (!isRowShown(row) || !isColumnShown(column))
        return {};
    if (row == 0 && headingColumn_ && column == 0)
        return corner_ ? mapped(table_, corner_->geometry()) : QRect();
    if (row == 0) {
        const QHeaderView* header = table_->horizontalHeader();
        const int section = tableColumn(column);
        // Sections are placed by their viewport positions, so the rectangle follows the scrolling.
        return mapped(header, QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                                    header->height()));
    }
    if (headingColumn_ && column == 0) {
        const QHeaderView* header = table_->verticalHeader();
        const int section = tableRow(row);
        return mapped(header, QRect(0, header->sectionViewportPosition(section), header->width(),
                                    header->sectionSize(section)));
    }
    const int r = tableRow(row);
    const int c = tableColumn(column);
    return mapped(table_->viewport(), QRect(table_->columnViewportPosition(c), table_->rowViewportPosition(r),
                                            table_->columnWidth(c), table_->rowHeight(r)));
}

QRect GridTable::mapped(const QWidget* from, const QRect& rect) const {
    return QRect(from->mapTo(this, rect.topLeft()), rect.size());
}

int GridTable::currentRow() const {
    const int row = table_->currentRow();
    // Example: table row 4 is grid row 5; no current row stays -1.
    return row < 0 ? -1 : row + 1;
}

void GridTable::setCurrentRow(int row) {
    // The current column is kept, or column 0 when there is none, and a row below 1 clears the
    // current cell. Example: setCurrentRow(3) with no current column sets table cell (2, 0).
    const int column = std::max(table_->currentColumn(), 0);
    table_->setCurrentCell(row < 1 ? -1 : tableRow(row), row < 1 ? -1 : column);
}

bool GridTable::eventFilter(QObject* watched, QEvent* event) {
    // Only a corner with text is painted here; returning true keeps the button from painting
    // itself as well.
    if (watched == corner_ && event->type() == QEvent::Paint && !cornerText_.isEmpty()) {
        paintCorner(*corner_);
        return true;
    }
    if (event->type() == QEvent::MouseMove)
        followPointer(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint());
    // Move events are only watched, not consumed, so the surfaces still handle them.
    return QWidget::eventFilter(watched, event);
}

void GridTable::followPointer(QWidget* surface, const QPoint& position) {
    int row = -1;
    int column = -1;
    if (surface == corner_) {
        row = 0;
        column = 0;
    } else if (surface == table_->horizontalHeader()->viewport()) {
        // logicalIndexAt gives -1 past the last section, which the check below turns into no
        // report.
        const int section = table_->horizontalHeader()->logicalIndexAt(position.x());
        row = 0;
        column = section < 0 ? -1 : gridColumn(section);
    } else if (surface == table_->verticalHeader()->viewport()) {
        const int section = table_->verticalHeader()->logicalIndexAt(position.y());
        // Example: vertical header section 4 is grid row 5, column 0.
        row = section < 0 ? -1 : section + 1;
        column = 0;
    } else {
        const int r = table_->rowAt(position.y());
        const int c = table_->columnAt(position.x());
        row = r < 0 ? -1 : r + 1;
        column = c < 0 ? -1 : gridColumn(c);
    }
    // Past the last row or column nothing is under the pointer; the last cell stays reported.
    if (row < 0 || column < 0 || QPoint(column, row) == pointerCell_)
        return;
    // pointerCell_ holds (column, row) as x and y, so each cell is reported once until the pointer
    // reaches another.
    pointerCell_ = QPoint(column, row);
    emit pointerOverCell(row, column);
}

void GridTable::paintCorner(QWidget& corner) {
    QStyleOptionHeader option;
    option.initFrom(&corner);
    option.rect = corner.rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = cornerText_;
    // The corner is drawn as a single header section with the heading column's alignment, so it
    // matches the row headings.
    option.textAlignment = alignments_[0];
    QPainter painter(&corner);
    corner.style()->drawControl(QStyle::CE_Header, &option, &painter, &corner);
}

/*
 * Shows rows of strings read-only through a QTableView over TextRows, an in-memory table model.
 * TextRowList owns both. setRows hands the whole row list to the model, which announces a removal
 * and then an insertion instead of a reset. The view asks for data only for the cells it draws.
 * Fixed row heights and no word wrap spare it from measuring rows. Double clicks come out as a row
 * number, and cellRect maps a visible cell into this widget's coordinates.
 */
#include "ui/text_row_list.h"

#include "ui/twips.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

// The rows as the view asks for them, cell by cell and only for the cells it draws.
class TextRows : public QAbstractTableModel {
public:
    TextRows(const QStringList& headings, QObject* parent)
        : QAbstractTableModel(parent)
        , headings_(headings) {}

    // Rows change without a reset of the model, which would also reset the widths of the columns.
    void setRows(QList<QStringList> rows) {
        // Each step is skipped for an empty list, because a range from 0 to -1 is not a valid
        // range to announce.
        if (!rows_.isEmpty()) {
            beginRemoveRows({}, 0, static_cast<int>(rows_.size()) - 1);
            rows_.clear();
            endRemoveRows();
        }
        if (rows.isEmpty())
            return;
        beginInsertRows({}, 0, static_cast<int>(rows.size()) - 1);
        rows_ = std::move(rows);
        endInsertRows();
    }
    const QStringList& headings() const { return headings_; }
    // value gives an empty text for a column beyond a short row; at requires a valid row.
    QString text(int row, int column) const { return rows_.at(row).value(column); }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: only the invisible root has rows and columns.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(headings_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        const QString cell = text(index.row(), index.column());
        // An empty cell gives no tool tip, so nothing pops up over a blank cell.
        if (role == Qt::ToolTipRole && cell.isEmpty())
            return {};
        return cell;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        // Only the horizontal headings have texts; a section past the headings gives an empty
        // text.
        return headings_.value(section);
    }

private:
    const QStringList headings_;
    QList<QStringList> rows_;
};

namespace {
// Room above and below the text of a row.
constexpr int kRowPadding = 6;
} // namespace

TextRowList::TextRowList(const QStringList& headings, QWidget* parent)
    : QWidget(parent)
    , rows_(new TextRows(headings, this))
    , view_(new QTableView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    view_->setModel(rows_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setWordWrap(false);
    view_->setTextElideMode(Qt::ElideRight);
    view_->setCornerButtonEnabled(false);
    view_->verticalHeader()->hide();
    // One line per row, so that no row has to be measured: the list builds at once however long it is.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One font line plus kRowPadding; a font 16 pixels high gives rows 22 pixels high.
    view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setStretchLastSection(true);

    connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        // Clicks on the empty area below the rows give an invalid index and are not passed on.
        if (index.isValid())
            emit doubleClicked(index.row());
    });
}

QString TextRowList::heading(int column) const {
    return rows_->headings().value(column);
}

void TextRowList::setRows(QList<QStringList> rows) {
    rows_->setRows(std::move(rows));
    view_->scrollToTop();
}

int TextRowList::rowCount() const {
    return rows_->rowCount();
}

QString TextRowList::text(int row, int column) const {
    return rows_->text(row, column);
}

void TextRowList::setColumnWidthTwips(int column, int twips) {
    // Twips are rounded to pixels; for example, 1500 twips become (1500 + 7) / 15 = 100 pixels.
    view_->setColumnWidth(column, twipsToPixels(twips));
}

QRect TextRowList::cellRect(int row, int column) const {
    const QRect cell = view_->visualRect(rows_->index(row, column));
    // visualRect is given in viewport coordinates. A cell that does not reach into the viewport
    // counts as out of view.
    if (cell.isEmpty() || !view_->viewport()->rect().intersects(cell))
        return {};
    // The cell is moved from the viewport into this widget, which adds the heading row and the
    // frame.
    return QRect(view_->viewport()->mapTo(this, cell.topLeft()), cell.size());
}

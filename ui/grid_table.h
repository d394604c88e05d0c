#pragma once

#include <QRect>
#include <QVector>
#include <QWidget>

class QTableWidget;

// A read-only grid addressed the way the windows count its cells: row 0 holds the column headings
// and rows 1.. the data; with a heading column, column 0 holds the row headings. Headings stay in
// view while the data scrolls. Sizes are given in twips; a row or column of size 0 is hidden and
// can be neither seen nor clicked.
class GridTable : public QWidget {
    Q_OBJECT
public:
    enum class FirstColumn { Data, Headings };

    // rows and columns count the headings too.
    GridTable(int rows, int columns, FirstColumn firstColumn, QWidget* parent = nullptr);

    int rowCount() const { return rows_; }
    int columnCount() const { return columns_; }

    void setText(int row, int column, const QString& text);
    QString text(int row, int column) const;

    // Applies to the cells of the column written from now on, and to its heading.
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // The text size of the cells and headings; the grids of the windows are smaller than the dialogs' text.
    void setPointSize(int points);
    void setColumnWidthTwips(int column, int twips);
    void setRowHeightTwips(int row, int twips);
    bool isRowShown(int row) const;
    bool isColumnShown(int column) const;

    // Where the cell is drawn, in this widget's coordinates (empty while it is hidden).
    QRect cellRect(int row, int column) const;

    // The data row that has the keyboard focus and is marked as current (-1: none). A click on a
    // data cell makes its row current.
    int currentRow() const;
    void setCurrentRow(int row);

signals:
    // A click on any cell, headings and the corner included.
    void clicked(int row, int column);
    // The pointer moved onto another cell (headings and the corner included), without a button.
    void pointerOverCell(int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int tableRow(int row) const { return row - 1; }
    int tableColumn(int column) const { return headingColumn_ ? column - 1 : column; }
    int gridColumn(int tableColumn) const { return headingColumn_ ? tableColumn + 1 : tableColumn; }
    QRect mapped(const QWidget* from, const QRect& rect) const;
    void followPointer(QWidget* surface, const QPoint& position);
    void paintCorner(QWidget& corner);

    int rows_;
    int columns_;
    bool headingColumn_;
    QTableWidget* table_;
    QWidget* corner_ = nullptr;
    QString cornerText_;
    QVector<Qt::Alignment> alignments_;
    QPoint pointerCell_{-1, -1}; // (column, row) last reported under the pointer
};

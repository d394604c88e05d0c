#pragma once

#include <QList>
#include <QRect>
#include <QStringList>
#include <QWidget>

class QTableView;
class TextRows;

// A read-only list of text rows under a heading row, for lists of up to tens of thousands of rows that
// a GridTable (one item per cell) would take too long to build: the rows are handed over in one step
// and only those in view are drawn. Rows are counted from 0, below the headings; every row has the
// height of one line, and a cell shows its whole text as a tool tip.
class TextRowList : public QWidget {
    Q_OBJECT
public:
    explicit TextRowList(const QStringList& headings, QWidget* parent = nullptr);

    QString heading(int column) const;
    // Replaces every row; the list scrolls back to its top.
    void setRows(QList<QStringList> rows);
    int rowCount() const;
    QString text(int row, int column) const;

    void setColumnWidthTwips(int column, int twips);
    // Where the cell is drawn, in this widget's coordinates (empty while it is out of view).
    QRect cellRect(int row, int column) const;

signals:
    void doubleClicked(int row);

private:
    TextRows* rows_;
    QTableView* view_;
};

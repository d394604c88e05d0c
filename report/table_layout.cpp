#include "report/table_layout.h"

#include "report/column_widths.h"
#include "report/wrapped_text.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
// Blanks around a value (the logbook's " (CU) ") show nothing in a cell but would wrap it.
QString cellText(const QStringList& texts, std::size_t column) {
    return texts.value(static_cast<qsizetype>(column)).trimmed();
}

struct Cell {
    WrappedText text;
    qreal left;
};

// A row laid out: its cells at their columns and its height.
struct LaidRow {
    std::vector<Cell> cells;
    qreal height = 0;
    QColor fill;   // none: white
    QColor colour; // of the text
};

class TableLayout {
public:
    // A table width wide; its columns are placed from 0, and a drawing puts them at a left edge.
    TableLayout(const ReportStyle& style, const ReportTable& table, qreal width)
        : style_(style)
        , table_(table)
        , width_(width)
        , font_(table.compact ? style.compactTable() : style.table())
        , padX_(style.mm(table.compact ? 0.8 : 1.1))
        , padY_(style.mm(table.compact ? 0.6 : 0.9)) {
        widths_ = columnWidths();
        qreal left = 0;
        for (qreal width : widths_) {
            lefts_.push_back(left);
            left += width;
        }
        heading_ =
            laidOut(table.headings, headingFont(), ReportStyle::headingFill(), ReportStyle::ink(), false);
    }

    const LaidRow& heading() const { return heading_; }

    LaidRow row(const ReportRow& row) const {
        if (row.group) {
            QFont bold = font_;
            bold.setBold(true);
            LaidRow group;
            group.cells.push_back(
                {WrappedText(row.cells.value(0), bold, style_.device(), width_ - 2 * padX_), padX_});
            group.height = group.cells.back().text.height() + 2 * padY_;
            group.fill = ReportStyle::groupFill();
            group.colour = ReportStyle::accent();
            return group;
        }
        return laidOut(row.cells, font_, QColor(), row.alert ? ReportStyle::alert() : ReportStyle::ink(),
                       true);
    }

    // Draws a laid-out row with its top left corner at x, y; the first row of a page without a heading
    // row above it closes the grid at the top.
    PageFlow::Drawing drawing(const LaidRow& row, qreal x, qreal y, bool isHeading, bool topLine) const {
        return [this, row, x, y, isHeading, topLine](QPainter& painter) {
            const QRectF area(x, y, width_, row.height);
            if (row.fill.isValid())
                painter.fillRect(area, row.fill);
            for (const Cell& cell : row.cells)
                cell.text.draw(painter, QPointF(x + cell.left, y + padY_), row.colour);
            painter.setPen(QPen(isHeading ? ReportStyle::muted() : ReportStyle::gridLine(), style_.mm(0.18)));
            painter.drawLine(area.bottomLeft(), area.bottomRight());
            if (isHeading || topLine)
                painter.drawLine(area.topLeft(), area.topRight());
            painter.setPen(QPen(ReportStyle::gridLine(), style_.mm(0.18)));
            painter.drawLine(area.topLeft(), area.bottomLeft());
            painter.drawLine(area.topRight(), area.bottomRight());
            if (row.cells.size() > 1)
                for (std::size_t c = 1; c < lefts_.size(); ++c)
                    painter.drawLine(QPointF(x + lefts_[c], y), QPointF(x + lefts_[c], y + row.height));
        };
    }

private:
    // Headings a little smaller than the values, so that more of them keep to one line.
    QFont headingFont() const {
        QFont font = font_;
        font.setBold(true);
        font.setPointSizeF(font_.pointSizeF() - 0.7);
        return font;
    }

    // What the columns need to keep their words, values and headings whole.
    std::vector<qreal> columnWidths() const {
        const std::size_t columns = static_cast<std::size_t>(table_.widths.size());
        const qreal padding = 2 * padX_ + style_.mm(0.3);
        ColumnNeeds needs{std::vector<double>(columns, padding), std::vector<double>(columns, padding),
                          std::vector<double>(columns, padding)};
        const auto measure = [&](const QStringList& texts, const QFontMetricsF& metrics,
                                 std::vector<double>& lineNeed) {
            for (std::size_t c = 0; c < columns; ++c) {
                for (const QString& line : cellText(texts, c).split(QLatin1Char('\n'))) {
                    lineNeed[c] = std::max(lineNeed[c], metrics.horizontalAdvance(line) + padding);
                    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        needs.longestWord[c] =
                            std::max(needs.longestWord[c], metrics.horizontalAdvance(word) + padding);
                }
            }
        };
        measure(table_.headings, QFontMetricsF(headingFont(), &style_.device()), needs.longestHeading);
        const QFontMetricsF values(font_, &style_.device());
        for (const ReportRow& row : table_.rows)
            if (!row.group)
                measure(row.cells, values, needs.longestLine);
        return fitColumns(needs, table_.widths, width_);
    }

    LaidRow laidOut(const QStringList& texts, const QFont& font, const QColor& fill, const QColor& colour,
                    bool aligned) const {
        LaidRow row;
        row.fill = fill;
        row.colour = colour;
        for (std::size_t c = 0; c < widths_.size(); ++c) {
            const bool right = aligned && static_cast<qsizetype>(c) < table_.rightAligned.size() &&
                               table_.rightAligned[static_cast<qsizetype>(c)];
            row.cells.push_back({WrappedText(cellText(texts, c), font, style_.device(),
                                             widths_[c] - 2 * padX_, right ? Qt::AlignRight : Qt::AlignLeft),
                                 lefts_[c] + padX_});
            row.height = std::max(row.height, row.cells.back().text.height());
        }
        row.height += 2 * padY_;
        return row;
    }

    const ReportStyle& style_;
    const ReportTable& table_;
    qreal width_;
    QFont font_;
    qreal padX_;
    qreal padY_;
    std::vector<qreal> lefts_;
    std::vector<qreal> widths_;
    LaidRow heading_;
};

// The height of rows first.. up to the first that does not keep with the next one.
qreal runHeight(const std::vector<LaidRow>& rows, const std::vector<ReportRow>& source, std::size_t first) {
    qreal height = 0;
    for (std::size_t r = first; r < rows.size(); ++r) {
        height += rows[r].height;
        if (!source[r].keepWithNext)
            break;
    }
    return height;
}

// Rows on the pages one below the other, the heading row again on every page.
void layoutRows(PageFlow& flow, const ReportTable& table, const std::shared_ptr<const TableLayout>& layout,
                const std::vector<LaidRow>& rows, qreal x) {
    // A table without headings (captions and values) has no heading row.
    const qreal headingHeight = table.headings.isEmpty() ? 0 : layout->heading().height;
    const auto putHeading = [&] {
        if (table.headings.isEmpty())
            return;
        flow.draw([layout, drawing = layout->drawing(layout->heading(), x, flow.y(), true, true)](
                      QPainter& painter) { drawing(painter); });
        flow.advance(headingHeight);
    };
    // A short table stays on one page; a long one starts where its first rows fit.
    qreal total = headingHeight;
    for (const LaidRow& row : rows)
        total += row.height;
    flow.makeRoom(total <= flow.pageHeight() / 2
                      ? total
                      : headingHeight + (rows.empty() ? 0 : runHeight(rows, table.rows, 0)));
    putHeading();
    bool firstOnPage = true;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool runStarts = r == 0 || !table.rows[r - 1].keepWithNext;
        const qreal needed = runStarts ? runHeight(rows, table.rows, r) : rows[r].height;
        // A run taller than a page is split where it must be.
        const qreal fits = std::min(needed, flow.pageHeight() - headingHeight);
        if (fits > flow.room() || rows[r].height > flow.room()) {
            flow.newPage();
            putHeading();
            firstOnPage = true;
        }
        const bool topLine = firstOnPage && table.headings.isEmpty();
        flow.draw([layout, drawing = layout->drawing(rows[r], x, flow.y(), false, topLine)](
                      QPainter& painter) { drawing(painter); });
        flow.advance(rows[r].height);
        firstOnPage = false;
    }
}

// Rows in two halves side by side, each page's left half filled before its right one; the last page
// splits what is left evenly. Each half has the heading row.
void layoutRowsTwoUp(PageFlow& flow, const ReportStyle& style,
                     const std::shared_ptr<const TableLayout>& layout, const std::vector<LaidRow>& rows,
                     qreal gap) {
    const qreal headingHeight = layout->heading().height;
    const qreal lefts[] = {style.body().left(), style.body().left() + (style.body().width() + gap) / 2};
    flow.makeRoom(headingHeight + (rows.empty() ? 0 : rows.front().height));
    for (std::size_t r = 0; r < rows.size();) {
        const qreal room = flow.room() - headingHeight;
        // The rows that fit in one half from `first` on, and in both halves.
        const auto fitting = [&](std::size_t first) {
            std::size_t end = first;
            for (qreal used = 0; end < rows.size() && used + rows[end].height <= room; ++end)
                used += rows[end].height;
            return std::max(end, first + 1);
        };
        std::size_t split = fitting(r);
        const std::size_t end = split < rows.size() ? fitting(split) : split;
        if (end == rows.size()) {
            qreal rest = 0;
            for (std::size_t i = r; i < end; ++i)
                rest += rows[i].height;
            std::size_t even = r;
            for (qreal used = 0; even < end && used + rows[even].height / 2 <= rest / 2; ++even)
                used += rows[even].height;
            qreal right = 0;
            for (std::size_t i = even; i < end; ++i)
                right += rows[i].height;
            if (even < split && right <= room)
                split = even;
        }
        const qreal top = flow.y();
        qreal tallest = 0;
        const std::size_t ranges[][2] = {{r, split}, {split, end}};
        for (int half = 0; half < 2; ++half) {
            if (ranges[half][0] == ranges[half][1])
                continue;
            qreal y = top;
            flow.draw([layout, drawing = layout->drawing(layout->heading(), lefts[half], y, true, true)](
                          QPainter& painter) { drawing(painter); });
            y += headingHeight;
            for (std::size_t i = ranges[half][0]; i < ranges[half][1]; ++i) {
                flow.draw([layout, drawing = layout->drawing(rows[i], lefts[half], y, false, false)](
                              QPainter& painter) { drawing(painter); });
                y += rows[i].height;
            }
            tallest = std::max(tallest, y - top);
        }
        flow.advance(tallest);
        r = end;
        if (r < rows.size())
            flow.newPage();
    }
}
} // namespace

void layoutTable(PageFlow& flow, const ReportStyle& style, const ReportTable& table) {
    const qreal gap = style.mm(6);
    const qreal width = table.twoUp ? (style.body().width() - gap) / 2 : style.body().width();
    // The drawings refer to the layout, which lives as long as they do.
    const auto layout = std::make_shared<const TableLayout>(style, table, width);
    std::vector<LaidRow> rows;
    rows.reserve(table.rows.size());
    for (const ReportRow& row : table.rows)
        rows.push_back(layout->row(row));
    if (table.twoUp)
        layoutRowsTwoUp(flow, style, layout, rows, gap);
    else
        layoutRows(flow, table, layout, rows, style.body().left());
}

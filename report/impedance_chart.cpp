/*
 * Lays out the chart of measured circuits through a PageFlow and paints it later from queued
 * drawings. layoutChart works out one scale for the whole chart, places the legend, then cuts the
 * circuits into panels of up to 32, each a Panel that remembers its own top and circuits. A Panel
 * paints its grid and labels, then for each circuit a tolerance band, a bar or hatched bar, and
 * the name turned upright below the plot, and last the zero line and frame. Every panel shares the
 * same scale, so bars compare across panels. The closures outlive layoutChart and hold style by
 * reference, so the style must outlive the painting.
 */
#include "report/impedance_chart.h"

#include "report/wrapped_text.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kCircuitsPerPanel = 32;
constexpr qreal kAxisWidth = 14;   // mm, for the percent labels
constexpr qreal kPlotHeight = 40;  // mm
constexpr qreal kLabelHeight = 9;  // mm, for the circuit names below the plot
constexpr qreal kPanelGap = 5;     // mm
constexpr qreal kLegendHeight = 7; // mm
constexpr double kScaleStep = 10;  // percent
constexpr double kSmallestScale = 10;

// Half the height of the scale in percent: the largest tolerance, and deviations up to twice that,
// rounded up to whole steps. Larger deviations end in an arrow at the edge.
double scaleOf(const ReportChart& chart) {
    // Starting at kSmallestScale keeps the scale at least ±10 %, even with no circuits or only
    // small tolerances.
    double tolerance = kSmallestScale;
    for (const ChartCircuit& circuit : chart.circuits)
        tolerance = std::max(tolerance, static_cast<double>(circuit.tolerance));
    double largest = tolerance;
    for (const ChartCircuit& circuit : chart.circuits)
        if (circuit.deviation)
            largest = std::max(largest, std::min(std::abs(*circuit.deviation), 2 * tolerance));
    // Example: largest tolerance 15 and deviations 22 and -48 give min(48, 30) = 30, so the scale
    // is ±30. A largest value of 22 would round up to ±30 as well.
    return std::ceil(largest / kScaleStep) * kScaleStep;
}

// The sign is written out, as in "+20 %" and "-10 %". Zero gets no sign.
QString percentLabel(double value) {
    if (value == 0)
        return QStringLiteral("0 %");
    return QStringLiteral("%1%2 %")
        .arg(value > 0 ? QStringLiteral("+") : QStringLiteral("-"))
        .arg(std::abs(value));
}

// One row of up to 32 circuits. Each circuit sits in an equal slot of the plot. The axis labels
// take the strip left of the plot, and the names take the strip below it.
class Panel {
public:
    // The plot leaves the axis strip free on the left. Its height covers only the bars; the name
    // strip lies below plot_.
    Panel(const ReportStyle& style, double scale, std::vector<ChartCircuit> circuits, qreal top)
        : style_(style)
        , scale_(scale)
        , circuits_(std::move(circuits))
        , plot_(style.body().left() + style.mm(kAxisWidth), top, style.body().width() - style.mm(kAxisWidth),
                style.mm(kPlotHeight)) {}

    void draw(QPainter& painter) const {
        drawScale(painter);
        // The slot is a 32nd of the width even in a last, shorter panel, so bars keep one width
        // and unused slots stay empty.
        const qreal slot = plot_.width() / kCircuitsPerPanel;
        for (std::size_t i = 0; i < circuits_.size(); ++i)
            drawCircuit(painter, circuits_[i], plot_.left() + slot * static_cast<qreal>(i), slot);
        // The zero line over the bands, which would break it up.
        painter.setPen(QPen(ReportStyle::muted(), style_.mm(0.3)));
        painter.drawLine(QPointF(plot_.left(), yOf(0)), QPointF(plot_.right(), yOf(0)));
        painter.setPen(QPen(ReportStyle::gridLine(), style_.mm(0.2)));
        painter.setBrush(Qt::NoBrush);
        // The frame goes on last and without a brush, so it outlines everything without covering
        // it.
        painter.drawRect(plot_);
    }

private:
    // Maps a percentage to a device y: +scale at the top edge, -scale at the bottom. Example: at
    // scale 30, +15 lands a quarter of the height above the centre. Values beyond the scale are
    // clamped, so they stop at the edge.
    qreal yOf(double percent) const {
        const double clamped = std::clamp(percent, -scale_, scale_);
        return plot_.center().y() - clamped / scale_ * plot_.height() / 2;
    }

    void drawScale(QPainter& painter) const {
        const QFont font = style_.font(6.5);
        // Above ±50 every second line is dropped, so the labels do not crowd. At ±60 that gives
        // seven lines, from -60 to +60.
        const double step = scale_ > 50 ? 2 * kScaleStep : kScaleStep;
        // Both scale and step are whole multiples of 10, so the sum stays exact and the top line
        // is reached.
        for (double value = -scale_; value <= scale_; value += step) {
            const qreal y = yOf(value);
            painter.setPen(QPen(value == 0 ? ReportStyle::muted() : ReportStyle::gridLine(),
                                style_.mm(value == 0 ? 0.3 : 0.12)));
            painter.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
            // Each label ends 2 mm short of the plot and is centred on its line.
            const WrappedText label(percentLabel(value), font, style_.device(), style_.mm(kAxisWidth - 2),
                                    Qt::AlignRight);
            label.draw(painter, QPointF(style_.body().left(), y - label.height() / 2), ReportStyle::muted());
        }
    }

    void drawCircuit(QPainter& painter, const ChartCircuit& circuit, qreal left, qreal slot) const {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ReportStyle::band());
        // The band runs from +tolerance to -tolerance and leaves 12 % of the slot free at each
        // side. Every tolerance lies within the scale, because the scale covers the largest
        // tolerance.
        painter.drawRect(QRectF(QPointF(left + slot * 0.12, yOf(circuit.tolerance)),
                                QPointF(left + slot * 0.88, yOf(-circuit.tolerance))));

        // The bar fills the middle 40 % of the slot, inside the band.
        const QColor colour = circuit.outside ? ReportStyle::alert() : ReportStyle::bar();
        const qreal barLeft = left + slot * 0.3;
        const qreal barRight = left + slot * 0.7;
        // An open circuit has no deviation to draw. It shows as a hatched bar from zero to the
        // top, with an upward arrow.
        if (circuit.open) {
            painter.setBrush(QBrush(colour, Qt::BDiagPattern));
            painter.setPen(QPen(colour, style_.mm(0.15)));
            painter.drawRect(QRectF(QPointF(barLeft, yOf(scale_)), QPointF(barRight, yOf(0))));
            drawArrow(painter, colour, barLeft, barRight, true);
        } else if (circuit.deviation) {
            painter.setBrush(colour);
            // A negative deviation runs downwards from the zero line. yOf cuts the bar off at the
            // edge of the plot.
            painter.drawRect(QRectF(QPointF(barLeft, yOf(0)), QPointF(barRight, yOf(*circuit.deviation))));
            // A deviation exactly equal to the scale reaches the edge without an arrow.
            if (std::abs(*circuit.deviation) > scale_)
                drawArrow(painter, colour, barLeft, barRight, *circuit.deviation > 0);
        }

        // The circuit's name, turned to read upwards, below the plot.
        const WrappedText name(circuit.name, style_.font(6), style_.device(), style_.mm(kLabelHeight - 1),
                               Qt::AlignRight);
        // Saving and restoring keeps the rotation from reaching the next circuit.
        painter.save();
        // After the turn, the text runs upwards from the bottom of the name strip. Right alignment
        // within kLabelHeight - 1 ends it 1 mm below the plot. The shift by half the text height
        // centres it in the slot.
        painter.translate(left + slot / 2 - name.height() / 2, plot_.bottom() + style_.mm(kLabelHeight));
        painter.rotate(-90);
        name.draw(painter, QPointF(0, 0), circuit.outside ? ReportStyle::alert() : ReportStyle::ink());
        painter.restore();
    }

    // A triangle at the edge of the plot where a bar leaves the scale.
    void drawArrow(QPainter& painter, const QColor& colour, qreal left, qreal right, bool up) const {
        // The base lies on the edge, 0.4 mm wider than the bar on each side. The tip points 1.6 mm
        // out of the plot.
        const qreal edge = up ? plot_.top() : plot_.bottom();
        const qreal tip = style_.mm(up ? -1.6 : 1.6);
        QPainterPath arrow;
        arrow.moveTo(left - style_.mm(0.4), edge);
        arrow.lineTo(right + style_.mm(0.4), edge);
        arrow.lineTo((left + right) / 2, edge + tip);
        arrow.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawPath(arrow);
    }

    const ReportStyle& style_;
    double scale_;
    std::vector<ChartCircuit> circuits_;
    QRectF plot_;
};

// Four swatches in one row, starting level with the plot's left edge.
void drawLegend(QPainter& painter, const ReportStyle& style, qreal top) {
    struct Entry {
        QString text;
        QBrush brush;
    };
    const Entry entries[] = {
        {QStringLiteral("Toleranzband"), ReportStyle::band()},
        {QStringLiteral("Abweichung in Ordnung"), ReportStyle::bar()},
        {QStringLiteral("Abweichung außerhalb"), ReportStyle::alert()},
        {QStringLiteral("Kreis offen"), QBrush(ReportStyle::alert(), Qt::BDiagPattern)},
    };
    const QFont font = style.font(7.5);
    qreal x = style.body().left() + style.mm(kAxisWidth);
    for (const Entry& entry : entries) {
        const QRectF swatch(x, top + style.mm(1.5), style.mm(4), style.mm(3));
        painter.setPen(QPen(ReportStyle::gridLine(), style.mm(0.12)));
        painter.setBrush(entry.brush);
        painter.drawRect(swatch);
        const WrappedText label(entry.text, font, style.device(), style.mm(45));
        label.draw(painter, QPointF(swatch.right() + style.mm(1.5), swatch.center().y() - label.height() / 2),
                   ReportStyle::ink());
        // The next entry starts 6 mm after the text's natural width, not after its 45 mm limit, so
        // the gaps follow the text.
        x = swatch.right() + style.mm(1.5) + label.naturalWidth() + style.mm(6);
    }
}
} // namespace

void layoutChart(PageFlow& flow, const ReportStyle& style, const ReportChart& chart) {
    const double scale = scaleOf(chart);
    const qreal panelHeight = style.mm(kPlotHeight + kLabelHeight);
    // The legend asks for room together with the first panel, so it never stands alone at the foot
    // of a page.
    flow.makeRoom(style.mm(kLegendHeight) + panelHeight);
    // The top is taken now by value, because flow.y() has moved on by the time this is painted.
    flow.draw([&style, top = flow.y()](QPainter& painter) { drawLegend(painter, style, top); });
    flow.advance(style.mm(kLegendHeight));
    // Example: 70 circuits give panels of circuits 0–31, 32–63 and 64–69.
    for (std::size_t first = 0; first < chart.circuits.size(); first += kCircuitsPerPanel) {
        const auto end =
            chart.circuits.begin() +
            static_cast<std::ptrdiff_t>(std::min(first + kCircuitsPerPanel, chart.circuits.size()));
        flow.makeRoom(panelHeight);
        // Shared, so the queued closure keeps the panel alive after this function returns. The top
        // is read after makeRoom, so a panel moved to a new page starts at that page's top.
        const auto panel = std::make_shared<const Panel>(
            style, scale,
            std::vector<ChartCircuit>(chart.circuits.begin() + static_cast<std::ptrdiff_t>(first), end),
            flow.y());
        flow.draw([panel](QPainter& painter) { panel->draw(painter); });
        // The step includes the gap, so the next panel or block starts 5 mm lower.
        flow.advance(panelHeight + style.mm(kPanelGap));
    }
}

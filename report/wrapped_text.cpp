/*
 * Lays a string out once with QTextLayout into a given width, then keeps the layout so the text
 * can be measured and later drawn. The layout is held in a shared pointer, so copies of a
 * WrappedText share one layout.
 */
#include "report/wrapped_text.h"

#include <QPainter>
#include <QTextLayout>

WrappedText::WrappedText(const QString& text, const QFont& font, const QPaintDevice& device, qreal width,
                         Qt::Alignment alignment) {
    QString lines = text;
    // Newlines are turned into line separators so that each break in the text starts a new line in
    // the layout.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout_ = std::make_shared<QTextLayout>(lines, font, &device);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        // Each line is placed directly below the previous one. After the loop, height_ holds the
        // summed height of all lines and naturalWidth_ holds the widest line.
        line.setPosition(QPointF(0, height_));
        height_ += line.height();
        naturalWidth_ = std::max(naturalWidth_, line.naturalTextWidth());
    }
    layout_->endLayout();
}

void WrappedText::draw(QPainter& painter, const QPointF& topLeft, const QColor& colour) const {
    painter.setPen(colour);
    layout_->draw(&painter, topLeft);
}

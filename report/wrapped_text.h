#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <memory>

class QPaintDevice;
class QPainter;
class QTextLayout;

// A text laid out into a width for a device: broken at word boundaries, a word longer than the width
// anywhere, and at every line break of the text, so that nothing sticks out of its column.
class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, const QPaintDevice& device, qreal width,
                Qt::Alignment alignment = Qt::AlignLeft);

    qreal height() const { return height_; }
    // The width of the longest line.
    qreal naturalWidth() const { return naturalWidth_; }
    void draw(QPainter& painter, const QPointF& topLeft, const QColor& colour) const;

private:
    std::shared_ptr<QTextLayout> layout_;
    qreal height_ = 0;
    qreal naturalWidth_ = 0;
};

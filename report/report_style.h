#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

class QPaintDevice;

// The look of the report on an A4 page of the device: lengths in millimetres converted to the
// device's units, the fonts and the colours.
class ReportStyle {
public:
    explicit ReportStyle(const QPaintDevice& device);

    const QPaintDevice& device() const { return device_; }
    qreal mm(qreal millimetres) const { return millimetres * unitsPerMm_; }

    // The part of the page that the content fills; the footer lies below it.
    QRectF body() const;
    qreal footerTop() const;

    QFont font(qreal points, bool bold = false) const;
    QFont text() const { return font(9.5); }
    QFont table() const { return font(8.5); }
    QFont compactTable() const { return font(7); }
    QFont heading() const { return font(15, true); }
    QFont footer() const { return font(7.5); }

    static QColor accent() { return QColor(0x1f, 0x4e, 0x79); }
    static QColor ink() { return QColor(0x20, 0x20, 0x20); }
    static QColor muted() { return QColor(0x60, 0x66, 0x70); }
    static QColor gridLine() { return QColor(0xb8, 0xc0, 0xc8); }
    static QColor headingFill() { return QColor(0xe6, 0xed, 0xf4); }
    static QColor groupFill() { return QColor(0xf3, 0xf5, 0xf7); }
    static QColor alert() { return QColor(0xc0, 0x00, 0x00); }
    static QColor band() { return QColor(0xdd, 0xef, 0xd9); }
    static QColor bar() { return QColor(0x3d, 0x73, 0xa8); }

private:
    const QPaintDevice& device_;
    qreal unitsPerMm_;
};

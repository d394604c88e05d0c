#include "report/report_style.h"

#include <QPaintDevice>

namespace {
constexpr qreal kMmPerInch = 25.4;
constexpr qreal kPageWidth = 210;
constexpr qreal kPageHeight = 297;
constexpr qreal kSideMargin = 18;
constexpr qreal kTopMargin = 18;
constexpr qreal kBottomMargin = 22; // room for the footer
constexpr qreal kFooterFromBottom = 14;
} // namespace

ReportStyle::ReportStyle(const QPaintDevice& device)
    : device_(device)
    , unitsPerMm_(device.logicalDpiX() / kMmPerInch) {}

QRectF ReportStyle::body() const {
    return QRectF(mm(kSideMargin), mm(kTopMargin), mm(kPageWidth - 2 * kSideMargin),
                  mm(kPageHeight - kTopMargin - kBottomMargin));
}

qreal ReportStyle::footerTop() const {
    return mm(kPageHeight - kFooterFromBottom);
}

QFont ReportStyle::font(qreal points, bool bold) const {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Without shaping no ligatures: "offen" stays six letters for a search or a copy of the text.
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

/*
 * Lays out the handover report in two passes. DocumentLayout walks the cover, a contents list and
 * every section, handing drawing closures to a PageFlow that sorts them onto pages. paintReport
 * then replays those closures page by page on the PDF writer and adds a footer to each page.
 * Because painting happens only after the whole layout, contents entries can show page numbers
 * that are filled in later, when each section heading is placed. Text is measured with WrappedText
 * against the body width, and millimetres are turned into device units by the style.
 */
#include "report/document_layout.h"

#include "report/impedance_chart.h"
#include "report/page_flow.h"
#include "report/report_style.h"
#include "report/table_layout.h"
#include "report/wrapped_text.h"

#include <QPainter>
#include <QPdfWriter>

namespace {
// These are vertical gaps in millimetres: after a paragraph, after a table or chart, and before a
// section that does not open a page.
constexpr qreal kAfterParagraph = 2.5; // mm
constexpr qreal kAfterBlock = 5;       // mm
constexpr qreal kBeforeSection = 6;    // mm

class DocumentLayout {
public:
    DocumentLayout(const ReportStyle& style, const ReportDocument& document)
        : style_(style)
        , document_(document)
        , flow_(style.body().top(), style.body().bottom())
        , sectionPages_(document.sections.size(), 0) {}

    const PageFlow& laidOut() {
        // The cover, and the contents list inside it, come first, so they are laid out before any
        // section.
        cover();
        for (std::size_t s = 0; s < document_.sections.size(); ++s)
            section(s);
        return flow_;
    }

private:
    qreal mm(qreal millimetres) const { return style_.mm(millimetres); }

    // A text across the body at the current position.
    void text(const QString& content, const QFont& font, const QColor& colour, qreal spaceAfter) {
        const WrappedText wrapped(content, font, style_.device(), style_.body().width());
        flow_.makeRoom(wrapped.height());
        // The closure captures the position now, because flow_.y() will have moved on by paint
        // time. makeRoom runs first so that this y lies on the page the text lands on.
        flow_.draw([wrapped, colour, at = QPointF(style_.body().left(), flow_.y())](QPainter& painter) {
            wrapped.draw(painter, at, colour);
        });
        flow_.advance(wrapped.height() + mm(spaceAfter));
    }

    // A text that goes on the page of what follows it: a heading, a caption. A rule below it when
    // ruleWidth is given.
    void keptText(const QString& content, const QFont& font, const QColor& colour, qreal spaceAfter,
                  qreal ruleWidth = 0, std::function<void(int page)> placed = {}) {
        const WrappedText wrapped(content, font, style_.device(), style_.body().width());
        // The spacing is counted in the kept height, so the gap below the text goes along with it.
        const qreal height = wrapped.height() + mm(spaceAfter);
        flow_.keepWithNext(
            height,
            [this, wrapped, colour, ruleWidth](QPainter& painter, qreal top) {
                wrapped.draw(painter, QPointF(style_.body().left(), top), colour);
                if (ruleWidth > 0) {
                    const qreal y = top + wrapped.height() + mm(1);
                    painter.setPen(QPen(colour, mm(ruleWidth)));
                    painter.drawLine(QPointF(style_.body().left(), y), QPointF(style_.body().right(), y));
                }
            },
            std::move(placed));
    }

    void rule(const QColor& colour, qreal width, qreal spaceAfter) {
        flow_.draw([this, colour, width, y = flow_.y()](QPainter& painter) {
            painter.setPen(QPen(colour, mm(width)));
            painter.drawLine(QPointF(style_.body().left(), y), QPointF(style_.body().right(), y));
        });
        flow_.advance(mm(spaceAfter));
    }

    void captionedTable(const QString& title, const std::vector<CaptionedText>& lines) {
        keptText(title, style_.font(11, true), ReportStyle::accent(), 1.5);
        ReportTable table{{}, {1, 2.4}, {}, {}};
        for (const auto& [caption, value] : lines)
            table.rows.push_back({{caption, value}});
        layoutTable(flow_, style_, table);
        // Cover tables get 2 mm more space after them than blocks inside sections.
        flow_.advance(mm(kAfterBlock + 2));
    }

    void cover() {
        const ReportCover& cover = document_.cover;
        flow_.advance(mm(8));
        text(QStringLiteral("Sonvero Manager"), style_.font(10, true), ReportStyle::muted(), 2);
        text(QStringLiteral("Übergabebericht"), style_.font(28, true), ReportStyle::accent(), 1);
        text(QStringLiteral("Konfiguration und Messwerte der Sprachalarmanlage"), style_.font(12),
             ReportStyle::muted(), 5);
        rule(ReportStyle::accent(), 0.7, 6);
        text(cover.installationName, style_.font(17, true), ReportStyle::ink(), 10);
        captionedTable(QStringLiteral("Grunddaten"), cover.installationTexts);
        captionedTable(QStringLiteral("Bericht"), cover.facts);
        contents();
    }

    // The sections with the pages they start on, known once everything is laid out.
    void contents() {
        keptText(QStringLiteral("Inhalt"), style_.font(11, true), ReportStyle::accent(), 2);
        const QFont font = style_.text();
        for (std::size_t s = 0; s < document_.sections.size(); ++s) {
            // Titles wrap within the body width less 20 mm, which leaves room on the right for the
            // 15 mm page-number field.
            const WrappedText title(numbered(s), font, style_.device(), style_.body().width() - mm(20));
            flow_.makeRoom(title.height());
            const qreal y = flow_.y();
            flow_.draw([this, title, s, y, font](QPainter& painter) {
                title.draw(painter, QPointF(style_.body().left(), y), ReportStyle::ink());
                // The page number is read at paint time because sectionPages_[s] is set only
                // later, when section s places its heading. During layout it is still 0.
                const WrappedText page(QString::number(sectionPages_[s]), font, style_.device(), mm(15),
                                       Qt::AlignRight);
                page.draw(painter, QPointF(style_.body().right() - mm(15), y), ReportStyle::ink());
                painter.setPen(QPen(ReportStyle::gridLine(), mm(0.2), Qt::DotLine));
                // The dotted leader runs from 2 mm after the title's text to 8 mm before the right
                // edge, at three quarters of the title's height.
                const qreal baseline = y + title.height() * 0.75;
                painter.drawLine(QPointF(style_.body().left() + title.naturalWidth() + mm(2), baseline),
                                 QPointF(style_.body().right() - mm(8), baseline));
            });
            flow_.advance(title.height() + mm(1.2));
        }
    }

    QString numbered(std::size_t s) const {
        // Example: index 2 gives "3", then three spaces, then the section's title.
        return QStringLiteral("%1   %2").arg(s + 1).arg(document_.sections[s].title);
    }

    void section(std::size_t s) {
        const ReportSection& section = document_.sections[s];
        // The first section always opens a new page after the cover. Later sections do so only
        // when startsPage is set, and otherwise follow after kBeforeSection.
        if (section.startsPage || s == 0)
            flow_.newPage();
        else
            flow_.advance(mm(kBeforeSection));
        // The heading finds its page with the first block below it.
        keptText(numbered(s), style_.heading(), ReportStyle::accent(), 5, 0.35,
                 [this, s](int page) { sectionPages_[s] = page; });
        for (std::size_t b = 0; b < section.blocks.size(); ++b) {
            const ReportBlock& block = section.blocks[b];
            if (const auto* paragraph = std::get_if<ReportParagraph>(&block)) {
                // A paragraph before a table or a chart introduces it and stays with it.
                if (b + 1 < section.blocks.size() &&
                    !std::holds_alternative<ReportParagraph>(section.blocks[b + 1]))
                    keptText(paragraph->text, style_.text(), ReportStyle::ink(), kAfterParagraph);
                else
                    text(paragraph->text, style_.text(), ReportStyle::ink(), kAfterParagraph);
            } else if (const auto* table = std::get_if<ReportTable>(&block)) {
                layoutTable(flow_, style_, *table);
                flow_.advance(mm(kAfterBlock));
            } else if (const auto* chart = std::get_if<ReportChart>(&block)) {
                layoutChart(flow_, style_, *chart);
                flow_.advance(mm(kAfterBlock));
            }
        }
    }

    const ReportStyle& style_;
    const ReportDocument& document_;
    PageFlow flow_;
    std::vector<int> sectionPages_;
};

// Below the body, this draws a thin rule, then the installation name in the left half and "Seite n
// von m" right-aligned in the right half, both 1.5 mm under the rule.
void paintFooter(QPainter& painter, const ReportStyle& style, const QString& name, int page, int pages) {
    const qreal top = style.footerTop();
    painter.setPen(QPen(ReportStyle::gridLine(), style.mm(0.25)));
    painter.drawLine(QPointF(style.body().left(), top), QPointF(style.body().right(), top));
    const QFont font = style.footer();
    const qreal half = style.body().width() / 2;
    const WrappedText left(name, font, style.device(), half);
    left.draw(painter, QPointF(style.body().left(), top + style.mm(1.5)), ReportStyle::muted());
    const WrappedText right(QStringLiteral("Seite %1 von %2").arg(page).arg(pages), font, style.device(),
                            half, Qt::AlignRight);
    right.draw(painter, QPointF(style.body().right() - half, top + style.mm(1.5)), ReportStyle::muted());
}
} // namespace

void paintReport(QPdfWriter& writer, const ReportDocument& document) {
    const ReportStyle style(writer);
    DocumentLayout layout(style, document);
    const PageFlow& flow = layout.laidOut();
    // The total is known only after the full layout, so every footer can show it.
    const int pages = flow.pageNumber();

    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int page = 1; page <= pages; ++page) {
        // The writer starts with one page open, so a new page is requested only from the second
        // page on.
        if (page > 1)
            writer.newPage();
        // pages() is indexed from 0, while page numbers start at 1.
        for (const PageFlow::Drawing& drawing : flow.pages()[static_cast<std::size_t>(page - 1)])
            drawing(painter);
        paintFooter(painter, style, document.cover.installationName, page, pages);
    }
}

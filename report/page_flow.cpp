/*
 * Collects each page's drawings while y moves down the page. pages_ starts with one empty page, so
 * draw() always has a page to add to.
 */
#include "report/page_flow.h"

PageFlow::PageFlow(qreal top, qreal bottom)
    : top_(top)
    , bottom_(bottom)
    , y_(top)
    , pages_(1) {}

void PageFlow::newPage() {
    pages_.emplace_back();
    y_ = top_;
}

void PageFlow::keepWithNext(qreal height, DrawingAt drawing, std::function<void(int page)> placed) {
    kept_.push_back({height, std::move(drawing), std::move(placed)});
}

void PageFlow::makeRoom(qreal height) {
    qreal needed = height;
    for (const Kept& kept : kept_)
        needed += kept.height;
    // Kept heights are added to the need, so a heading moves to the new page with what follows it.
    // At a page's top nothing breaks, even for content that is too tall.
    if (needed > room() && !atPageTop())
        newPage();
    for (Kept& kept : kept_) {
        if (kept.placed)
            kept.placed(pageNumber());
        // Each kept drawing gets the y at which it is placed.
        draw([drawing = std::move(kept.drawing), top = y_](QPainter& painter) { drawing(painter, top); });
        advance(kept.height);
    }
    kept_.clear();
}

void PageFlow::draw(Drawing drawing) {
    pages_.back().push_back(std::move(drawing));
}

#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

class QPainter;

// The pages of the report as they fill from top to bottom: what is drawn where on each page is
// collected first and painted once the number of pages is known.
class PageFlow {
public:
    using Drawing = std::function<void(QPainter&)>;
    // Something drawn with its top at a height that is known only when it is placed.
    using DrawingAt = std::function<void(QPainter&, qreal top)>;

    PageFlow(qreal top, qreal bottom);

    qreal y() const { return y_; }
    qreal room() const { return bottom_ - y_; }
    qreal pageHeight() const { return bottom_ - top_; }
    bool atPageTop() const { return y_ == top_; }
    int pageNumber() const { return static_cast<int>(pages_.size()); }

    void newPage();
    // Something that goes on the page of what follows it, such as a heading: placed by the next
    // makeRoom(), which tells placed the page it went on.
    void keepWithNext(qreal height, DrawingAt drawing, std::function<void(int page)> placed = {});
    // Starts a new page unless height, below what is kept with it, fits below y (or the page is still
    // empty); then places what was kept.
    void makeRoom(qreal height);
    void advance(qreal height) { y_ += height; }
    void draw(Drawing drawing);

    const std::vector<std::vector<Drawing>>& pages() const { return pages_; }

private:
    struct Kept {
        qreal height;
        DrawingAt drawing;
        std::function<void(int page)> placed;
    };

    qreal top_;
    qreal bottom_;
    qreal y_;
    std::vector<std::vector<Drawing>> pages_;
    std::vector<Kept> kept_;
};

/*
 * Lays items out in rows that wrap at the width and, if asked, widens each row's items until it
 * ends at that width. arrange() computes the rectangles from sizes alone and calls fill() as a
 * second step, after the rows are settled. Measuring and placing both use it with the same sizes
 * and settings, so they agree on the rows. A change to the items or to the filling calls
 * invalidate(), so that Qt lays out again.
 */
#include "ui/common/list_card/flow_layout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), hSpacing_(horizontalSpacing), vSpacing_(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // Qt leaves the items to the subclass; deleting one does not delete the widget it stands for.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

namespace {

// Widens the items of each row of `rects` alike, so that the row ends at `width`.
void fill(std::vector<QRect>& rects, int width)
{
    // Items of one row share their y, as arrange() gives it to them; that is how a row's end is
    // found.
    for (size_t first = 0; first < rects.size();) {
        size_t end = first + 1;
        while (end < rects.size() && rects[end].y() == rects[first].y())
            ++end;
        const int count = int(end - first);
        // What is left after the row's last item; never negative, so filling does not shrink a
        // row.
        const int spare = std::max(0, width - (rects[end - 1].right() + 1));
        for (int i = 0; i < count; ++i) {
            QRect& r = rects[first + size_t(i)];
            // Shares out the spare width without losing pixels to rounding. With 10 to spare and
            // three items the bounds are 0, 3, 6 and 10: the items grow by 3, 3 and 4 and move
            // right by 0, 3 and 6, which keeps the gaps between them.
            const int before = spare * i / count, after = spare * (i + 1) / count;
            r = QRect(r.x() + before, r.y(), r.width() + after - before, r.height());
        }
        first = end;
    }
}

} // namespace

void FlowLayout::setFillsRows(bool fill)
{
    fillRows_ = fill;
    invalidate();
}

// Three items 60 wide in a width of 130, 8 apart, make a row of two ending at 128 and a row of
// one. Filled, the first two become 61 wide each and the third 130.
std::vector<QRect> FlowLayout::arrange(const std::vector<QSize>& sizes, int width, int horizontalSpacing,
                                       int verticalSpacing, bool fillRows)
{
    std::vector<QRect> rects;
    rects.reserve(sizes.size());
    int x = 0, y = 0, rowHeight = 0;
    for (const QSize& size : sizes) {
        // Cut to the row's width, so a long item cannot stick out; a negative width counts as 0.
        const int w = std::min(size.width(), std::max(width, 0));
        if (x > 0 && x + w > width) {
            x = 0;
            y += rowHeight + verticalSpacing;
            rowHeight = 0;
        }
        rects.emplace_back(x, y, w, size.height());
        x += w + horizontalSpacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    if (fillRows)
        fill(rects, width);
    return rects;
}

std::vector<QSize> FlowLayout::visibleSizes() const
{
    std::vector<QSize> sizes;
    for (QLayoutItem* item : items_) {
        // The sizes keep the order of `items_`, which setGeometry() relies on to match them up
        // again.
        if (!item->isEmpty())
            sizes.push_back(item->sizeHint());
    }
    return sizes;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return int(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // When filling, the layout asks for spare width, since it can use it.
    return fillRows_ ? Qt::Horizontal : Qt::Orientations();
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    // Filling changes x and width but not the height; it is passed so that this call stays the
    // same as setGeometry()'s.
    const std::vector<QRect> rects =
        arrange(visibleSizes(), width - m.left() - m.right(), hSpacing_, vSpacing_, fillRows_);
    int bottom = 0;
    for (const QRect& r : rects)
        bottom = std::max(bottom, r.bottom() + 1);
    return bottom + m.top() + m.bottom();
}

QSize FlowLayout::minimumSize() const
{
    // The widest single item; the rows adapt to any width beyond it.
    QSize size;
    for (QLayoutItem* item : items_) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // Everything in one row.
    int width = 0, height = 0, n = 0;
    for (const QSize& s : visibleSizes()) {
        // The spacing goes before each item but the first: widths 50, 30 and 20 with a spacing of
        // 8 give 116.
        width += s.width() + (n++ ? hSpacing_ : 0);
        height = std::max(height, s.height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    const std::vector<QRect> rects = arrange(visibleSizes(), area.width(), hSpacing_, vSpacing_, fillRows_);
    size_t i = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        // The rectangles start at (0, 0), so they are moved to the area inside the margins; `i`
        // advances only for items that have one.
        item->setGeometry(rects[i++].translated(area.topLeft()));
    }
}

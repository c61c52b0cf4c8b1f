/*
 * Lays items out from left to right and starts a new row when the width runs out. arrange() does
 * the computing without touching any item; heightForWidth() and setGeometry() both go through it
 * with the sizes from visibleSizes(), so the height asked for fits the rows then placed. Empty
 * items, such as hidden widgets, are left out of measuring and placing alike.
 */
#include "ui/common/flow_layout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), hSpacing_(horizontalSpacing), vSpacing_(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// A QLayout subclass must delete its own items. The widgets are not deleted with them: they belong
// to their parent widget.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

// The rectangles start at (0, 0), without margins. With widths 60, 60, 60, a width of 130 and a
// spacing of 8, the second item ends at 128 and fits; the third would start at 136, so it opens a
// new row.
std::vector<QRect> FlowLayout::arrange(const std::vector<QSize>& sizes, int width, int horizontalSpacing,
                                       int verticalSpacing)
{
    std::vector<QRect> rects;
    rects.reserve(sizes.size());
    int x = 0, y = 0, rowHeight = 0;
    for (const QSize& size : sizes) {
        // An item wider than the row is cut to it; a negative width, left when margins exceed the
        // space, counts as 0.
        const int w = std::min(size.width(), std::max(width, 0));
        // The test of x keeps an item at the start of a row from wrapping again, which would leave
        // an empty row above it.
        if (x > 0 && x + w > width) {
            x = 0;
            y += rowHeight + verticalSpacing;
            rowHeight = 0;
        }
        rects.emplace_back(x, y, w, size.height());
        x += w + horizontalSpacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return rects;
}

std::vector<QSize> FlowLayout::visibleSizes() const
{
    std::vector<QSize> sizes;
    for (QLayoutItem* item : items_) {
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
    // Null past the end is what Qt expects, and what ends the destructor's loop.
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const std::vector<QRect> rects = arrange(visibleSizes(), width - m.left() - m.right(), hSpacing_, vSpacing_);
    int bottom = 0;
    // QRect::bottom() is the last row of pixels inside, hence the 1.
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
    const std::vector<QRect> rects = arrange(visibleSizes(), area.width(), hSpacing_, vSpacing_);
    size_t i = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        // `i` counts the items that are not empty, in the order visibleSizes() listed them.
        item->setGeometry(rects[i++].translated(area.topLeft()));
    }
}

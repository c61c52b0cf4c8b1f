/*
 * A widget whose private layout does all the arranging: it asks the caller's function for a column
 * count at a given width, then fills equal columns row by row in the order the views were added.
 * Measuring and placing run through the same pass, arrange(), so the height promised to a parent
 * matches the one used when the views are placed at that width.
 */
#include "ui/common/list_card/responsive_grid.h"

#include <algorithm>

class ResponsiveGrid::Layout : public QLayout {
public:
    Layout(ColumnsForWidth columnsForWidth, int columnSpacing, int rowSpacing, QWidget* parent)
        : QLayout(parent), columnsForWidth_(std::move(columnsForWidth)), columnSpacing_(columnSpacing),
          rowSpacing_(rowSpacing)
    {
        setContentsMargins(0, 0, 0, 0);
    }
    // QLayout leaves its items to the subclass, so they are deleted here; the views themselves
    // belong to the parent widget.
    ~Layout() override { qDeleteAll(items_); }

    // At least one column, whatever the function answers: arrange() divides by this count and
    // steps through the views by it.
    int columnsAt(int width) const { return std::max(1, columnsForWidth_(width)); }

    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return int(items_.size()); }
    // value() gives null past the end, which is how Qt's walks over a layout know to stop.
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override
    {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    QSize sizeHint() const override
    {
        // As wide as one column of the widest view; the height of that single column.
        int width = 0;
        for (QLayoutItem* item : items_)
            width = std::max(width, item->sizeHint().width());
        return {width, heightForWidth(width)};
    }
    QSize minimumSize() const override
    {
        int width = 0;
        for (QLayoutItem* item : items_)
            width = std::max(width, item->minimumSize().width());
        return {width, 0};
    }
    void setGeometry(const QRect& rect) override
    {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }

private:
    // Places the items in `rect` (when `apply`), and returns the height they take.
    int arrange(const QRect& rect, bool apply) const
    {
        const int columns = columnsAt(rect.width());
        // The gaps come off before the width is shared: 1000 wide with 3 columns and a spacing of
        // 16 gives (1000 - 32) / 3 = 322, and the 2 pixels left over stay at the right edge.
        const int columnWidth = std::max(0, (rect.width() - (columns - 1) * columnSpacing_) / columns);
        QList<QLayoutItem*> shown;
        for (QLayoutItem* item : items_) {
            // The item of a hidden view is empty; dropping it first lets the later views move up
            // without a hole.
            if (!item->isEmpty())
                shown.append(item);
        }
        int y = rect.y();
        for (qsizetype first = 0; first < shown.size(); first += columns) {
            int rowHeight = 0;
            const qsizetype end = std::min<qsizetype>(first + columns, shown.size());
            for (qsizetype i = first; i < end; ++i) {
                QLayoutItem* item = shown[i];
                rowHeight = std::max(rowHeight, item->hasHeightForWidth() ? item->heightForWidth(columnWidth)
                                                                          : item->sizeHint().height());
            }
            if (apply) {
                for (qsizetype i = first; i < end; ++i) {
                    const int x = rect.x() + int(i - first) * (columnWidth + columnSpacing_);
                    shown[i]->setGeometry(QRect(x, y, columnWidth, rowHeight));
                }
            }
            y += rowHeight + rowSpacing_;
        }
        // Each row added a spacing after itself, so the last one is taken back: two rows of 100
        // with 12 between them end at 224 and give 212.
        return shown.isEmpty() ? 0 : y - rowSpacing_ - rect.y();
    }

    ColumnsForWidth columnsForWidth_;
    int columnSpacing_;
    int rowSpacing_;
    QList<QLayoutItem*> items_;
};

ResponsiveGrid::ResponsiveGrid(ColumnsForWidth columnsForWidth, int spacing, QWidget* parent)
    : ResponsiveGrid(std::move(columnsForWidth), spacing, spacing, parent)
{
}

ResponsiveGrid::ResponsiveGrid(ColumnsForWidth columnsForWidth, int columnSpacing, int rowSpacing, QWidget* parent)
    : QWidget(parent)
{
    layout_ = new Layout(std::move(columnsForWidth), columnSpacing, rowSpacing, this);
}

void ResponsiveGrid::addWidget(QWidget* view)
{
    layout_->addWidget(view);
}

int ResponsiveGrid::columns() const
{
    return layout_->columnsAt(width());
}

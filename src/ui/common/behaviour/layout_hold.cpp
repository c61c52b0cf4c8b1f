#include "ui/common/behaviour/layout_hold.h"

#include <QLayout>
#include <QWidget>

LayoutHold::LayoutHold(QWidget* view)
{
    // From the view's own layout, if it has one, up to the first view above without one.
    for (QWidget* w = view; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        QLayout* layout = w->layout();
        if (!layout) {
            if (w == view)
                continue;
            break;
        }
        if (!layout->isEnabled())
            continue; // an outer hold keeps it, and lays it out on its release
        layout->setEnabled(false);
        held_.emplace_back(layout);
    }
}

LayoutHold::~LayoutHold()
{
    for (const QPointer<QLayout>& layout : held_) {
        if (!layout)
            continue;
        layout->setEnabled(true);
        // A hidden view is laid out when it shows.
        if (layout->parentWidget() && layout->parentWidget()->isVisible())
            layout->activate();
    }
}

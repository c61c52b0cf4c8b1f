#include "ui/common/list_card/sideways_scroll.h"

#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

SidewaysScroll::SidewaysScroll(QWidget* row, int height, QWidget* parent) : QScrollArea(parent), height_(height)
{
    setObjectName(QStringLiteral("sidewaysScroll"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    // The views stand above the scroll bar, not under it.
    row->setContentsMargins(0, 0, 0, horizontalScrollBar()->sizeHint().height());
    setWidget(row);
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    // A child that takes the focus is scrolled into view.
    for (QWidget* child : row->findChildren<QWidget*>())
        child->installEventFilter(this);
    // The row keeps its natural width (the scroll area would squeeze it to the viewport),
    // and the area the row's height, also when the text size changes them.
    row->installEventFilter(this);
    keepNaturalSize();
}

void SidewaysScroll::keepNaturalSize()
{
    if (QWidget* row = widget()) {
        const QSize natural = row->sizeHint();
        row->setMinimumWidth(natural.width());
        setFixedHeight(std::max(height_, natural.height()));
    }
}

void SidewaysScroll::wheelEvent(QWheelEvent* event)
{
    // A vertical wheel moves the row along; a row that needs no scrolling lets the page
    // scroll instead.
    QScrollBar* bar = horizontalScrollBar();
    if (bar->maximum() == 0) {
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    const int step = delta.x() != 0 ? delta.x() : delta.y();
    bar->setValue(bar->value() - step);
    event->accept();
}

bool SidewaysScroll::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        keepNaturalSize();
    if (event->type() == QEvent::FocusIn && watched != widget()) {
        if (auto* child = qobject_cast<QWidget*>(watched))
            ensureWidgetVisible(child, 16, 0);
    }
    return QScrollArea::eventFilter(watched, event);
}

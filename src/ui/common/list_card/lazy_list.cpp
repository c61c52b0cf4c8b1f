#include "ui/common/list_card/lazy_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

LazyList::LazyList(int rowHeight, QWidget* parent)
    : QAbstractScrollArea(parent), measured_(rowHeight <= 0), rowHeight_(std::max(1, rowHeight))
{
    setObjectName(QStringLiteral("lazyList"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(rowHeight_);
}

LazyList::~LazyList()
{
    // The rows die after the list, with the viewport: nobody is left to tell.
    for (QObject* row : viewport()->children())
        disconnect(row, nullptr, this, nullptr);
}

void LazyList::setRows(int count, RowFactory factory, RowKey key)
{
    int focused = focusedIndex();
    QWidget* focusedRow = focused >= 0 ? rows_[focused] : nullptr;
    count_ = std::max(0, count);
    factory_ = std::move(factory);
    // Rows that may come again wait, unlisted, to be placed by their key.
    for (auto it = rows_.begin(); it != rows_.end();) {
        const auto known = keys_.find(it->second);
        if (key && known != keys_.end() && !kept_.count(known->second)) {
            kept_.emplace(known->second, it->second);
            it = rows_.erase(it);
        } else {
            dropRow(it++);
        }
    }
    key_ = std::move(key);
    current_ = std::clamp(focused >= 0 ? focused : current_, 0, std::max(0, count_ - 1));
    measureRows();
    updateRange();
    layoutRows();
    dropKept();
    // The focused row, kept, moves with its record.
    for (const auto& [index, w] : rows_) {
        if (w == focusedRow)
            current_ = index;
    }
    if (focused >= 0 && count_ > 0)
        focusRow(current_);
}

QWidget* LazyList::row(int index) const
{
    const auto it = rows_.find(index);
    return it == rows_.end() ? nullptr : it->second;
}

void LazyList::scrollToRow(int index)
{
    if (index < 0 || index >= count_)
        return;
    QScrollBar* bar = verticalScrollBar();
    const int top = index * rowHeight_;
    const int bottom = top + rowHeight_;
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + viewport()->height())
        bar->setValue(bottom - viewport()->height());
    layoutRows();
}

void LazyList::focusRow(int index)
{
    if (count_ == 0)
        return;
    current_ = std::clamp(index, 0, count_ - 1);
    scrollToRow(current_);
    if (QWidget* w = row(current_))
        w->setFocus(Qt::OtherFocusReason);
}

int LazyList::focusedIndex() const
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !viewport()->isAncestorOf(focus))
        return -1;
    for (const auto& [index, w] : rows_) {
        if (w == focus || w->isAncestorOf(focus))
            return index;
    }
    return -1;
}

void LazyList::dropRow(std::map<int, QWidget*>::iterator it)
{
    QWidget* w = it->second;
    rows_.erase(it);
    keys_.erase(w);
    // Later: the row may be the one whose handler caused the change.
    w->hide();
    w->deleteLater();
}

void LazyList::dropKept()
{
    for (const auto& [key, w] : kept_) {
        keys_.erase(w);
        w->hide();
        w->deleteLater();
    }
    kept_.clear();
}

void LazyList::measureRows()
{
    if (!measured_ || count_ == 0 || !factory_)
        return;
    // A hidden list has neither its width nor a reason to build: it measures when shown.
    if (!isVisible()) {
        measurePending_ = true;
        return;
    }
    measurePending_ = false;
    QWidget* first = buildRow(0);
    if (!first)
        return;
    first->ensurePolished();
    const int width = viewport()->width();
    rowHeight_ = std::max({1, first->hasHeightForWidth() ? first->heightForWidth(width) : first->sizeHint().height(),
                           first->minimumSizeHint().height()});
    verticalScrollBar()->setSingleStep(rowHeight_);
}

QWidget* LazyList::buildRow(int index)
{
    const QString key = key_ ? key_(index) : QString();
    if (const auto kept = kept_.find(key); key_ && kept != kept_.end()) {
        QWidget* w = kept->second;
        kept_.erase(kept);
        rows_[index] = w;
        return w;
    }
    QWidget* w = factory_(index);
    if (!w)
        return nullptr;
    // Reparenting a built row would restyle all its views again.
    if (w->parentWidget() != viewport())
        w->setParent(viewport());
    // The list is the Tab stop; its rows take the focus from the keyboard's arrows.
    w->setFocusPolicy(Qt::ClickFocus);
    rows_[index] = w;
    if (key_)
        keys_[w] = key;
    // A row deleted by someone else is built again when next in view.
    connect(w, &QObject::destroyed, this, [this, w] {
        keys_.erase(w);
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->second == w) {
                kept_.erase(it);
                break;
            }
        }
        for (auto it = rows_.begin(); it != rows_.end(); ++it) {
            if (it->second == w) {
                rows_.erase(it);
                break;
            }
        }
    });
    return w;
}

void LazyList::updateRange()
{
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, count_ * rowHeight_ - viewport()->height()));
}

void LazyList::layoutRows()
{
    if (measurePending_ && isVisible()) {
        measureRows();
        updateRange();
    }
    const int offset = verticalScrollBar()->value();
    // The rows in sight are built; rows built before stay until they are `overscan` rows out
    // of it, so that scrolling back and forth does not build them again. None is built ahead:
    // one scrolled into view is built before the view paints, and the first frame pays only
    // for what it shows.
    const int firstInView = std::max(0, offset / rowHeight_);
    const int lastInView = std::min(count_ - 1, (offset + viewport()->height() - 1) / rowHeight_);
    const int first = firstInView - overscan;
    const int last = lastInView + overscan;
    const int focused = focusedIndex();
    for (auto it = rows_.begin(); it != rows_.end();) {
        const int index = it->first;
        if ((index < first || index > last || index >= count_) && index != focused)
            dropRow(it++);
        else
            ++it;
    }
    // Rows are built once the list is on screen, at its real size: a page made before it is
    // pushed builds none for its default size, and none that the push would restyle again.
    for (int i = firstInView; i <= lastInView && factory_ && isVisible(); ++i) {
        if (!rows_.count(i))
            buildRow(i);
    }
    for (const auto& [index, w] : rows_) {
        w->setGeometry(0, index * rowHeight_ - offset, viewport()->width(), rowHeight_);
        w->show();
    }
}

bool LazyList::focusNextPrevChild(bool next)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return QAbstractScrollArea::focusNextPrevChild(next);
    // Out of the list as a whole: the rows are not stops of their own, and rows built
    // late sit at the end of the window's focus chain.
    for (QWidget* w = next ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

void LazyList::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (count_ > 0)
        focusRow(current_);
}

void LazyList::keyPressEvent(QKeyEvent* event)
{
    const int focused = focusedIndex();
    const int from = focused >= 0 ? focused : current_;
    int to = -1;
    switch (event->key()) {
    case Qt::Key_Down:
        to = from + 1;
        break;
    case Qt::Key_Up:
        to = from - 1;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = count_ - 1;
        break;
    case Qt::Key_PageDown:
        to = from + std::max(1, viewport()->height() / rowHeight_ - 1);
        break;
    case Qt::Key_PageUp:
        to = from - std::max(1, viewport()->height() / rowHeight_ - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (count_ > 0)
        focusRow(to);
    event->accept();
}

void LazyList::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateRange();
    layoutRows();
}

void LazyList::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    layoutRows();
}

void LazyList::scrollContentsBy(int, int)
{
    layoutRows();
}

QSize LazyList::viewportSizeHint() const
{
    return {viewport()->width(), count_ * rowHeight_};
}

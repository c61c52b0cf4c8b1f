/*
 * Keeps a stack of pages over one root widget. The entries_ list holds the order, and the stacked
 * layout shows one widget of it at a time. A push records the page, its callback and the focus,
 * then shows it; close() undoes this from the top down and calls back last. After each change of
 * the stack showTop() picks the visible widget.
 */
#include "ui/common/navigator.h"

#include "ui/common/kept_page.h"
#include "ui/common/page.h"
#include "ui/common/window_lookup.h"

#include <QApplication>
#include <QStackedLayout>

#include <algorithm>

Navigator::Navigator(QWidget* parent) : QWidget(parent)
{
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
}

// Without the disconnect, pages deleted by the base class destructor would call forget() when
// entries_ no longer exists.
Navigator::~Navigator()
{
    // Pages die with the navigator; nobody is left to tell.
    for (Entry& entry : entries_)
        disconnect(entry.page, nullptr, this, nullptr);
}

Navigator* Navigator::of(const QWidget* context)
{
    return findForWindow<Navigator>(context);
}

// The new root goes in at index 0, under the pages, and showTop() keeps an open page in front of
// it.
void Navigator::setRoot(QWidget* root)
{
    if (root_) {
        stack_->removeWidget(root_);
        root_->deleteLater();
    }
    root_ = root;
    if (root_)
        stack_->insertWidget(0, root_);
    showTop();
}

void Navigator::push(Page* page)
{
    pushAny(page, {});
}

void Navigator::pushAny(Page* page, AnyResult onResult)
{
    Q_ASSERT(page);
    // A page already on the stack is refused, and the callback of that second push is dropped
    // uncalled.
    if (std::any_of(entries_.begin(), entries_.end(), [page](const Entry& e) { return e.page == page; })) {
        qWarning("Navigator: the page is already on the stack");
        return;
    }
    // Read before the new page is shown, since that moves the focus. Focus outside the navigator
    // is not recorded.
    QWidget* focused = QApplication::focusWidget();
    entries_.push_back({page, std::move(onResult), isAncestorOf(focused) ? focused : nullptr});
    connect(page, &QObject::destroyed, this, &Navigator::forget);
    stack_->addWidget(page);
    page->setPushed(true);
    showTop();
    page->setFocus(Qt::OtherFocusReason);
    Q_EMIT depthChanged(depth());
}

Page* Navigator::top() const
{
    return entries_.empty() ? nullptr : entries_.back().page;
}

void Navigator::popToRoot()
{
    if (!entries_.empty())
        close(entries_.front().page, std::nullopt);
}

void Navigator::close(Page* page, std::optional<std::any> value)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [page](const Entry& e) { return e.page == page; });
    if (it == entries_.end())
        return; // closed already
    const auto index = std::distance(entries_.begin(), it);
    // With pages A, B, C open, closing A first closes C, then B. The depth is read anew each
    // round, because the callbacks run in between.
    while (depth() > index + 1)
        close(entries_.back().page, std::nullopt);

    // The entry is moved out first, so the callback at the end works on a stack without this page.
    Entry entry = std::move(entries_.back());
    entries_.pop_back();
    // Stops a later deletion of the page from reaching forget() through destroyed().
    disconnect(page, nullptr, this, nullptr);
    stack_->removeWidget(page);
    page->setPushed(false);
    page->hide();
    // A kept page stays, hidden, for its next open (kept_page.h).
    if (!KeptPages::isKept(page))
        page->deleteLater();
    showTop();
    if (entry.focusBefore)
        entry.focusBefore->setFocus(Qt::OtherFocusReason);
    Q_EMIT depthChanged(depth());
    if (entry.onResult)
        entry.onResult(std::move(value));
}

// Only the address is compared, because the page is already being destroyed. Pages above it stay
// open.
void Navigator::forget(QObject* page)
{
    // A page deleted by someone else counts as closed without a value.
    auto it = std::find_if(entries_.begin(), entries_.end(), [page](const Entry& e) { return e.page == page; });
    if (it == entries_.end())
        return;
    Entry entry = std::move(*it);
    entries_.erase(it);
    showTop();
    Q_EMIT depthChanged(depth());
    if (entry.onResult)
        entry.onResult(std::nullopt);
}

void Navigator::showTop()
{
    if (Page* page = top())
        stack_->setCurrentWidget(page);
    else if (root_)
        stack_->setCurrentWidget(root_);
}

void Navigator::warnWrongType(const std::any& value, const char* expected)
{
    qCritical("Navigator: a page closed with a %s where the opener expects a %s", value.type().name(), expected);
    Q_ASSERT_X(false, "Navigator", "a page closed with a value of another type");
}

#include "ui/common/page/navigator.h"

#include "ui/common/page/kept_page.h"
#include "ui/common/page/page.h"
#include "ui/common/page/shell_nav.h"
#include "ui/common/private/window_lookup.h"

#include <QApplication>
#include <QStackedLayout>

#include <algorithm>

Navigator::Navigator(QWidget* parent) : QWidget(parent)
{
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
}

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
    // The focus went with the view replaced (the set-up's "Start"), or was nowhere yet.
    if (root_ && !top())
        focusFirstControl(root_);
}

void Navigator::push(Page* page)
{
    pushAny(page, {});
}

void Navigator::pushAny(Page* page, AnyResult onResult)
{
    Q_ASSERT(page);
    if (std::any_of(entries_.begin(), entries_.end(), [page](const Entry& e) { return e.page == page; })) {
        qWarning("Navigator: the page is already on the stack");
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    entries_.push_back({page, std::move(onResult), focused && focused->window() == window() ? focused : nullptr});
    connect(page, &QObject::destroyed, this, &Navigator::forget);
    stack_->addWidget(page);
    page->setPushed(true);
    // Let go first: the stack would hand the focus to some control of the new page itself
    // before the page gives it to its first, and a screen reader would read both.
    if (focused && isAncestorOf(focused))
        focused->clearFocus();
    showTop();
    // Straight to the first control: a page given the focus passes it on, but a screen reader
    // is told of the page after the control, and would end on the page.
    focusFirstControl(page);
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
    while (depth() > index + 1)
        close(entries_.back().page, std::nullopt);

    Entry entry = std::move(entries_.back());
    entries_.pop_back();
    disconnect(page, nullptr, this, nullptr);
    // Let go before the page hides: hidden with the focus inside, it would send the focus on
    // to whatever follows in the window's chain (the rail's first destination).
    if (QWidget* focused = QApplication::focusWidget(); focused && (focused == page || page->isAncestorOf(focused)))
        focused->clearFocus();
    showTop();
    stack_->removeWidget(page);
    page->setPushed(false);
    page->hide();
    // A kept page stays, hidden, for its next open (kept_page.h).
    if (!KeptPages::isKept(page))
        page->deleteLater();
    QWidget* opener = entry.focusBefore;
    if (opener && opener->isVisibleTo(opener->window()) && opener->isEnabled())
        opener->setFocus(Qt::OtherFocusReason);
    else
        focusShownPage();
    Q_EMIT depthChanged(depth());
    if (entry.onResult)
        entry.onResult(std::move(value));
}

QWidget* Navigator::shownPage() const
{
    if (Page* page = top())
        return page;
    if (auto* host = dynamic_cast<TabHost*>(root_.data())) {
        if (QWidget* tab = host->shownTab())
            return tab;
    }
    return root_;
}

void Navigator::focusShownPage()
{
    focusFirstControl(shownPage());
}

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

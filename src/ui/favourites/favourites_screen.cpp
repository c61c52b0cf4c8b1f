/*
 * Builds two scrolling pages, favourites and recent, in a stack under a tab bar, and switches
 * between them. The tab bar holds the current index: the shortcuts and the sideways drag only set
 * the tab, and its currentChanged signal moves the stack. That works because tabs, stack pages and
 * lists_ are filled in the same order. The drag is found by a filter on the whole application,
 * which remembers a press inside the pages and measures it at the release.
 */
#include "ui/favourites/favourites_screen.h"

#include "ui/common/page/page_body.h"
#include "ui/common/page/page_column.h"
#include "ui/favourites/favourites_list.h"

#include <QApplication>
#include <QMouseEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

FavouritesScreen::FavouritesScreen(QWidget* parent) : Page(tr("Favourites & Recent"), parent)
{
    setObjectName(QStringLiteral("favouritesScreen"));
    tabs_ = new QTabBar;
    tabs_->setObjectName(QStringLiteral("favouritesTabs"));
    tabs_->setAccessibleName(tr("Favourites and recent")); // not the name of the tab chosen
    tabs_->addTab(tr("Favourites"));
    tabs_->addTab(tr("Recent"));
    tabs_->setExpanding(true);
    tabs_->setDrawBase(false);
    tabs_->setFocusPolicy(Qt::StrongFocus);
    // Over the lists' column, as wide as its padded content.
    auto* tabsBox = new QWidget;
    auto* tabsColumn = new QVBoxLayout(tabsBox);
    const QMargins padding = PageBody::defaultPadding;
    tabsColumn->setContentsMargins(padding.left(), 0, padding.right(), 0);
    tabsColumn->addWidget(tabs_);
    addUnderBar(centredColumn(tabsBox, PageBody::defaultMaxWidth));

    pages_ = new QStackedWidget;
    for (FavouritesList::Kind kind : {FavouritesList::Kind::favourites, FavouritesList::Kind::recent}) {
        auto* body = new PageBody;
        lists_[int(kind)] = new FavouritesList(kind);
        body->addWidget(lists_[int(kind)]);
        pages_->addWidget(body);
    }
    setBody(pages_);
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);

    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [this] { step(1); });
    // Qt reports Tab with Shift held as Key_Backtab, so a sequence with Key_Tab would not match
    // here.
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    previous->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [this] { step(-1); });

    // A drag starts on whatever row is under the pointer, so the page watches the presses
    // and releases meant for its own views.
    qApp->installEventFilter(this);
    setFocusProxy(tabs_);
}

FavouritesList* FavouritesScreen::list(int tab) const
{
    return lists_[tab];
}

int FavouritesScreen::currentTab() const
{
    return tabs_->currentIndex();
}

void FavouritesScreen::step(int delta)
{
    // Adding the count keeps the remainder from going negative: from tab 0, step(-1) gives (0 - 1
    // + 2) % 2 = 1.
    tabs_->setCurrentIndex((tabs_->currentIndex() + delta + tabs_->count()) % tabs_->count());
}

bool FavouritesScreen::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!press && !release)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !pages_->isAncestorOf(widget))
        return false;
    const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    if (press) {
        pressedAt_ = at;
        return false;
    }
    if (!pressedAt_)
        return false;
    const QPoint moved = at - *pressedAt_;
    // Cleared before the test, so a press is measured against one release only.
    pressedAt_.reset();
    // A move of (-90, 30) counts, as 90 > 60, while (90, 50) does not, as 90 is under 100.
    if (std::abs(moved.x()) >= swipeDistance && std::abs(moved.x()) > 2 * std::abs(moved.y())) {
        // Taking the release keeps the row under the pointer from also treating the drag as a
        // click.
        tabs_->setCurrentIndex(moved.x() < 0 ? 1 : 0);
        return true;
    }
    return false;
}

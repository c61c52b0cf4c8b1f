#include "ui/common/page/kept_page.h"

#include "ui/common/behaviour/lay_out_hidden.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page.h"
#include "ui/common/page/state_access.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {

const char* const kKeptPage = "td_keptPage";
// What a kept page was last laid out for while closed: the Navigator's place, and the look.
const char* const kLaidOutPlace = "td_keptPlace";
const char* const kLaidOutLook = "td_keptLook";

Page* keptOf(const Navigator& navigator, const QMetaObject& kind)
{
    for (QObject* child : navigator.children()) {
        auto* page = qobject_cast<Page*>(child);
        if (page && page->metaObject() == &kind && KeptPages::isKept(page))
            return page;
    }
    return nullptr;
}

// Made in its place, a hidden child of the Navigator: a page built loose and put in afterwards
// has its whole tree restyled once more when it moves in.
Page* makeKept(Navigator& navigator, const KeptPages::Make& make)
{
    Page* page = make(&navigator);
    page->hide();
    page->setProperty(kKeptPage, true);
    StateAccess::refreshWhenShown(page);
    return page;
}

void layOutClosed(Page* page, const QRect& place, int look)
{
    page->setProperty(kLaidOutPlace, place);
    page->setProperty(kLaidOutLook, look);
    layOutHidden(page, place);
}

bool laidOutFor(const Page* page, const QRect& place, int look)
{
    return page->property(kLaidOutPlace).toRect() == place && page->property(kLaidOutLook).toInt() == look;
}

// As a fresh page opens: at the top, showing the state as it is now.
void openAgain(Page* page)
{
    if (auto* scroll = qobject_cast<QAbstractScrollArea*>(page->body())) {
        for (QScrollBar* bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()})
            bar->setValue(bar->minimum());
    }
    StateAccess::refreshHeldNow(page);
}

} // namespace

namespace KeptPages {

Page* open(const QWidget* context, const QMetaObject& kind, const Make& make)
{
    Navigator* navigator = Navigator::of(context);
    if (!navigator)
        return make(nullptr);
    Page* page = keptOf(*navigator, kind);
    if (!page)
        return makeKept(*navigator, make);
    if (page->isPushed())
        return make(nullptr);
    openAgain(page);
    return page;
}

bool buildAhead(Navigator& navigator, const QMetaObject& kind, const Make& make, int look)
{
    if (keptOf(navigator, kind))
        return false;
    layOutClosed(makeKept(navigator, make), navigator.contentsRect(), look);
    return true;
}

bool layOutAgain(Navigator& navigator, int look)
{
    const QRect place = navigator.contentsRect();
    for (QObject* child : navigator.children()) {
        auto* page = qobject_cast<Page*>(child);
        if (page && isKept(page) && !page->isPushed() && !laidOutFor(page, place, look)) {
            layOutClosed(page, place, look);
            return true;
        }
    }
    return false;
}

bool isKept(const Page* page)
{
    return page->property(kKeptPage).toBool();
}

} // namespace KeptPages

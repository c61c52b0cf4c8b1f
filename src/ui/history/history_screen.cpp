/*
 * Puts one history view into a page body as its only content and passes the page's focus to it.
 */
#include "ui/history/history_screen.h"

#include "ui/common/page/page_body.h"
#include "ui/history/history_view.h"

HistoryScreen::HistoryScreen(QWidget* parent) : Page(tr("Daily History"), parent)
{
    setObjectName(QStringLiteral("historyScreen"));
    view_ = new HistoryView;
    auto* body = new PageBody;
    body->addWidget(view_);
    setBody(body);
    setFocusProxy(view_);
}

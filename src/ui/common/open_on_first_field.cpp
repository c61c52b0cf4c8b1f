/*
 * Passes the focus a page receives on to the first tab stop in its body, using an event filter
 * that is a child of the page and goes with it.
 */
#include "ui/common/open_on_first_field.h"

#include "ui/common/first_tab_stop.h"
#include "ui/common/page.h"

#include <QEvent>

namespace {

class FirstFieldOnFocus : public QObject {
public:
    explicit FirstFieldOnFocus(Page* page) : QObject(page), page_(page) { page->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == page_ && event->type() == QEvent::FocusIn) {
            // As Tab would reach it: a field then selects what it holds.
            if (QWidget* first = firstTabStop(page_->body()))
                first->setFocus(Qt::TabFocusReason);
        }
        // The event is not consumed, so the page still gets its own FocusIn.
        return false;
    }

private:
    Page* page_;
};

} // namespace

void openOnFirstField(Page* page)
{
    new FirstFieldOnFocus(page);
}

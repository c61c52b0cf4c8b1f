#include "ui/common/page/state_view.h"

#include "data/app_state/app_state.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/page/state_access.h"

#include <QApplication>
#include <QVBoxLayout>

StateView::StateView(const QString& date, QWidget* parent) : QWidget(parent), date_(date)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    StateAccess::app(this, [this] { refresh(); });
}

void StateView::setDate(const QString& date)
{
    if (date == date_)
        return;
    date_ = date;
    refresh();
}

bool StateView::showState(AppState&)
{
    return false;
}

void StateView::refresh()
{
    if (content_ && showState(StateAccess::appRead()))
        return;
    rebuild();
}

void StateView::rebuild()
{
    // A control that had the focus keeps it across the rebuild (found again by its object
    // name), so a keyboard user can press a chip twice.
    QWidget* focused = QApplication::focusWidget();
    const bool hadFocus = content_ && content_->isAncestorOf(focused);
    const QString focusedName = hadFocus ? focused->objectName() : QString();
    AppState& state = StateAccess::appRead();
    QPointer<QWidget> old = content_;
    content_ = build(state);
    showState(state);
    layout()->addWidget(content_);
    if (!old)
        return;
    // Later: the handler of one of its views may be what led here.
    old->hide();
    layout()->removeWidget(old);
    old->deleteLater();
    // Made while the window is shown, the new views joined its Tab order at its end.
    putTabStopsInPlace(this);
    if (hadFocus) {
        QWidget* again = focusedName.isEmpty() ? nullptr : content_->findChild<QWidget*>(focusedName);
        (again ? again : this)->setFocus(Qt::OtherFocusReason);
    }
}

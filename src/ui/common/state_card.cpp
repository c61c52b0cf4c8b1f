#include "ui/common/state_card.h"

#include "data/app_state/app_state.h"
#include "ui/common/state_access.h"

#include <QApplication>
#include <QVBoxLayout>

StateCard::StateCard(const QString& date, QWidget* parent) : QWidget(parent), date_(date)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void StateCard::setDate(const QString& date)
{
    if (date == date_)
        return;
    date_ = date;
    rebuild();
}

void StateCard::rebuild()
{
    // A control that had the focus keeps it across the rebuild (found again by its object
    // name), so a keyboard user can press a chip twice.
    QWidget* focused = QApplication::focusWidget();
    const bool hadFocus = content_ && content_->isAncestorOf(focused);
    const QString focusedName = hadFocus ? focused->objectName() : QString();
    // Made in place: a widget moved into a new parent is restyled with all it holds.
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    AppState& state = StateAccess::app(holder, [this] { rebuild(); });
    layout->addWidget(build(state));
    if (QWidget* old = content_) {
        // This runs inside the old content's own subscription: unsubscribe it now, and let
        // it go once that call has returned.
        for (QObject* child : old->children())
            QObject::disconnect(&state, static_cast<const char*>(nullptr), child, static_cast<const char*>(nullptr));
        old->hide();
        this->layout()->removeWidget(old);
        old->deleteLater();
    }
    content_ = holder;
    this->layout()->addWidget(holder);
    if (hadFocus) {
        QWidget* again = focusedName.isEmpty() ? nullptr : holder->findChild<QWidget*>(focusedName);
        (again ? again : this)->setFocus(Qt::OtherFocusReason);
    }
}

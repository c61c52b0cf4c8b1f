#include "ui/common/menu_button.h"

#include <QAction>
#include <QMenu>

MenuButton::MenuButton(const QString& name, QWidget* parent) : IconButton(MaterialIcon::moreVert, name, parent)
{
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("menuButtonMenu"));
    connect(this, &QAbstractButton::clicked, this, &MenuButton::openMenu);
}

QAction* MenuButton::addItem(const QString& label, std::function<void()> action)
{
    QAction* item = menu_->addAction(label);
    // Queued: the action may rebuild the view that holds this button.
    connect(
        item, &QAction::triggered, this,
        [action = std::move(action)] {
            if (action)
                action();
        },
        Qt::QueuedConnection);
    return item;
}

void MenuButton::openMenu()
{
    if (menu_->isEmpty())
        return;
    menu_->popup(mapToGlobal(QPoint(0, height())));
    // From the keyboard the first item is ready for Enter.
    menu_->setActiveAction(menu_->actions().constFirst());
}

#include "ui/common/control/menu_button.h"

#include <QMenu>
#include <QScrollArea>

MenuButton::MenuButton(MaterialIcon icon, const QString& name, std::function<void(QMenu&)> fill, QWidget* parent)
    : IconButton(icon, name, parent), fill_(std::move(fill))
{
    connect(this, &QAbstractButton::clicked, this, &MenuButton::openMenu);
}

QMenu* MenuButton::menu() const
{
    return menu_;
}

QMenu* MenuButton::openMenu()
{
    if (menu_)
        menu_->close();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menuButtonMenu"));
    // Hidden, not closed, when an item is chosen; the item's handler runs before the deletion.
    connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    if (fill_)
        fill_(*menu);
    menu_ = menu;
    if (menu->actions().isEmpty())
        return menu;
    // From the keyboard the first item is ready for Enter.
    menu->setActiveAction(menu->actions().constFirst());
    // A button the page has scrolled partly out of sight comes into sight first: the page
    // does not move under a menu once it is open.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(this, 0, 0);
            break;
        }
    }
    // Under the button, its end edge in line with the button's.
    const QPoint below = mapToGlobal(QPoint(width(), height()));
    menu->popup(QPoint(below.x() - menu->sizeHint().width(), below.y()));
    return menu;
}

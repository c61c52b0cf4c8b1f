#pragma once
// An icon button that opens a pop-up menu of actions under itself ("More actions"). The
// menu is filled anew at each opening, so that its items follow the current state, and is
// shown with popup(): nothing waits for the choice, each action runs its own handler. The
// first item is active at opening, so Enter chooses it from the keyboard. An action that may
// rebuild the view holding this button connects queued, so that it runs after the menu is gone.
//
//     auto* more = new MenuButton(MaterialIcon::moreVert, tr("More actions"), [this](QMenu& menu) {
//         menu.addAction(tr("Print"), this, &Screen::print);
//     }, this);

#include "ui/common/control/icon_button.h"

#include <QPointer>

#include <functional>

class QMenu;

class MenuButton : public IconButton {
    Q_OBJECT
public:
    MenuButton(MaterialIcon icon, const QString& name, std::function<void(QMenu&)> fill, QWidget* parent = nullptr);

    // Fills and shows the menu, which is deleted once it hides. menu(): the one showing, or null.
    QMenu* openMenu();
    QMenu* menu() const;

private:
    std::function<void(QMenu&)> fill_;
    QPointer<QMenu> menu_;
};

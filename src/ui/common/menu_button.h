#pragma once
// The "more" button of a row or an app bar: a round icon button named by its tooltip that
// opens a pop-up menu of actions under itself (QMenu::popup, so nothing waits in a nested
// event loop). A click, Enter or Space opens the menu; the arrow keys and Enter then work
// inside it. An item's action runs after the menu has closed.

#include "ui/common/icon_button.h"

#include <QString>

#include <functional>

class QAction;
class QMenu;

class MenuButton : public IconButton {
    Q_OBJECT
public:
    explicit MenuButton(const QString& name, QWidget* parent = nullptr);

    QAction* addItem(const QString& label, std::function<void()> action);
    QMenu* menu() const { return menu_; }
    void openMenu();

private:
    QMenu* menu_;
};

#pragma once
// What the user marked as favourite and what was used lately, on two tabs ("Favourites",
// "Recent") over two scrolling pages. Ctrl+Tab, the arrow keys on the tab bar and a
// sideways drag across a page switch between them. Gives no result.

#include "ui/common/page/page.h"

#include <QPoint>

#include <optional>

class FavouritesList;
class QStackedWidget;
class QTabBar;

class FavouritesScreen : public Page {
    Q_OBJECT
public:
    static constexpr int swipeDistance = 80;

    explicit FavouritesScreen(QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    FavouritesList* list(int tab) const;
    int currentTab() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step(int delta);

    QTabBar* tabs_;
    QStackedWidget* pages_;
    FavouritesList* lists_[2] = {};
    std::optional<QPoint> pressedAt_;
};

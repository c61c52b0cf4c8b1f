#pragma once
// The shopping list: every item grouped by aisle in the aisles' order, each aisle's items in
// list order, with the count bought, "Clear Purchased" while anything is bought, and "Add
// Item". It follows the state: a change that only ticks items updates their rows in place;
// any other change rebuilds the list, keeping the scroll position and the focus.

#include "data/app_state/state_data.h"
#include "ui/common/page/page.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

class AppState;
class ExtendedFab;
class PageBody;
class QLabel;
class QPushButton;
class ShoppingRow;

class ShoppingScreen : public Page {
    Q_OBJECT
public:
    explicit ShoppingScreen(QWidget* parent = nullptr);

    QPushButton* clearButton() const { return clear_; }
    ExtendedFab* addButton() const { return add_; }

private:
    void refresh();
    void rebuild(const AppState& state);
    void updateCounts(const AppState& state);
    void clearPurchased();

    PageBody* body_;
    QPushButton* clear_;
    ExtendedFab* add_;
    QPointer<QWidget> content_;
    QPointer<QLabel> summary_;
    QHash<QString, QPointer<ShoppingRow>> rows_; // by item id
    QStringList shape_;                          // what the rows show, but for the ticks
};

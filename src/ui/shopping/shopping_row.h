#pragma once
// One row of the shopping list: a check mark showing whether the item is bought, the title
// ("<quantity> <name>", or the name alone), struck through and muted once bought, the
// recipe it came from, and the "Item options" menu (Edit, Delete). setDone() updates the
// row in place, so that a tick keeps the list's scroll position and the focus.

#include "data/app_state/state_data.h"
#include "ui/common/list_card/list_row.h"

class IconButton;
class MenuButton;

class ShoppingRow : public ListRow {
    Q_OBJECT
public:
    explicit ShoppingRow(Shared<ShoppingItem> item, QWidget* parent = nullptr);

    const Shared<ShoppingItem>& item() const { return item_; }
    IconButton* checkBox() const { return check_; }
    MenuButton* menuButton() const { return menu_; }
    // Shows the item's done flag as it is now.
    void syncDone();

Q_SIGNALS:
    void ticked(bool done);
    void editRequested();
    void deleteRequested();

private:
    Shared<ShoppingItem> item_;
    IconButton* check_;
    MenuButton* menu_;
};

// "2 cups Spinach", or "Spinach" without a quantity.
QString shoppingTitle(const ShoppingItem& item);

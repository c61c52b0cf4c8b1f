#pragma once
// The dialog that adds a shopping item (`item` null) or edits one in place. For a new item
// the category follows the name as typed until the user picks one. Saving trims both texts;
// a blank name saves nothing. A new item gets a fresh id; an edited one keeps its done flag
// and recipe. Either goes through saveShoppingItem. Cancel and Esc change nothing.

#include "data/app_state/state_data.h"

class QDialog;
class QWidget;

QDialog* editShoppingItem(const QWidget* context, Shared<ShoppingItem> item);

#pragma once
// The shopping list's aisles in display order; the same list fills the item dialog's
// category drop-down.

#include <QString>
#include <QStringList>

struct ShoppingItem;

const QStringList& shoppingAisles();
// The aisle the item is listed under: its category, or "Other" for a category that is none
// of the aisles (a backup or an older file may hold any text), so that every item can be
// seen, ticked, edited and deleted.
QString shownAisle(const ShoppingItem& item);

/*
 * Keeps one fixed aisle list, built on the first call and handed out by reference, and maps an
 * item's category onto it by exact, case-sensitive match: "dairy" goes under "Other".
 */
#include "ui/shopping/shopping_aisles.h"

#include "domain/models/shopping_item.h"

const QStringList& shoppingAisles()
{
    static const QStringList aisles{
        QStringLiteral("Produce"),   QStringLiteral("Meat"),   QStringLiteral("Seafood"), QStringLiteral("Dairy"),
        QStringLiteral("Eggs"),      QStringLiteral("Frozen"), QStringLiteral("Pantry"),  QStringLiteral("Spices"),
        QStringLiteral("Oils/Fats"), QStringLiteral("Other"),
    };
    return aisles;
}

QString shownAisle(const ShoppingItem& item)
{
    return shoppingAisles().contains(item.category) ? item.category : QStringLiteral("Other");
}

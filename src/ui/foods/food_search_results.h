#pragma once
// What each tab of the food search lists for a query: "All" is the state's ranked search;
// the others look their ids up (the user's foods first, then the catalog; unknown ids are
// left out) and keep, in their own order, the foods that hold every word of the query.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class AppState;
struct Food;

enum class FoodSearchTab { all, recent, favourites, myFoods };

// The tabs' labels in the order of FoodSearchTab.
const QStringList& foodSearchTabLabels();

QList<std::shared_ptr<const Food>> foodSearchResults(const AppState& state, FoodSearchTab tab, const QString& query);

/*
 * Gathers the foods for one tab of the search: the tab for all foods passes the query to the
 * state's own search, while the other tabs start from a list kept in the state and are then
 * narrowed by the query's words.
 */
#include "ui/foods/food_search_results.h"

#include "data/app_state/app_state.h"
#include "domain/models/food_query.h"

#include <QCoreApplication>
#include <QObject>

namespace {

using FoodPtr = std::shared_ptr<const Food>;

QList<FoodPtr> lookUp(const AppState& state, const QStringList& ids)
{
    QList<FoodPtr> foods;
    foods.reserve(ids.size());
    for (const QString& id : ids) {
        if (FoodPtr food = state.food(id))
            foods.append(std::move(food));
    }
    return foods;
}

QList<FoodPtr> tabFoods(const AppState& state, FoodSearchTab tab)
{
    switch (tab) {
    case FoodSearchTab::recent:
        return lookUp(state, state.recentFoods);
    case FoodSearchTab::favourites:
        return lookUp(state, state.favFoods);
    case FoodSearchTab::myFoods:
        // Copies the pointers into a new list, so that narrowing it by the query leaves the
        // state's customFoods alone.
        return QList<FoodPtr>(state.customFoods.cbegin(), state.customFoods.cend());
    case FoodSearchTab::all:
        // foodSearchResults answers this tab before it gets here.
        break;
    }
    return {};
}

} // namespace

const QStringList& foodSearchTabLabels()
{
    // The screen casts a chip's index to FoodSearchTab, so index 2 must stay Favourites. The texts
    // are translated once, at the first call.
    static const QStringList labels{QCoreApplication::translate("FoodSearchResults", "All"),
                                    QCoreApplication::translate("FoodSearchResults", "Recent"),
                                    QCoreApplication::translate("FoodSearchResults", "Favourites"),
                                    QCoreApplication::translate("FoodSearchResults", "My Foods")};
    return labels;
}

QList<FoodPtr> foodSearchResults(const AppState& state, FoodSearchTab tab, const QString& query)
{
    if (tab == FoodSearchTab::all)
        return state.searchFoods(query);
    QList<FoodPtr> foods = tabFoods(state, tab);
    const QStringList words = foodQueryWords(query);
    if (!words.isEmpty())
        foods.removeIf([&](const FoodPtr& food) { return !holdsEveryWord(*food, words); });
    return foods;
}

#pragma once
// The content of the quick-add sheet, rebuilt from the state after every change: the
// heading, then the non-empty sections of favourite meals, recipes and foods, the other
// saved meals and the recent recipes and foods (the first eight of each, ids that no longer
// resolve skipped, not replaced), or the empty state when all are empty.

#include "data/app_state/state_data.h"
#include "ui/common/page/state_view.h"

#include <QList>

#include <memory>

class AppState;

struct QuickAddLists {
    SharedList<SavedMeal> favouriteMeals;
    QList<std::shared_ptr<const Recipe>> favouriteRecipes;
    QList<std::shared_ptr<const Food>> favouriteFoods;
    SharedList<SavedMeal> savedMeals;
    QList<std::shared_ptr<const Recipe>> recentRecipes;
    QList<std::shared_ptr<const Food>> recentFoods;

    bool empty() const;
};

QuickAddLists quickAddLists(const AppState& state);

class QuickAddList : public StateView {
    Q_OBJECT
public:
    static constexpr int recentLimit = 8;

    QuickAddList(MealType meal, const QString& day, QWidget* parent = nullptr);

    // The list's heading ("Add to Lunch").
    QString title() const;

protected:
    QWidget* build(AppState& state) override;

private:
    QWidget* mealTile(const Shared<SavedMeal>& meal, SugarAlcoholPolicy policy);
    QWidget* recipeTile(const std::shared_ptr<const Recipe>& recipe, SugarAlcoholPolicy policy);
    QWidget* foodTile(const std::shared_ptr<const Food>& food);
    void confirmDelete(const Shared<SavedMeal>& meal);
    // Closes the sheet and says what was logged.
    void close(const QString& message);

    MealType meal_;
};

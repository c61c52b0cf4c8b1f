#pragma once
// What Can I Eat when no recipe fits what is left: it says so, and lists the four lightest
// recipes the profile and the filters allow, whatever the meal and the day. Kept across
// refreshes: its rows are shown the new recipes in place.

#include "domain/meal_engine/eat_filter.h"
#include "domain/models/profile.h"
#include "domain/models/recipe.h"
#include "ui/common/list_card/kept_rows.h"

#include <QList>
#include <QWidget>

#include <memory>

using RecipePtr = std::shared_ptr<const Recipe>;

// Up to four allowed recipes, lowest in kcal per serving first.
QList<RecipePtr> lightestAllowedRecipes(const QList<RecipePtr>& recipes, const Profile& profile,
                                        const EatFilters& filters);

class ListRow;

class NothingFitsPanel : public QWidget {
    Q_OBJECT
public:
    NothingFitsPanel(const QList<RecipePtr>& lightest, SugarAlcoholPolicy sugarAlcohol, QWidget* parent = nullptr);

    // Lists `lightest` in the rows there are, a row kept for its recipe, making or dropping only
    // the difference; without recipes the list goes, title and all.
    void showRecipes(const QList<RecipePtr>& lightest, SugarAlcoholPolicy sugarAlcohol);

Q_SIGNALS:
    void recipeOpened(const RecipePtr& recipe);

private:
    ListRow* makeRow(const Recipe& recipe);

    QWidget* list_ = nullptr; // the title and the card of rows, while there are recipes
    KeptRows<ListRow> rows_;
    QList<RecipePtr> recipes_; // what each row shows
};

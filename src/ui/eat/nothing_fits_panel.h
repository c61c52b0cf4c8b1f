#pragma once
// What Can I Eat when no recipe fits what is left: it says so, and lists the four lightest
// recipes the profile and the filters allow, whatever the meal and the day.

#include "domain/meal_engine/eat_filter.h"
#include "domain/models/profile.h"
#include "domain/models/recipe.h"

#include <QList>
#include <QWidget>

#include <memory>

using RecipePtr = std::shared_ptr<const Recipe>;

// Up to four allowed recipes, lowest in kcal per serving first.
QList<RecipePtr> lightestAllowedRecipes(const QList<RecipePtr>& recipes, const Profile& profile,
                                        const EatFilters& filters);

class NothingFitsPanel : public QWidget {
    Q_OBJECT
public:
    NothingFitsPanel(const QList<RecipePtr>& lightest, SugarAlcoholPolicy sugarAlcohol, QWidget* parent = nullptr);

Q_SIGNALS:
    void recipeOpened(const RecipePtr& recipe);
};

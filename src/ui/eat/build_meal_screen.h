#pragma once
// "Build a Meal for Me": complete meals of single catalog foods (a main food and its
// sides), each sized to this meal's share of what is left today; one tap logs a meal as a
// group of entries. "Show Me Something Else" moves every food choice one step on.

#include "domain/meal_engine/builder_food.h"
#include "domain/meal_engine/eat_filter.h"
#include "domain/models/enums.h"
#include "ui/common/page/page.h"

#include <QList>

class PageBody;
class QWidget;
struct BuiltMeal;

class BuildMealScreen : public Page {
    Q_OBJECT
public:
    BuildMealScreen(MealType meal, EatFilters filters, QWidget* parent = nullptr);

    int seed() const { return seed_; }
    void showSomethingElse();

private:
    void refresh();
    QWidget* mealCard(const BuiltMeal& built, const QString& day);

    MealType meal_;
    EatFilters filters_;
    int seed_ = 0;
    QList<BuilderFood> foods_; // the catalog's builder foods as the engine takes them
    PageBody* body_;
    QWidget* content_ = nullptr;
};

// "Aiming for about 600 kcal with 40 g protein and up to 20 g net carbs for lunch."
QString buildMealAimLine(double kcal, double protein, double netCarbs, MealType meal);
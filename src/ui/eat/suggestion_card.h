#pragma once
// One suggested recipe on What Can I Eat: its picture and the fitted portion's figures
// (a tap opens the recipe), the portion, what would be left after eating it, and a button
// that opens the add-recipe sheet on that portion.

#include "domain/calc/remaining.h"
#include "domain/meal_engine/eat_sections.h"
#include "domain/models/enums.h"

#include <QFrame>

class QPushButton;
class TapSurface;

class SuggestionCard : public QFrame {
    Q_OBJECT
public:
    SuggestionCard(const Suggestion& suggestion, MealType meal, const Remaining& remaining,
                   SugarAlcoholPolicy sugarAlcohol, QWidget* parent = nullptr);

    TapSurface* recipeArea() const { return recipeArea_; }
    QPushButton* addButton() const { return add_; }

Q_SIGNALS:
    void recipeOpened();
    void addPressed();

private:
    TapSurface* recipeArea_;
    QPushButton* add_;
};

// "Recommended portion: 0.75 serving (a full serving is 520 kcal)" or "Serving size: 1 serving".
QString suggestionPortionText(const PortionFit& fit, double servingKcal);
// "Calories 320 kcal · Protein 18 g · Net Carbs 9 g remaining", negatives as 0.
QString afterEatingText(const Remaining& after);

#pragma once
// One suggested recipe on What Can I Eat: its picture and the fitted portion's figures
// (a tap opens the recipe), the portion, what would be left after eating it, and a button
// that opens the add-recipe sheet on that portion. A card is kept across refreshes and
// shown another suggestion in place.

#include "domain/calc/remaining.h"
#include "domain/meal_engine/eat_sections.h"
#include "domain/models/enums.h"

#include <QFrame>

class ElidedLabel;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RecipeImage;
class TapSurface;

class SuggestionCard : public QFrame {
    Q_OBJECT
public:
    SuggestionCard(const Suggestion& suggestion, MealType meal, const Remaining& remaining,
                   SugarAlcoholPolicy sugarAlcohol, QWidget* parent = nullptr);

    void setSuggestion(const Suggestion& suggestion, MealType meal, const Remaining& remaining,
                       SugarAlcoholPolicy sugarAlcohol);
    const Suggestion& suggestion() const { return suggestion_; }
    MealType meal() const { return meal_; }

    TapSurface* recipeArea() const { return recipeArea_; }
    QPushButton* addButton() const { return add_; }

Q_SIGNALS:
    void recipeOpened();
    void addPressed();

private:
    Suggestion suggestion_;
    MealType meal_ = MealType::breakfast;
    QVBoxLayout* column_;
    TapSurface* recipeArea_;
    RecipeImage* image_;
    ElidedLabel* name_;
    QLabel* energy_;
    QLabel* macros_;
    QLabel* carbs_;
    QLabel* portion_;
    QLabel* serving_;
    QLabel* pantry_ = nullptr; // only while the recipe uses pantry items
    QLabel* after_;
    QPushButton* add_;
};

// "Recommended portion: 0.75 serving (a full serving is 520 kcal)" or "Serving size: 1 serving".
QString suggestionPortionText(const PortionFit& fit, double servingKcal);
// "Calories 320 kcal · Protein 18 g · Net Carbs 9 g remaining", negatives as 0.
QString afterEatingText(const Remaining& after);

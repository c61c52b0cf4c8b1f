#pragma once
// One day of the weekly planner: each active meal with its "Add" button and its planned
// recipes, then the recipes planned for meals no longer active (so that nothing the day
// counts is hidden), the projected nutrients and, when the day is far from the targets, a
// note. "Day options" (log the day, shop for it) shows while anything is planned.

#include "data/app_state/state_data.h"
#include "domain/models/enums.h"
#include "ui/common/list_card/section_card.h"

#include <memory>

class AppState;
class MenuButton;
class QVBoxLayout;
struct Recipe;

class PlannerDayCard : public SectionCard {
    Q_OBJECT
public:
    PlannerDayCard(AppState& state, const QString& day, QWidget* parent = nullptr);

    const QString& day() const { return day_; }
    // Null while nothing is planned for the day.
    MenuButton* optionsButton() const { return options_; }

Q_SIGNALS:
    void addRequested(MealType meal);
    void recipeOpened(std::shared_ptr<const Recipe> recipe);
    void removeRequested(Shared<PlanItem> item);
    void logRequested();
    void shopRequested();

private:
    void addMeal(QVBoxLayout* column, const AppState& state, MealType meal, bool active);
    // The day as a listener hears it beside the buttons of each day ("Wednesday Mar 5").
    QString spokenDay() const;

    QString day_;
    MenuButton* options_ = nullptr;
};

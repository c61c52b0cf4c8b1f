#pragma once
// Edits the meal pattern of the profile it is given, in place: one, two or three main meals,
// snacks on or off, and each meal's share of the day on a slider of 5 to 90 % in steps of 5.
// Moving one share rescales the others in proportion; a new pattern or a reset brings back
// the default split. The editor shows every change itself and then runs onChanged.
//
// The profile must outlive the editor; a caller that may discard the edits gives a copy.

#include "domain/models/enums.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <vector>

struct Profile;
class ChoiceCard;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SwitchRow;
class ValueSlider;

class MealsPerDayEditor : public QWidget {
    Q_OBJECT
public:
    MealsPerDayEditor(Profile& profile, std::function<void()> onChanged, QWidget* parent = nullptr);

    // Shows the profile again after the caller changed it.
    void refresh();

    ChoiceCard* mealsCard(int meals) const { return mealCards_[size_t(meals - 1)]; }
    SwitchRow* snacksRow() const { return snacks_; }
    QPushButton* resetButton() const { return reset_; }
    // The share slider of `meal`, while the split shows one.
    ValueSlider* shareSlider(MealType meal) const;
    // The texts of the share lines, in order ("Lunch — 4%").
    QStringList shareTexts() const;

private:
    void change(const std::function<void()>& edit);
    void rebuildShareLines(const QList<MealType>& meals);
    int shareTextWidth() const;

    Profile& profile_;
    std::function<void()> onChanged_;
    std::vector<ChoiceCard*> mealCards_;
    SwitchRow* snacks_;
    QVBoxLayout* shares_;
    QList<MealType> shownMeals_;
    QLabel* singleShare_ = nullptr;
    std::vector<ValueSlider*> sliders_; // in the order of shownMeals_
    QPushButton* reset_;
};

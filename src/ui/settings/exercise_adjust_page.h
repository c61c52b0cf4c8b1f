#pragma once
// "Exercise Adjustment": how much of a day's estimated exercise energy is added to that
// day's calorie budget: none, 50, 75 or 100 %, or a custom share of 5 to 100 % in steps of
// 5. A stored share that is none of those (3 % from a restored backup) shows as custom and
// is saved unchanged until the slider moves. Save stores it and closes with "Saved.".

#include "ui/common/page/page.h"

#include <vector>

class ChoiceCard;
class QPushButton;
class ValueSlider;

class ExerciseAdjustPage : public Page {
    Q_OBJECT
public:
    explicit ExerciseAdjustPage(QWidget* parent = nullptr);

    double pct() const { return pct_; }
    bool isCustom() const { return custom_; }
    // The fixed choices in order (0, 50, 75 and 100 %), then "Custom".
    ChoiceCard* card(int index) const { return cards_[size_t(index)]; }
    ChoiceCard* customCard() const { return customCard_; }
    ValueSlider* slider() const { return slider_; }
    QPushButton* saveButton() const { return save_; }

    void save();

private:
    void refresh();

    double pct_;
    bool custom_;
    std::vector<ChoiceCard*> cards_;
    ChoiceCard* customCard_;
    ValueSlider* slider_;
    QPushButton* save_;
};

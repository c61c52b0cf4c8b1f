#pragma once
// The Meals tab: the diary of one day. The day bar, the day's energy against its budget
// (exercise credit included) and the four macronutrients against their targets, one card per
// meal with its entries and the ways to add more, and the day's note. Tab 1 of the shell
// (today, following the calendar until the user moves) and pushed by the daily history for
// one day.

#include "ui/common/page/day_page.h"

#include <optional>

class MealsScreen : public DayPage {
    Q_OBJECT
public:
    explicit MealsScreen(std::optional<QString> date = std::nullopt, QWidget* parent = nullptr);
};

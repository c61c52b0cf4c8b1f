#pragma once
// The day's split between meals as the meals editor shows and changes it.

#include "domain/models/profile.h"

#include <optional>

// The shares shown: the profile's own split while it is custom and not empty, else the
// default split of its meal pattern.
MealSplit shownMealSplit(const Profile& profile);

// `split` with `meal` at `pct` and the other meals rescaled in proportion so that all still
// add up to 100 (evenly when the others held nothing). Shares stay unrounded. Nothing when
// there is no other meal to take up the difference.
std::optional<MealSplit> rescaledMealSplit(const MealSplit& split, MealType meal, double pct);

// Back to the default split of the profile's meal pattern.
void resetMealSplit(Profile& profile);

#pragma once
// The settings pages of how the day's targets and meals are worked out, each an EditPage
// over the shared profile editors: "Activity Level", "Carbohydrate Target" (both
// recalculating), "Net Carb Calculation" and "Meals Per Day".

class EditPage;

EditPage* makeActivityPage();
EditPage* makeCarbTargetPage();
EditPage* makeNetCarbPage();
EditPage* makeMealsPerDayPage();

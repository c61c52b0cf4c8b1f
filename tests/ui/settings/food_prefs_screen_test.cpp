// The dietary preferences page: a preference that changes the targets offers new ones.
#include "settings_pages_fixture.h"

#include "ui/common/control/filter_chips.h"
#include "ui/settings/food_prefs_editor.h"
#include "ui/settings/food_prefs_screen.h"

#include <QTest>

namespace {

using FoodPrefsScreenTest = SettingsPagesTest;

TEST_F(FoodPrefsScreenTest, AHigherProteinPreferenceOffersNewTargets)
{
    // Protein by body weight, under its cap of 35 % of the energy.
    state->profile.goal = Goal::maintain;
    state->profile.currentWeightKg = 60;
    state->profile.goalWeightKg = 60;
    state->setTargets(state->recommendedTargets());
    const Targets before = state->targets();
    auto* page = push(new FoodPrefsScreen);
    EXPECT_EQ(page->title(), QStringLiteral("Dietary Preferences & Allergies"));
    QTest::mouseClick(page->editor()->dietChips()->chip(1), Qt::LeftButton); // higher protein
    save(page);
    ASSERT_TRUE(offer());
    answerOffer("targetsOfferAccept");
    EXPECT_TRUE(state->profile.dietPrefs.contains(DietPref::higherProtein));
    EXPECT_GT(state->targets().protein, before.protein);
    EXPECT_EQ(toastShown(), QStringLiteral("Saved."));
}

} // namespace

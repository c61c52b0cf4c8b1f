// The routine pages: the check-in schedule, the measurement units and the text size and contrast.
#include "settings_pages_fixture.h"

#include "ui/common/control/value_slider.h"
#include "ui/common/list_card/settings_rows.h"
#include "ui/settings/check_in_frequency_chooser.h"
#include "ui/settings/routine_pages.h"

#include <QLabel>
#include <QSlider>
#include <QTest>

namespace {

using RoutinePagesTest = SettingsPagesTest;

TEST_F(RoutinePagesTest, TheCustomCheckInScheduleStartsAtTenDaysUnlessOneIsStored)
{
    // 0, 7 and 14 days have cards of their own, so they say nothing about a custom interval and
    // give the starting value 10. Any other stored number is itself the custom interval, including
    // 3 and 60.
    const struct {
        int days;
        int customDays;
    } cases[] = {{0, 10}, {7, 10}, {14, 10}, {21, 21}, {3, 3}, {60, 60}};
    for (const auto& c : cases)
        EXPECT_EQ(customCheckInDays(c.days), c.customDays) << c.days;

    state->profile.checkInDays = 21;
    EditPage* page = push(makeCheckInFrequencyPage());
    auto* chooser = child<CheckInFrequencyChooser>(page, "checkInFrequencyChooser");
    EXPECT_TRUE(chooser->customCard()->isSelected());
    EXPECT_EQ(chooser->customSlider()->value(), 21);
    chooser->customSlider()->slider()->setValue(27); // 3 + 27 days
    // The slider changes only the page's draft; the profile follows on save.
    EXPECT_EQ(page->draft().checkInDays, 30);
    save(page);
    EXPECT_EQ(state->profile.checkInDays, 30);
    // The date is worked out from the interval just saved. The former 21 days would have given
    // 2025-03-26.
    EXPECT_EQ(state->profile.nextCheckIn, QStringLiteral("2025-04-04")); // today + 30, no check-in yet
}

TEST_F(RoutinePagesTest, SwitchingUnitsChangesNoStoredNumber)
{
    state->profile.currentWeightKg = 80;
    state->profile.heightCm = 172;
    EditPage* page = push(makeUnitsPage());
    EXPECT_TRUE(card(page, QStringLiteral("unitsMetric"))->isSelected());
    QTest::mouseClick(card(page, QStringLiteral("unitsImperial")), Qt::LeftButton);
    EXPECT_TRUE(card(page, QStringLiteral("unitsImperial"))->isSelected());
    EXPECT_FALSE(card(page, QStringLiteral("unitsMetric"))->isSelected());
    save(page);
    EXPECT_EQ(state->profile.units, UnitSystem::imperial);
    EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 80);
    EXPECT_DOUBLE_EQ(state->profile.heightCm, 172);
    // Saving the units must not count as a new weigh-in, so no entry may appear in the weight log.
    EXPECT_TRUE(state->weights.isEmpty());
    // Conversion happens only when a value is shown: 80 kg × 2.20462 is about 176.37, displayed as
    // 176.4 lb.
    EXPECT_EQ(Fmt::weight(state->profile.units, state->profile.currentWeightKg), QStringLiteral("176.4 lb"));
}

TEST_F(RoutinePagesTest, TextSizeTakesTenthsFrom90To160PercentAndContrastAFlag)
{
    EditPage* page = push(makeTextSizePage());
    auto* slider = child<ValueSlider>(page, "textSizeSlider");
    auto* heading = child<QLabel>(page, "textSizeHeading");
    EXPECT_EQ(heading->text(), QStringLiteral("Text size: 100%"));
    // Written out as literals because the comparison is exact. Adding up 0.1 in floating point can
    // end slightly beside a tenth, and such a value would then be stored in the profile.
    const double steps[] = {0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
    for (int step = 0; step < 8; ++step) {
        slider->slider()->setValue(step);
        EXPECT_EQ(page->draft().textScale, steps[step]) << step; // exactly the tenth
    }
    // The loop ended at step 7, which is 160%. Step 4 gives 0.9 + 4 × 0.1 = 1.3, a value that
    // differs from both the default and the end of the range.
    slider->slider()->setValue(4);
    EXPECT_EQ(heading->text(), QStringLiteral("Text size: 130%"));
    EXPECT_EQ(slider->valueText(), QStringLiteral("130%"));
    auto* contrast = child<SwitchRow>(page, "highContrastRow");
    QTest::mouseClick(contrast, Qt::LeftButton);
    EXPECT_TRUE(page->draft().highContrast);
    EXPECT_EQ(state->profile.textScale, 1); // nothing applies before Save
    save(page);
    EXPECT_EQ(state->profile.textScale, 1.3);
    EXPECT_TRUE(state->profile.highContrast);
    EXPECT_EQ(toastShown(), QStringLiteral("Saved."));
}

} // namespace

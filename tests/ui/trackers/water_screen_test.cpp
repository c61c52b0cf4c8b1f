// The water screen: what the quick and custom amounts store, the goal line, the records of
// the shown day and their removal.
#include "ui/trackers/water_screen.h"

#include "support/heard_notices.h"
#include "ui/common/chart/macro_ring.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/private/day_bar.h"
#include "ui/trackers_fixture.h"

namespace {

// Drives the water screen through its buttons and prompt, and compares three views of the same
// data: the records in the state, the rows listed and the figures in the ring. Amounts are stored
// in millilitres whatever the profile's units, so the imperial cases check both the stored
// conversion and the converted display. Helpers read the widgets afresh on each call, which
// matters because a change of units, day or records can replace them. After a change made straight
// in the state, settle() has to run before the screen is read.
class WaterScreenTest : public TrackersTest {
protected:
    WaterScreen* open(UnitSystem units = UnitSystem::metric, QSize size = {600, 900})
    {
        // The goal is fixed before the screen is built; the remaining amounts expected below are
        // counted from 2500 mL.
        state->updateProfile([units](Profile& p) {
            p.units = units;
            p.waterGoalMl = 2500;
        });
        return push(new WaterScreen, size);
    }
    QStringList quickLabels() const
    {
        QStringList labels;
        // The buttons are numbered from 0, and the first number without a button ends the loop, so
        // a gap in the numbering would hide the ones after it.
        for (int i = 0; const auto* button = find<QPushButton>(QStringLiteral("waterQuick%1").arg(i)); ++i)
            labels.append(button->text());
        return labels;
    }
    QList<double> stored(const QString& day = today) const
    {
        QList<double> ml;
        for (const auto& e : state->waterEntries(day))
            ml.append(e->ml);
        return ml;
    }
    QStringList rows() const
    {
        QStringList titles;
        for (const ListRow* row : findAll<ListRow>(QStringLiteral("waterRecord")))
            titles.append(row->title());
        return titles;
    }
    const MacroRing::Fields& ring() const { return find<MacroRing>(QStringLiteral("waterRing"))->fields(); }
};

TEST_F(WaterScreenTest, MetricOffersFourAmountsAndImperialFiveInOunces)
{
    open();
    EXPECT_EQ(quickLabels(), (QStringList{"250 mL", "500 mL", "750 mL", "1 L"}));
    click(QStringLiteral("waterQuick3"));
    EXPECT_EQ(stored(), QList<double>{1000});

    setUnits(UnitSystem::imperial);
    EXPECT_EQ(quickLabels(), (QStringList{"8 oz", "12 oz", "16 oz", "24 oz", "32 oz"}));
    click(QStringLiteral("waterQuick0"));
    ASSERT_EQ(stored().size(), 2);
    // 8 oz times 29.5735295625 mL is 236.5882365 mL, stored without rounding.
    EXPECT_DOUBLE_EQ(stored()[1], 236.5882365);
    EXPECT_EQ(ring().unit, QStringLiteral("oz"));
    // The ring adds up in millilitres, 1000 + 236.5882365, and converts the sum; the metric record
    // is not rounded to ounces first.
    EXPECT_DOUBLE_EQ(ring().value, 1236.5882365 / 29.5735295625);
    EXPECT_DOUBLE_EQ(ring().target, 2500 / 29.5735295625);
    EXPECT_TRUE(toastShown().isEmpty()); // added at once, without a message
}

// A quick amount keeps the focus on its button: the addition is spoken, as Home's chip's is.
TEST_F(WaterScreenTest, AQuickAmountIsSpokenAsAdded)
{
    open();
    HeardNotifications heard;
    click(QStringLiteral("waterQuick1"));
    QApplication::processEvents();
    EXPECT_EQ(heard.said(), QStringList{"Water added."});
}

TEST_F(WaterScreenTest, ACustomAmountIsTypedInTheProfilesUnitAndOnlyANumberAboveZeroCounts)
{
    open(UnitSystem::imperial);
    click(QStringLiteral("waterCustom"));
    EXPECT_EQ(promptTitle(), QStringLiteral("Custom amount"));
    EXPECT_TRUE(promptShows(QStringLiteral("Fluid ounces")));
    // A comma is read as the decimal point: 12.5 oz times 29.5735295625 is 369.66911953125 mL.
    answerPrompt(QStringLiteral("12,5"));
    ASSERT_EQ(stored().size(), 1);
    EXPECT_DOUBLE_EQ(stored()[0], 369.66911953125);

    // No value cancels the prompt, while an empty string confirms it with nothing typed. "nan" is
    // in the list because some number parsers accept it.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString()), std::optional<QString>(QStringLiteral("abc")),
          std::optional<QString>(QStringLiteral("0")), std::optional<QString>(QStringLiteral("-3")),
          std::optional<QString>(QStringLiteral("nan"))}) {
        SCOPED_TRACE(answer.value_or(QStringLiteral("<cancel>")).toStdString());
        click(QStringLiteral("waterCustom"));
        answerPrompt(answer);
        // The one record is the 12.5 oz from above; a refused answer adds nothing and gives no
        // message.
        EXPECT_EQ(stored().size(), 1);
        EXPECT_TRUE(toastShown().isEmpty());
    }

    setUnits(UnitSystem::metric);
    click(QStringLiteral("waterCustom"));
    EXPECT_TRUE(promptShows(QStringLiteral("Millilitres")));
    answerPrompt(QStringLiteral("330"));
    EXPECT_EQ(stored().size(), 2);
    EXPECT_DOUBLE_EQ(stored()[1], 330);
}

TEST_F(WaterScreenTest, TheLineUnderTheRingSaysWhatIsLeftOrThatTheGoalIsReached)
{
    open();
    state->addWater(today, 750);
    settle();
    // 2500 - 750 leaves 1750 mL, shown with one decimal as 1.8 L.
    EXPECT_EQ(text(QStringLiteral("waterStatus")), QStringLiteral("1.8 L to go"));
    setUnits(UnitSystem::imperial);
    // The same 1750 mL is 59.17 oz, so the text is converted from the exact rest and not from the
    // rounded 1.8 L.
    EXPECT_EQ(text(QStringLiteral("waterStatus")), QStringLiteral("59.2 oz to go"));

    state->updateProfile([](Profile& p) { p.waterGoalMl = 2000; });
    // 750 + 1250 meets the lowered goal of 2000 exactly, which already counts as reached; the 250
    // added next goes past it and must not show a negative rest.
    state->addWater(today, 1250);
    settle();
    EXPECT_EQ(text(QStringLiteral("waterStatus")), QStringLiteral("Daily water goal reached"));
    state->addWater(today, 250);
    settle();
    EXPECT_EQ(text(QStringLiteral("waterStatus")), QStringLiteral("Daily water goal reached"));
}

TEST_F(WaterScreenTest, RecordsAreListedNewestFirstAndARemovalLowersTheRingAtOnce)
{
    open();
    state->addWater(today, 500);
    state->addWater(today, 250);
    // A record on another day must appear neither in the rows nor in the sum, and must survive the
    // removal.
    state->addWater(yesterday, 1000);
    settle();
    EXPECT_EQ(rows(), (QStringList{"250 mL", "500 mL"}));
    EXPECT_DOUBLE_EQ(ring().value, 750);
    const auto removes = findAll<IconButton>(QStringLiteral("waterRemove"));
    ASSERT_EQ(removes.size(), 2);
    EXPECT_EQ(removes[0]->toolTip(), QStringLiteral("Remove"));
    // The buttons follow the rows, newest first, so index 1 belongs to the older record. Removing
    // that one shows that a button acts on its own row and not simply on the latest record.
    click(removes[1]); // the 500 mL record
    EXPECT_EQ(rows(), QStringList{"250 mL"});
    EXPECT_DOUBLE_EQ(ring().value, 250);
    // 2500 - 250 leaves 2.25 L, which is rounded up to 2.3.
    EXPECT_EQ(text(QStringLiteral("waterStatus")), QStringLiteral("2.3 L to go"));
    EXPECT_EQ(stored(yesterday), QList<double>{1000});
    EXPECT_TRUE(toastShown().isEmpty()); // no confirmation, no undo
}

TEST_F(WaterScreenTest, TheDayBarMovesTheWholeScreenAndTheEmptyTextFollowsTheDay)
{
    auto* screen = open();
    EXPECT_EQ(text(QStringLiteral("waterNone")), QStringLiteral("No water logged today."));
    click(find<DayBar>(QStringLiteral("dayBar"))->previousButton());
    EXPECT_EQ(screen->shownDay(), yesterday);
    EXPECT_EQ(text(QStringLiteral("waterNone")), QStringLiteral("No water logged this day."));
    click(QStringLiteral("waterQuick0"));
    // A quick amount goes to the day shown, not to today.
    EXPECT_EQ(stored(yesterday), QList<double>{250});
    EXPECT_TRUE(stored(today).isEmpty());
    EXPECT_EQ(rows(), QStringList{"250 mL"});
}

TEST_F(WaterScreenTest, Pictures)
{
    // Recorded before the screen opens, so these pictures show records that were there from the
    // start.
    state->addWater(today, 500);
    state->addWater(today, 250);
    for (const int width : {1200, 600}) {
        open(UnitSystem::metric, {width, 900});
        saveScreen(window(), QStringLiteral("water_screen_%1").arg(width));
    }
    state->updateProfile([](Profile& p) { p.units = UnitSystem::imperial; });
    // The doubled text size is applied before the screen is built.
    applyTheme(*qApp, buildTheme(false, 2.0));
    open(UnitSystem::imperial, {600, 900});
    saveScreen(window(), QStringLiteral("water_screen_600_large_text"));
}

} // namespace

// The check-in history over stored check-ins of every decision, in both unit systems.
#include "stored_check_ins_fixture.h"

#include "ui/checkin/check_in_detail_screen.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/checkin/check_in_history_screen.h"
#include "ui/common/control/extended_fab.h"
#include "ui/common/list_card/empty_state.h"

namespace {

using CheckInHistoryTest = StoredCheckInsTest;

// The button is searched for by name, and clicking it has to put a CheckInFlow on top of the
// navigator, so the empty history is also a way into a check-in.
TEST_F(CheckInHistoryTest, WithoutCheckInsOnlyTheEmptyStateAndTheButtonShow)
{
    push(new CheckInHistoryScreen);
    EXPECT_TRUE(find<EmptyState>(QStringLiteral("checkInHistoryEmpty")));
    EXPECT_TRUE(rows().isEmpty());
    auto* start = find<ExtendedFab>(QStringLiteral("checkInHistoryStart"));
    ASSERT_TRUE(start);
    // The focus policy is a set of bits, so the mask is compared rather than the whole value;
    // StrongFocus, which includes TabFocus, passes as well.
    EXPECT_EQ(start->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    click(start);
    EXPECT_TRUE(qobject_cast<CheckInFlow*>(nav->navigator->top()));
}

TEST_F(CheckInHistoryTest, RowsRunNewestFirstInTheProfilesUnits)
{
    store(everyDecision());
    push(new CheckInHistoryScreen);
    const struct {
        UnitSystem units;
        // Pounds are worked out from the stored kilograms and shown to one decimal: 81.4 kg ×
        // 2.20462 = 179.46, shown as 179.5, while 83 kg gives 182.98, shown as 183 without ".0".
        QStringList titles;
    } cases[] = {
        {UnitSystem::metric, {"Mar 5 — 81.4 kg", "Feb 15 — 83 kg", "Feb 1 — 84 kg", "Jan 15 — 85 kg", "Jan 1 — 86 kg"}},
        {UnitSystem::imperial,
         {"Mar 5 — 179.5 lb", "Feb 15 — 183 lb", "Feb 1 — 185.2 lb", "Jan 15 — 187.4 lb", "Jan 1 — 189.6 lb"}},
    };
    // The screen was pushed once, before the loop, so the second pass checks that the rows follow
    // a change of units while the page is shown. rows() is read afresh in each pass.
    for (const auto& c : cases) {
        setUnits(c.units);
        QStringList titles;
        QStringList subtitles;
        for (const ListRow* r : rows()) {
            titles.append(r->title());
            subtitles.append(r->subtitle());
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(subtitles, (QStringList{"Targets Customized", "No Change Required", "Targets Maintained",
                                          "Targets Recalculated", "Starting Targets"}));
    }
    EXPECT_FALSE(find(QStringLiteral("checkInHistoryEmpty")));
    // With the newest first, the last row is the oldest check-in, the one of Jan 1.
    click(rows().last());
    auto* detail = qobject_cast<CheckInDetailScreen*>(nav->navigator->top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title(), QStringLiteral("Check-In · Jan 1, 2025"));
}

TEST_F(CheckInHistoryTest, FiveYearsOfCheckInsScrollWithThePage)
{
    QList<CheckIn> list;
    // The dates lie 14 days apart: the last, i = 129, falls 1,806 days after the first, on
    // 2025-02-09, at 77.1 kg.
    for (int i = 0; i < 130; ++i)
        list.append(
            checkIn(Day::addDays(QStringLiteral("2020-03-01"), 14 * i), 90 - i * 0.1, CheckInDecision::accepted));
    store(list);
    push(new CheckInHistoryScreen);
    EXPECT_EQ(rows().size(), 130);
}

TEST_F(CheckInHistoryTest, Pictures)
{
    // The empty pictures must come before store(), because the stored check-ins stay in the state
    // for the rest of the test.
    for (const int width : {1200, 600}) {
        push(new CheckInHistoryScreen, {width, 700});
        saveScreen(window(), QStringLiteral("check_in_history_empty_%1").arg(width));
    }
    store(everyDecision());
    for (const int width : {1200, 600}) {
        push(new CheckInHistoryScreen, {width, 700});
        saveScreen(window(), QStringLiteral("check_in_history_%1").arg(width));
        // The last entry is the one with its optional values filled in, so the detail picture has
        // the most to show.
        push(new CheckInDetailScreen(everyDecision().last()), {width, 1100});
        saveScreen(window(), QStringLiteral("check_in_detail_%1").arg(width));
    }
}

} // namespace

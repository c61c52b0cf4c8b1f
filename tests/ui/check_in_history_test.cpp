// The check-in history and one check-in in full, over stored check-ins of every decision,
// in both unit systems.
#include "trackers_fixture.h"

#include "ui/checkin/check_in_detail_screen.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/checkin/check_in_history_screen.h"
#include "ui/common/control/extended_fab.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"

namespace {

// Only the energy differs between calls; the macros are fixed. That lets one expected sentence,
// with protein 140 g, fat 70 g and net carbs 90 g, serve every record whose suggestion is shown.
Targets targets(double kcal)
{
    Targets t;
    t.kcal = kcal;
    t.protein = 140;
    t.fat = 70;
    t.carbs = 120;
    t.fibre = 30;
    // Kept equal to carbs less fibre, 120 - 30 = 90. The suggestion line quotes this figure and
    // not the 120, so a page that read the wrong field would fail on the text.
    t.netCarbs = 90;
    return t;
}

// Fills only what each test record needs. Waist, body fat, exercise days, steps and the other
// optional values stay unset, and the detail page must then leave their rows out.
CheckIn checkIn(const QString& day, double kg, CheckInDecision decision)
{
    CheckIn c;
    c.id = newId();
    c.date = day;
    c.kg = kg;
    c.activity = ActivityLevel::moderate;
    c.goal = Goal::lose;
    c.goalKg = 70;
    c.decision = decision;
    c.before = targets(2200);
    c.suggested = targets(2000);
    // Kept targets end where they began, at 2200 kcal. Other decisions end at 1950, which matches
    // neither the 2200 before nor the 2000 suggested, so the three sets can be told apart. An
    // accepted record differs from its suggestion too, yet its detail is expected without the
    // suggestion line: a difference in numbers alone must not bring it up.
    c.after = decision == CheckInDecision::kept ? c.before : targets(1950);
    return c;
}

class CheckInHistoryTest : public TrackersTest {
protected:
    // Puts the records straight into the state's list in the order given, then makes a profile
    // update that changes nothing and lets the events run. everyDecision() gives them oldest
    // first, so rows that run newest first cannot simply follow the list.
    void store(QList<CheckIn> list)
    {
        // Each record is copied into a shared object of its own, so the caller's list and the
        // state's records do not share data.
        for (const CheckIn& c : list)
            state->checkIns.append(std::make_shared<CheckIn>(c));
        state->updateProfile([](Profile&) {});
        settle();
    }
    // Every stored decision; the last one with every optional value.
    QList<CheckIn> everyDecision() const
    {
        CheckIn full = checkIn(QStringLiteral("2025-03-05"), 81.4, CheckInDecision::customized);
        full.waist = 90;
        full.bodyFat = 24.5;
        full.exerciseDays = 3;
        full.steps = 8250;
        full.adherence = Adherence::mostly;
        full.body = BodyStyle::average;
        // Two decimals on purpose: the detail must round 26.64 to "26.6".
        full.bmi = 26.64;
        full.tdee = 2512;
        full.weeklyChange = -0.42;
        full.reasons = {QStringLiteral("Your current weight is lower.")};
        full.notes = {QStringLiteral("The change is limited.")};
        // The order matters. The detail test picks records by index, 0 for the initial one up to 4
        // for the full one, and the pictures take the last as the richest. Dates rise along the
        // list.
        return {checkIn(QStringLiteral("2025-01-01"), 86, CheckInDecision::initial),
                checkIn(QStringLiteral("2025-01-15"), 85, CheckInDecision::accepted),
                checkIn(QStringLiteral("2025-02-01"), 84, CheckInDecision::kept),
                checkIn(QStringLiteral("2025-02-15"), 83, CheckInDecision::noChange), full};
    }
    QList<ListRow*> rows() const { return findAll<ListRow>(QStringLiteral("checkInRow")); }
    // Gives the value of the first row with this label, or nothing when no row has it. A missing
    // row thus fails a comparison with the expected text and is not confused with a row whose
    // value is empty.
    std::optional<QString> detailRow(const QString& label) const
    {
        for (const LabelValueRow* r : findAll<LabelValueRow>(QStringLiteral("checkInDetailRow")))
            if (r->labelView()->text() == label)
                return r->value();
        return std::nullopt;
    }
    // Keeps the order in which the rows are found, so comparing the result checks the sequence of
    // the rows as well as which ones are there.
    QStringList detailLabels() const
    {
        QStringList out;
        for (const LabelValueRow* r : findAll<LabelValueRow>(QStringLiteral("checkInDetailRow")))
            out.append(r->labelView()->text());
        return out;
    }
};

TEST_F(CheckInHistoryTest, WithoutCheckInsOnlyTheEmptyStateAndTheButtonShow)
{
    push(new CheckInHistoryScreen);
    EXPECT_TRUE(find<EmptyState>(QStringLiteral("checkInHistoryEmpty")));
    EXPECT_TRUE(rows().isEmpty());
    auto* start = find<ExtendedFab>(QStringLiteral("checkInHistoryStart"));
    ASSERT_TRUE(start);
    // Masking with TabFocus asks only whether Tab reaches the button; a policy that also takes
    // focus on a click passes as well.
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
        QStringList titles;
    } cases[] = {
        {UnitSystem::metric, {"Mar 5 — 81.4 kg", "Feb 15 — 83 kg", "Feb 1 — 84 kg", "Jan 15 — 85 kg", "Jan 1 — 86 kg"}},
        {UnitSystem::imperial,
         {"Mar 5 — 179.5 lb", "Feb 15 — 183 lb", "Feb 1 — 185.2 lb", "Jan 15 — 187.4 lb", "Jan 1 — 189.6 lb"}},
    };
    for (const auto& c : cases) {
        setUnits(c.units);
        QStringList titles;
        QStringList subtitles;
        // The rows are looked up again after each change of units; no pointer from the earlier
        // pass is used.
        for (const ListRow* r : rows()) {
            titles.append(r->title());
            subtitles.append(r->subtitle());
        }
        EXPECT_EQ(titles, c.titles);
        // The parentheres around the list are needed: without them the preprocessor would split
        // the macro's arguments at the commas inside the braces.
        EXPECT_EQ(subtitles, (QStringList{"Targets Customized", "No Change Required", "Targets Maintained",
                                          "Targets Recalculated", "Starting Targets"}));
    }
    EXPECT_FALSE(find(QStringLiteral("checkInHistoryEmpty")));
    // The last row is the oldest record, so the title with Jan 1 shows that the click opened the
    // row's own check-in and not merely the newest.
    click(rows().last());
    auto* detail = qobject_cast<CheckInDetailScreen*>(nav->navigator->top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title(), QStringLiteral("Check-In · Jan 1, 2025"));
}

TEST_F(CheckInHistoryTest, DetailShowsOnlyTheValuesRecorded)
{
    const QList<CheckIn> all = everyDecision();
    struct Case {
        int index;
        UnitSystem units;
        QStringList labels;
        const char* decision;
        bool suggested;
        bool reasons;
    };
    // The rows of a record without optional values. The full list below holds the same four in the
    // same relative order, with the optional ones between them.
    const QStringList bare{"Weight", "Activity level", "Goal", "Your decision"};
    const QStringList full{"Weight",         "Waist",      "Body fat",      "BMI",
                           "Activity level", "Exercise",   "Average steps", "Goal",
                           "Plan followed",  "Body style", "Weight trend",  "Estimated maintenance",
                           "Your decision"};
    // The suggestion is expected only where the person did not take it as it was, kept or
    // customized. The full record runs twice, and its imperial case must stay last because the
    // checks after the loop read the page it leaves open.
    const Case cases[] = {
        {0, UnitSystem::metric, bare, "Starting targets set during setup", false, false},
        {1, UnitSystem::metric, bare, "Accepted the suggestion", false, false},
        {2, UnitSystem::metric, bare, "Kept the previous targets", true, false},
        {3, UnitSystem::metric, bare, "No change was needed", false, false},
        {4, UnitSystem::metric, full, "Customized the suggestion", true, true},
        {4, UnitSystem::imperial, full, "Customized the suggestion", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        setUnits(c.units);
        push(new CheckInDetailScreen(all[c.index]));
        EXPECT_EQ(detailLabels(), c.labels);
        EXPECT_EQ(detailRow(QStringLiteral("Your decision")), QString::fromLatin1(c.decision));
        EXPECT_EQ(bool(find(QStringLiteral("checkInSuggested"))), c.suggested);
        EXPECT_EQ(bool(find(QStringLiteral("checkInDetailReason"))), c.reasons);
        if (c.suggested)
            EXPECT_EQ(text(QStringLiteral("checkInSuggested")),
                      QStringLiteral("Suggested at the time: 2,000 kcal · protein 140 g · fat 70 g · net carbs 90 g"));
    }
    // The full record's values, in lb and in.
    EXPECT_EQ(detailRow(QStringLiteral("Weight")), Fmt::weight(UnitSystem::imperial, 81.4));
    // The expected text comes from the program's own formatter, so this checks that the right
    // value and unit system reach it, not how a length is written.
    EXPECT_EQ(detailRow(QStringLiteral("Waist")), Fmt::length(UnitSystem::imperial, 90));
    EXPECT_EQ(detailRow(QStringLiteral("Body fat")), QStringLiteral("24.5%"));
    EXPECT_EQ(detailRow(QStringLiteral("BMI")), QStringLiteral("26.6"));
    EXPECT_EQ(detailRow(QStringLiteral("Exercise")), QStringLiteral("3 days per week"));
    EXPECT_EQ(detailRow(QStringLiteral("Average steps")), QStringLiteral("8,250"));
    EXPECT_EQ(detailRow(QStringLiteral("Goal")),
              QStringLiteral("Lose Weight · ") + Fmt::weight(UnitSystem::imperial, 70));
    EXPECT_EQ(detailRow(QStringLiteral("Weight trend")),
              Fmt::weightDelta(UnitSystem::imperial, -0.42) + QStringLiteral("/week"));
    EXPECT_EQ(detailRow(QStringLiteral("Estimated maintenance")), QStringLiteral("2,512 kcal"));
    // Reasons and notes appear under one object name, each with a bullet, the reasons first: the
    // record stores these two lines in separate lists.
    QStringList lines;
    for (const QLabel* l : findAll<QLabel>(QStringLiteral("checkInDetailReason")))
        lines.append(l->text());
    EXPECT_EQ(lines, (QStringList{"• Your current weight is lower.", "• The change is limited."}));
}

// One check-in every 14 days, 130 times, runs from 2020-03-01 to 2025-02-09, with weights falling
// from 90 to 77.1 kg. Each record must have its row at once, with no upper limit on the list.
TEST_F(CheckInHistoryTest, FiveYearsOfCheckInsScrollWithThePage)
{
    QList<CheckIn> list;
    for (int i = 0; i < 130; ++i)
        list.append(
            checkIn(Day::addDays(QStringLiteral("2020-03-01"), 14 * i), 90 - i * 0.1, CheckInDecision::accepted));
    store(list);
    push(new CheckInHistoryScreen);
    EXPECT_EQ(rows().size(), 130);
}

// Saves pictures and expects nothing of their content. The empty history has to come first, since
// nothing here removes the records once they are stored.
TEST_F(CheckInHistoryTest, Pictures)
{
    for (const int width : {1200, 600}) {
        push(new CheckInHistoryScreen, {width, 700});
        saveScreen(window(), QStringLiteral("check_in_history_empty_%1").arg(width));
    }
    store(everyDecision());
    for (const int width : {1200, 600}) {
        push(new CheckInHistoryScreen, {width, 700});
        saveScreen(window(), QStringLiteral("check_in_history_%1").arg(width));
        // The full record is used because it fills the most rows, hence the taller window of 1100
        // against 700 for the list.
        push(new CheckInDetailScreen(everyDecision().last()), {width, 1100});
        saveScreen(window(), QStringLiteral("check_in_detail_%1").arg(width));
    }
}

} // namespace

/*
 * Exercises the progress check-in on an in-memory state: what the recommendation is asked to
 * compare, what saving one writes, and what finishing onboarding stores as the first one. The
 * fixture fills the profile and targets directly, the helpers build answers and older check-ins,
 * and each test then calls the state and reads its lists back. Saving touches the profile, the
 * weighings and the check-ins together, so the tests also count change signals and dirty
 * documents. Day offsets are relative to the fixture's today, with negative ones in the past.
 */
#include "data/progress_ops_fixture.h"
#include "domain/calc/macro_calculator.h"
#include "domain/recalibration/check_in_input.h"
#include "domain/recalibration/recommendation.h"

#include <QSignalSpy>

namespace {

// The two sets differ only in kcal (1800 against 1700) and fat (120 against 112), so those two
// fields alone show which set was stored.
const Targets inForce{.kcal = 1800, .protein = 110, .fat = 120, .carbs = 45, .fibre = 25, .netCarbs = 20};
const Targets suggested{.kcal = 1700, .protein = 110, .fat = 112, .carbs = 45, .fibre = 25, .netCarbs = 20};

class CheckInOps : public ProgressStateTest {
protected:
    // The base set-up comes first because the lines after it write through state. They set fields
    // directly, which marks no document dirty, and the first test relies on that. Start weight 90
    // and current weight 85 differ so that a test can tell which one was used.
    void SetUp() override
    {
        ProgressStateTest::SetUp();
        state->profile.onboarded = true;
        state->profile.startWeightKg = 90;
        state->profile.currentWeightKg = 85;
        state->profile.activity = ActivityLevel::light;
        state->profile.goal = Goal::lose;
        state->storedTargets = inForce;
    }
    // Fixed values rather than a computed recommendation, so a saved check-in can be matched
    // against them exactly.
    static Recommendation recommendation()
    {
        Recommendation rec;
        rec.targets = suggested;
        rec.estimate.bmi = 27.5;
        rec.estimate.tdee = 2150;
        rec.reasons = {"Your weight went down."};
        rec.notes = {"Keep going."};
        return rec;
    }
    // Works on a copy: the state keeps its light activity and old weight until a save takes the
    // answers over, which lets a test tell previous values from new ones.
    Profile edited(double kg) const
    {
        Profile p = state->profile;
        p.currentWeightKg = kg;
        p.activity = ActivityLevel::moderate;
        p.goalWeightKg = 75;
        return p;
    }
    // Appends at the end without sorting, announcing or marking anything dirty, so callers that
    // add several must do so in day order.
    Shared<CheckIn> storedCheckIn(const QString& on, double kg, ActivityLevel activity, Goal goal)
    {
        auto c = std::make_shared<CheckIn>();
        c->id = newId();
        c->date = on;
        c->kg = kg;
        c->activity = activity;
        c->goal = goal;
        state->checkIns.append(c);
        return c;
    }
    // Sorted so that the expectations don't depend on the order in which a save marks its
    // documents.
    QStringList dirtySorted() const
    {
        QStringList d = state->dirtyDocuments();
        d.sort();
        return d;
    }
};

} // namespace

// With no check-in stored, the previous weight is the profile's start weight, 90, not its current
// 85, while the previous activity and goal are those still in the stored profile.
TEST_F(CheckInOps, InputWithoutAStoredCheckInComparesAgainstTheStart)
{
    Profile answers = edited(84);
    answers.birthDate = "1990-03-06"; // 35 tomorrow
    answers.goal = Goal::maintain;
    answers.lowCarb = LowCarbLevel::custom;
    answers.customNet = 42;
    answers.dietPrefs = {DietPref::standard, DietPref::nutFree};
    QSignalSpy spy(state.get(), &AppState::changed);

    const CheckInInput in = state->checkInInput(answers, Adherence::mostly);

    EXPECT_EQ(in.age, 34);
    EXPECT_DOUBLE_EQ(in.weightKg, 84);
    EXPECT_DOUBLE_EQ(in.previousWeightKg, 90);
    EXPECT_EQ(in.activity, ActivityLevel::moderate);
    EXPECT_EQ(in.previousActivity, ActivityLevel::light);
    EXPECT_EQ(in.goal, Goal::maintain);
    EXPECT_EQ(in.previousGoal, Goal::lose);
    EXPECT_DOUBLE_EQ(in.goalWeightKg, 75);
    EXPECT_EQ(in.lowCarb, LowCarbLevel::custom);
    EXPECT_DOUBLE_EQ(in.customNet, 42);
    EXPECT_EQ(in.dietPrefs, answers.dietPrefs);
    EXPECT_EQ(in.targets, inForce);
    EXPECT_EQ(in.adherence, Adherence::mostly);
    EXPECT_EQ(in.loggedDays, 0);
    EXPECT_FALSE(in.averageKcal.has_value()); // nothing logged in the period

    // The result is dropped on purpose: what counts is that asking for a recommendation announces
    // nothing, dirties nothing and stores no check-in.
    state->recommendFor(answers, std::nullopt);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    EXPECT_TRUE(state->checkIns.isEmpty());
}

// The last check-in's values differ from both the older check-in and the profile, so a comparison
// against either of those would fail here.
TEST_F(CheckInOps, InputComparesAgainstTheLastCheckIn)
{
    storedCheckIn(day(-14), 88, ActivityLevel::sedentary, Goal::lose);
    storedCheckIn(day(-7), 86, ActivityLevel::very, Goal::gain);
    const CheckInInput in = state->checkInInput(edited(85), std::nullopt);
    EXPECT_DOUBLE_EQ(in.previousWeightKg, 86);
    EXPECT_EQ(in.previousActivity, ActivityLevel::very);
    EXPECT_EQ(in.previousGoal, Goal::gain);
    EXPECT_FALSE(in.adherence.has_value());
}

TEST_F(CheckInOps, ReviewPeriodFollowsTheInterval)
{
    struct Case {
        int interval;
        int reviewedDays;
    };
    // An interval of 10 reviews 7 days, and so does 0, so the period is never empty even when no
    // check-ins are scheduled.
    for (const Case c : {Case{7, 7}, Case{10, 7}, Case{14, 14}, Case{21, 21}, Case{0, 7}}) {
        SCOPED_TRACE(c.interval);
        // The list and both per-day caches go together; a cache left from the previous case would
        // still answer with its food.
        state->entries.clear();
        state->entriesByDay.clear();
        state->nutrientsByDay.clear();
        state->profile.checkInDays = c.interval;
        logFood(today, {.kcal = 1000});
        // The period includes today, so 7 days start at day(-6). The average is over logged days:
        // (1000 + 2000) / 2 = 1500. Counting the day before as well would give three days and
        // 4000.
        logFood(day(1 - c.reviewedDays), {.kcal = 2000}); // the first day of the period
        logFood(day(-c.reviewedDays), {.kcal = 9000});    // the day before it
        const CheckInInput in = state->checkInInput(state->profile, std::nullopt);
        EXPECT_EQ(in.loggedDays, 2);
        ASSERT_TRUE(in.averageKcal.has_value());
        EXPECT_DOUBLE_EQ(*in.averageKcal, 1500);
    }
}

TEST_F(CheckInOps, SaveOnADayWithAWeighingUpdatesIt)
{
    const Shared<WeightEntry> morning = weigh(today, 85.4);
    morning->waist = 92;
    morning->bodyFat = 30;
    morning->notes = "after breakfast";
    // Added after today's weighing but dated earlier; today's is still expected last, as the list
    // is kept in day order.
    weigh(day(-7), 86);
    state->profile.checkInDays = 14;
    state->profile.currentBody = BodyStyle::average;
    QSignalSpy spy(state.get(), &AppState::changed);

    // Keeping the targets means passing the ones in force as the chosen set, so before and after
    // are equal while the suggestion is recorded separately.
    state->saveCheckIn(edited(85), recommendation(), inForce, CheckInDecision::kept, Adherence::very,
                       {.bodyFat = 29.5, .exerciseDays = 3, .steps = 7000});

    ASSERT_EQ(state->weights.size(), 2);
    EXPECT_EQ(state->weights.last(), morning); // that very entry, changed in place
    EXPECT_DOUBLE_EQ(morning->kg, 85);
    EXPECT_EQ(morning->waist, 92.0); // not measured again: kept
    EXPECT_EQ(morning->bodyFat, 29.5);
    EXPECT_EQ(morning->notes, QString("after breakfast"));

    EXPECT_DOUBLE_EQ(state->profile.currentWeightKg, 85);
    EXPECT_EQ(state->profile.activity, ActivityLevel::moderate);
    EXPECT_DOUBLE_EQ(state->profile.goalWeightKg, 75);
    EXPECT_EQ(state->profile.lastCheckIn, today);
    EXPECT_EQ(state->profile.nextCheckIn, day(14)); // moves even when the targets stay
    EXPECT_EQ(state->profile.currentBody, BodyStyle::average);
    EXPECT_EQ(state->storedTargets, inForce);

    ASSERT_EQ(state->checkIns.size(), 1);
    const CheckIn& c = *state->checkIns.first();
    EXPECT_FALSE(c.id.isEmpty());
    EXPECT_EQ(c.date, today);
    EXPECT_DOUBLE_EQ(c.kg, 85);
    EXPECT_EQ(c.activity, ActivityLevel::moderate);
    EXPECT_DOUBLE_EQ(c.goalKg, 75);
    EXPECT_EQ(c.before, inForce);
    EXPECT_EQ(c.after, inForce);
    EXPECT_EQ(c.suggested, suggested);
    EXPECT_EQ(c.decision, CheckInDecision::kept);
    EXPECT_EQ(c.reasons, QStringList{"Your weight went down."});
    EXPECT_EQ(c.notes, QStringList{"Keep going."});
    // The weighing keeps its earlier waist of 92, but the check-in records only what was measured
    // with it, so its waist stays empty.
    EXPECT_FALSE(c.waist.has_value());
    EXPECT_EQ(c.bodyFat, 29.5);
    EXPECT_EQ(c.exerciseDays, 3.0);
    EXPECT_EQ(c.steps, 7000);
    EXPECT_EQ(c.adherence, Adherence::very);
    EXPECT_EQ(c.body, BodyStyle::average); // none chosen: the profile's
    EXPECT_EQ(c.bmi, 27.5);
    EXPECT_EQ(c.tdee, 2150.0);

    // Three documents change, yet listeners hear of it once, after a single save.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(dirtySorted(), QStringList({"checkins", "logs", "profile"}));
}

TEST_F(CheckInOps, SaveWithoutAWeighingAddsOneThatTheTrendCounts)
{
    // Two older weighings are too few for a slope; today's third one makes it.
    weigh(day(-20), 88);
    weigh(day(-10), 87);
    state->profile.checkInDays = 0;
    state->storedTargets.reset();
    // Asked for while none are stored, so they are computed from the profile as it stands before
    // the edited answers. The reset after it ensures the save also starts with none stored.
    const Targets computed = state->targets();
    state->storedTargets.reset();

    state->saveCheckIn(edited(86), recommendation(), suggested, CheckInDecision::accepted, std::nullopt,
                       {.waist = 90, .bodyFat = 28, .body = BodyStyle::lean});

    ASSERT_EQ(state->weights.size(), 3);
    const WeightEntry& added = *state->weights.last();
    EXPECT_EQ(added.date, today);
    EXPECT_DOUBLE_EQ(added.kg, 86);
    EXPECT_EQ(added.waist, 90.0);
    EXPECT_EQ(added.bodyFat, 28.0);
    EXPECT_EQ(added.notes, QString("Progress check-in"));
    EXPECT_FALSE(state->profile.nextCheckIn.has_value()); // interval 0: none scheduled
    EXPECT_EQ(state->profile.currentBody, BodyStyle::lean);
    // The date moves because a body style was chosen in this check-in.
    EXPECT_EQ(state->profile.bodyDate, today);
    EXPECT_EQ(state->storedTargets, suggested);

    const CheckIn& c = *state->checkIns.last();
    EXPECT_EQ(c.before, computed); // none stored: the computed targets were in force
    EXPECT_EQ(c.after, suggested);
    EXPECT_EQ(c.body, BodyStyle::lean);
    EXPECT_EQ(c.waist, 90.0);
    // The weighings 88, 87 and 86 at days -20, -10 and 0 fall 2 kg in 20 days, which is -0.7 kg a
    // week. Today's has to be in the list before the trend is worked out, or there is no value.
    ASSERT_TRUE(c.weeklyChange.has_value());
    EXPECT_NEAR(*c.weeklyChange, -0.7, 1e-9); // 1 kg per 10 days
}

TEST_F(CheckInOps, SaveKeepsCheckInsInDayOrder)
{
    storedCheckIn(day(3), 84, ActivityLevel::light, Goal::lose); // dated ahead, as after a clock change
    // The new check-in has to be placed before the one dated ahead. The last check-in is therefore
    // the latest by day, not the latest saved.
    state->saveCheckIn(edited(85), recommendation(), inForce, CheckInDecision::noChange, std::nullopt, {});
    ASSERT_EQ(state->checkIns.size(), 2);
    EXPECT_EQ(state->checkIns.first()->date, today);
    EXPECT_EQ(state->lastCheckIn()->date, day(3));
}

TEST_F(CheckInOps, OnboardingStoresTheStartValuesAndTheFirstCheckIn)
{
    // Undoes the fixture's onboarded profile and targets, so everything checked below comes from
    // the onboarding call.
    state->profile = Profile();
    state->storedTargets.reset();
    Profile built;
    built.heightCm = 170;
    built.startWeightKg = 80;
    // Left at 0 to show that the start weight, 80, becomes the current weight and the first
    // weighing.
    built.currentWeightKg = 0;
    built.goalWeightKg = 70;
    built.activity = ActivityLevel::moderate;
    built.mealsPerDay = 2;
    built.snacks = true;
    built.startBody = BodyStyle::overweight;
    built.checkInDays = 14;
    const Targets first{.kcal = 1700, .protein = 120, .fat = 110, .carbs = 50, .fibre = 24, .netCarbs = 26};
    QSignalSpy spy(state.get(), &AppState::changed);

    state->completeOnboarding(built, first);

    const Profile& p = state->profile;
    EXPECT_TRUE(p.onboarded);
    EXPECT_DOUBLE_EQ(p.currentWeightKg, 80);
    EXPECT_EQ(p.startDate, today);
    // 80 kg at 1.70 m: 80 / 2.89 is about 27.68.
    EXPECT_NEAR(p.startBmi, 27.68, 0.005);
    EXPECT_EQ(p.startTargets, first);
    EXPECT_EQ(p.currentBody, BodyStyle::overweight);
    EXPECT_EQ(p.bodyDate, today);
    // The split was not marked custom, so the default for two meals and snacks replaces it.
    EXPECT_EQ(p.mealSplit, MacroCalculator::defaultSplit(2, true));
    EXPECT_EQ(p.lastCheckIn, today);
    EXPECT_EQ(p.nextCheckIn, day(14));
    EXPECT_EQ(state->storedTargets, first);

    ASSERT_EQ(state->weights.size(), 1);
    EXPECT_EQ(state->weights[0]->date, today);
    EXPECT_DOUBLE_EQ(state->weights[0]->kg, 80);
    EXPECT_FALSE(state->weights[0]->notes.has_value());
    EXPECT_FALSE(state->weights[0]->id.isEmpty());

    ASSERT_EQ(state->checkIns.size(), 1);
    const CheckIn& c = *state->checkIns[0];
    EXPECT_EQ(c.date, today);
    EXPECT_DOUBLE_EQ(c.kg, 80);
    EXPECT_EQ(c.activity, ActivityLevel::moderate);
    EXPECT_DOUBLE_EQ(c.goalKg, 70);
    // Nothing was in force earlier, so the starting targets fill before, suggested and after
    // alike.
    EXPECT_EQ(c.before, first);
    EXPECT_EQ(c.suggested, first);
    EXPECT_EQ(c.after, first);
    EXPECT_EQ(c.decision, CheckInDecision::initial);
    EXPECT_EQ(c.reasons, QStringList{"Starting targets set during setup."});
    EXPECT_TRUE(c.notes.isEmpty());
    EXPECT_EQ(c.body, BodyStyle::overweight);
    const EnergyEstimate estimate = state->energyEstimate();
    EXPECT_EQ(c.bmi, estimate.bmi);
    EXPECT_EQ(c.tdee, estimate.tdee);
    EXPECT_GT(estimate.tdee, 0);
    // These are optionals, so this tests presence, not value: a stored 0 would fail too. A single
    // weighing gives no weekly change.
    EXPECT_FALSE(c.waist || c.bodyFat || c.exerciseDays || c.steps || c.adherence || c.weeklyChange);

    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(dirtySorted(), QStringList({"checkins", "logs", "profile"}));
}

TEST_F(CheckInOps, OnboardingKeepsAChosenBodyAndSplitAndZeroHeightGivesNoBmi)
{
    Profile built;
    // BMI divides by the height squared; a height of 0 must give 0 instead of an infinite value.
    built.heightCm = 0;
    built.startBody = BodyStyle::higher;
    built.currentBody = BodyStyle::average;
    built.mealSplitCustom = true;
    built.mealSplit.set(MealType::breakfast, 20);
    built.mealSplit.set(MealType::dinner, 80);
    const MealSplit custom = built.mealSplit;

    state->completeOnboarding(built, inForce);

    EXPECT_DOUBLE_EQ(state->profile.startBmi, 0);
    EXPECT_EQ(state->profile.currentBody, BodyStyle::average);
    EXPECT_EQ(state->checkIns.last()->body, BodyStyle::higher); // the first check-in records the start
    EXPECT_EQ(state->profile.mealSplit, custom);
}

TEST_F(CheckInOps, RemindersResyncAfterCheckInAndOnboarding)
{
    // The check-in reminder is scheduled from the next check-in day, so the service must
    // run after that day has moved and the change was announced.
    int runs = 0;
    QSignalSpy spy(state.get(), &AppState::changed);
    std::optional<QString> seenNext;
    qsizetype seenChanges = -1;
    // Records what the state looks like at the moment of the call, since checking afterwards could
    // not show the order. The -1 start value keeps a callback that never ran distinct from one
    // that ran before any signal.
    state->onRemindersChanged = [&] {
        ++runs;
        seenNext = state->profile.nextCheckIn;
        seenChanges = spy.count();
    };
    state->profile.checkInDays = 7;
    // Overdue by two days, so the expected day(7) shows that the interval counts from today;
    // counted from the old date it would be day(5).
    state->profile.nextCheckIn = day(-2);

    state->saveCheckIn(edited(85), recommendation(), inForce, CheckInDecision::kept, std::nullopt, {});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(seenNext, day(7));
    EXPECT_EQ(seenChanges, 1);

    Profile built;
    built.checkInDays = 28;
    state->completeOnboarding(built, inForce);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(seenNext, day(28));
    EXPECT_EQ(seenChanges, 2);

    state->onRemindersChanged = nullptr; // unset at first start-up steps: nothing to run
    state->saveCheckIn(edited(84), recommendation(), inForce, CheckInDecision::kept, std::nullopt, {});
    // Two saves and one onboarding: onboarding adds its check-in to those already there instead of
    // replacing them.
    EXPECT_EQ(state->checkIns.size(), 3);
}

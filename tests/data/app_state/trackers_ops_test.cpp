/*
 * Checks the state's operations on water, steps, weighings, exercise and reminders: what each does
 * to its list, which documents it marks for saving and whether it announces a change. Two
 * table-driven tests run many operations through the same steps, one for accepted changes and one
 * for refused ones, calling SetUp again for every row. The other tests follow a single tracker
 * through a series of edits. Weighings also feed the profile's current weight and saved exercises
 * feed the recent types, so some operations touch two documents. The spy and the dirty marks are
 * read after settle(), which keeps the preparation out of the result.
 */
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "domain/calc/exercise_calculator.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Year-month-day text sorts in calendar order, and wed is the date on the fixture's clock.
const QString mon = QStringLiteral("2025-03-03");
const QString tue = QStringLiteral("2025-03-04");
const QString wed = QStringLiteral("2025-03-05");

// The default id is made anew on each call, so two weighings stay two records. Tests pass an id
// where they need to recognise or replace one.
Shared<WeightEntry> weighing(const QString& day, double kg, QString id = newId())
{
    auto w = std::make_shared<WeightEntry>();
    w->id = std::move(id);
    w->date = day;
    w->kg = kg;
    return w;
}

// As with weighings, leaving out the id gives a new record, while a repeated id stands for an edit
// of the earlier one.
Shared<ExerciseEntry> session(const QString& day, const QString& type, double minutes, double kcal,
                              QString id = newId())
{
    auto e = std::make_shared<ExerciseEntry>();
    e->id = std::move(id);
    e->date = day;
    e->type = type;
    e->minutes = minutes;
    e->kcal = kcal;
    return e;
}

// Which documents are dirty matters here, not the order in which they were marked.
QStringList sortedDocuments(QStringList list)
{
    list.sort();
    return list;
}

class TrackerOpsTest : public ::testing::Test, protected StateFixture {
protected:
    std::unique_ptr<AppState> state;

    // Also called by hand for each row of the tables, where it swaps in a newly built and loaded
    // state.
    void SetUp() override
    {
        state = makeState();
        state->load();
    }
    // Forgets what is dirty, as after a save, so the next operation's marks stand alone.
    void settle() { state->discardPendingSaves(); }
    // Keeps the order of the list, so comparing the result checks the sorting by date as well as
    // the values.
    std::vector<double> weightKgs() const
    {
        std::vector<double> kgs;
        for (const auto& w : state->weights)
            kgs.push_back(w->kg);
        return kgs;
    }
};

} // namespace

TEST_F(TrackerOpsTest, EachChangeNotifiesOnceAndMarksItsDocuments)
{
    // dirty names exactly the documents the operation should mark; one too many fails the row just
    // as one too few does.
    struct Case {
        const char* name;
        std::function<void(AppState&)> run;
        QStringList dirty;
    };
    // The rows lean on the preparation in the loop: water.first(), weights.first() and
    // exercise.first() need a record to be there, and clearing Tuesday's steps needs the 5000
    // stored.
    const std::vector<Case> cases = {
        {"addWater", [](AppState& s) { s.addWater(wed, 250); }, {"logs"}},
        {"removeWater", [](AppState& s) { s.removeWater(*s.water.first()); }, {"logs"}},
        {"removeWater of an unlisted entry",
         [](AppState& s) {
             // No such id is listed, yet the removal still notifies and marks the logs: it is not
             // among the refused changes.
             s.removeWater(WaterEntry{"nope", wed, 1});
         },
         {"logs"}},
        {"setSteps", [](AppState& s) { s.setSteps(wed, 4000); }, {"logs"}},
        {"setSteps none", [](AppState& s) { s.setSteps(tue, std::nullopt); }, {"logs"}},
        {"saveWeight", [](AppState& s) { s.saveWeight(weighing(wed, 79)); }, {"logs", "profile"}},
        {"deleteWeight with one left", [](AppState& s) { s.deleteWeight(*s.weights.first()); }, {"logs", "profile"}},
        {"saveExercise", [](AppState& s) { s.saveExercise(session(wed, "Yoga", 30, 90)); }, {"logs", "profile"}},
        {"deleteExercise", [](AppState& s) { s.deleteExercise(*s.exercise.first()); }, {"logs"}},
        {"addCustomExerciseType", [](AppState& s) { s.addCustomExerciseType("Climbing"); }, {"profile"}},
        {"toggleFavExercise", [](AppState& s) { s.toggleFavExercise("Yoga"); }, {"profile"}},
        {"updateReminder", [](AppState& s) { s.updateReminder("water", {.enabled = true}); }, {"profile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        state->addWater(wed, 300);
        state->setSteps(tue, 5000);
        // Two weighings, so that deleting the first leaves one to set the current weight from.
        // That is why the row expects the profile too; with none left just the logs are marked.
        state->saveWeight(weighing(mon, 81));
        state->saveWeight(weighing(tue, 80));
        state->saveExercise(session(tue, "Cycling", 40, 300));
        // Must come after the preparation and before the spy and the operation, or the
        // preparation's marks would hide a missing one.
        settle();
        QSignalSpy spy(state.get(), &AppState::changed);
        c.run(*state);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(sortedDocuments(state->dirtyDocuments()), sortedDocuments(c.dirty));
        EXPECT_TRUE(state->savePending());
    }
}

TEST_F(TrackerOpsTest, RefusedChangesLeaveEverythingAsItWas)
{
    struct Case {
        const char* name;
        std::function<void(AppState&)> run;
    };
    // Infinity needs its own row because it passes a plain "greater than zero" test, which NaN
    // fails. "  Walking " matches a built-in name once its blanks are trimmed.
    const std::vector<Case> cases = {
        {"water of 0 mL", [](AppState& s) { s.addWater(wed, 0); }},
        {"negative water", [](AppState& s) { s.addWater(wed, -200); }},
        {"NaN water", [](AppState& s) { s.addWater(wed, std::numeric_limits<double>::quiet_NaN()); }},
        {"infinite water", [](AppState& s) { s.addWater(wed, std::numeric_limits<double>::infinity()); }},
        {"blank exercise type", [](AppState& s) { s.addCustomExerciseType("   "); }},
        {"built-in type with blanks", [](AppState& s) { s.addCustomExerciseType("  Walking "); }},
        {"own type again", [](AppState& s) { s.addCustomExerciseType("Climbing"); }},
        {"reminder of an unknown kind", [](AppState& s) { s.updateReminder("nap", {.enabled = true}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Makes "Climbing" a known type, so the row that adds it again meets a duplicate.
        state->addCustomExerciseType("Climbing");
        settle();
        // Whole documents are compared, which also catches a change made without a mark or a
        // signal.
        const Json logsBefore = state->documentJson("logs");
        const Json profileBefore = state->documentJson("profile");
        int resyncs = 0;
        // A refused reminder must not set off a resync either, so the callback just counts its
        // calls.
        state->onRemindersChanged = [&] { ++resyncs; };
        QSignalSpy spy(state.get(), &AppState::changed);
        c.run(*state);
        EXPECT_EQ(spy.count(), 0);
        EXPECT_TRUE(state->dirtyDocuments().isEmpty());
        EXPECT_EQ(state->documentJson("logs"), logsBefore);
        EXPECT_EQ(state->documentJson("profile"), profileBefore);
        EXPECT_EQ(resyncs, 0);
    }
}

TEST_F(TrackerOpsTest, WaterAddsUpPerDayAndRemovesById)
{
    EXPECT_EQ(state->waterFor(wed), 0);
    state->addWater(wed, 250);
    state->addWater(tue, 500);
    state->addWater(wed, 330.5);
    // 250 + 330.5 for Wednesday; the 500 added in between belongs to Tuesday.
    EXPECT_DOUBLE_EQ(state->waterFor(wed), 580.5);
    const SharedList<WaterEntry> day = state->waterEntries(wed);
    ASSERT_EQ(day.size(), 2);
    EXPECT_EQ(day[0]->ml, 250);
    EXPECT_EQ(day[1]->ml, 330.5);
    EXPECT_NE(day[0]->id, day[1]->id);

    // The listed object itself, with the list holding the only other handle.
    const QString removedId = day[0]->id;
    const WaterEntry& listed = *state->water.first();
    state->removeWater(listed);
    // The 250 mL entry was the first added and is the one taken out, so 330.5 is left of 580.5.
    EXPECT_DOUBLE_EQ(state->waterFor(wed), 330.5);
    EXPECT_EQ(state->waterFor(tue), 500);
    for (const auto& w : state->water)
        EXPECT_NE(w->id, removedId);
}

TEST_F(TrackerOpsTest, StepsBelowOneOrNoneRemoveTheDay)
{
    struct Case {
        std::optional<int> steps;
        std::optional<int> stored;
    };
    // One step is the smallest count that is stored. Zero, a negative count and no value at all
    // have the same effect: the day's key is taken out.
    const Case cases[] = {{8000, 8000}, {1, 1}, {0, std::nullopt}, {-3, std::nullopt}, {std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        // −999 is just a label for "no value" in a failure message and is not passed to the state.
        SCOPED_TRACE(c.steps ? *c.steps : -999);
        // The day holds a value before each case, so a removal has something to remove and an
        // ignored call would leave 5000 behind.
        state->setSteps(wed, 5000);
        state->setSteps(tue, 7000);
        state->setSteps(wed, c.steps);
        EXPECT_EQ(state->steps.contains(wed), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(state->steps.value(wed), *c.stored);
        }
        EXPECT_EQ(state->steps.value(tue), 7000); // other days untouched
    }
    // The removed day is gone from the stored document too.
    state->setSteps(wed, 0);
    EXPECT_FALSE(state->documentJson("logs")["steps"].contains("2025-03-05"));
}

TEST_F(TrackerOpsTest, CurrentWeightFollowsTheLatestWeighing)
{
    state->saveWeight(weighing(mon, 81));
    state->saveWeight(weighing(wed, 79));
    EXPECT_EQ(state->profile.currentWeightKg, 79);

    // An older weighing goes into its place and leaves the current weight.
    state->saveWeight(weighing("2025-02-20", 85));
    // The February weighing was saved last but stands first: the list is ordered by date, not by
    // the order of saving.
    EXPECT_EQ(weightKgs(), (std::vector<double>{85, 81, 79}));
    EXPECT_EQ(state->profile.currentWeightKg, 79);

    // A later one becomes the current weight.
    state->saveWeight(weighing("2025-03-07", 78));
    // The date 2025-03-07 lies after the fixture's clock and still counts, as the latest weighing
    // is the one with the greatest date.
    EXPECT_EQ(state->profile.currentWeightKg, 78);

    // Deleting the latest hands the current weight to the one before it.
    state->deleteWeight(*state->weights.last());
    EXPECT_EQ(weightKgs(), (std::vector<double>{85, 81, 79}));
    EXPECT_EQ(state->profile.currentWeightKg, 79);

    // Deleting an older one keeps it.
    state->deleteWeight(*state->weights.first());
    EXPECT_EQ(state->profile.currentWeightKg, 79);
}

TEST_F(TrackerOpsTest, EditingAWeighingReplacesItAndResorts)
{
    // The handle is kept so the edit below can start from a copy of this record with the same id.
    auto early = weighing(mon, 81, "a");
    state->saveWeight(early);
    state->saveWeight(weighing(tue, 80, "b"));
    state->saveWeight(weighing(wed, 79, "c"));

    // The edited copy moves the first weighing past the others.
    auto edited = std::make_shared<WeightEntry>(*early);
    edited->date = "2025-03-09";
    edited->kg = 77;
    edited->notes = "after the trip";
    state->saveWeight(edited);

    // The id "a" is still the same, so the save replaces the record and the count stays at three.
    // Its new date, the 9th, moves it behind "b" and "c" and makes its 77 kg the current weight.
    ASSERT_EQ(state->weights.size(), 3);
    EXPECT_EQ(state->weights.last(), edited); // that very object, not a copy
    EXPECT_EQ(state->weights.first()->id, "b");
    EXPECT_EQ(state->profile.currentWeightKg, 77);
}

TEST_F(TrackerOpsTest, DeletingTheOnlyWeighingKeepsTheCurrentWeight)
{
    state->saveWeight(weighing(wed, 72));
    ASSERT_EQ(state->profile.currentWeightKg, 72);
    // Saving the weighing marked both documents; dropping those marks lets the last check show
    // that the deletion touches the logs alone.
    settle();
    state->deleteWeight(*state->weights.first());
    EXPECT_TRUE(state->weights.isEmpty());
    // With no weighing left to take over, the last known weight stays instead of falling to zero.
    EXPECT_EQ(state->profile.currentWeightKg, 72);
    EXPECT_EQ(state->dirtyDocuments(), QStringList({"logs"}));
}

TEST_F(TrackerOpsTest, WeightOnGivesTheDaysLastWeighing)
{
    state->saveWeight(weighing(tue, 80.4, "morning"));
    state->saveWeight(weighing(wed, 79));
    // Same day as the first weighing but saved later, so this one must win. Its lower-numbered
    // rival and Wednesday's later date are there to be passed over.
    state->saveWeight(weighing(tue, 80.9, "evening"));
    ASSERT_NE(state->weightOn(tue), nullptr);
    EXPECT_EQ(state->weightOn(tue)->id, "evening");
    EXPECT_EQ(state->weightOn(mon), nullptr);
}

TEST_F(TrackerOpsTest, SavingAnExerciseTwiceKeepsOneEntryAndOneRecentType)
{
    state->saveExercise(session(tue, "Swimming", 20, 150));
    // Kept with a fixed id so that the longer version below is taken as an edit of this session.
    auto run = session(wed, "Running", 30, 320, "run");
    state->saveExercise(run);
    state->saveExercise(session(wed, "Yoga", 15, 40));
    auto longer = std::make_shared<ExerciseEntry>(*run);
    longer->minutes = 45;
    longer->kcal = 480;
    state->saveExercise(longer);

    EXPECT_EQ(state->exercise.size(), 3);
    EXPECT_EQ(state->exercise[1], longer); // replaced in its place
    // Newest first and without repeats: after three saves the list is Yoga, Running, Swimming, and
    // saving the run again lifts Running to the front instead of adding it twice.
    EXPECT_EQ(state->recentExercises, QStringList({"Running", "Yoga", "Swimming"}));
    // 45 + 15 minutes and, below, 480 + 40 kcal: the edited run counts with its new figures and
    // the old 30 minutes and 320 kcal are gone.
    EXPECT_EQ(state->exerciseMinutes(wed), 60);
    EXPECT_EQ(state->exerciseKcal(wed), 520);
    EXPECT_EQ(state->exerciseKcal(mon), 0);

    // Deleting leaves the recent types alone.
    state->deleteExercise(*longer);
    EXPECT_EQ(state->exerciseFor(wed).size(), 1);
    EXPECT_EQ(state->recentExercises, QStringList({"Running", "Yoga", "Swimming"}));
}

TEST_F(TrackerOpsTest, ExerciseTypesListBuiltInsThenOwnTypes)
{
    // Stored without the blanks around it, as the lists below show.
    state->addCustomExerciseType("  Climbing ");
    state->addCustomExerciseType("walking"); // another case is another name
    const QStringList names = state->exerciseTypeNames();
    const auto& builtIn = ExerciseCalculator::types();
    // Both own types are added, since "walking" differs from the built-in "Walking" in its first
    // letter and names are compared with case.
    ASSERT_EQ(names.size(), builtIn.size() + 2);
    for (qsizetype i = 0; i < builtIn.size(); ++i)
        EXPECT_EQ(names[i], builtIn[i].name);
    EXPECT_EQ(names.mid(builtIn.size()), QStringList({"Climbing", "walking"}));
    EXPECT_EQ(state->customExerciseTypes, QStringList({"Climbing", "walking"}));
}

TEST_F(TrackerOpsTest, FavouriteExerciseTogglesInAndOut)
{
    state->toggleFavExercise("Yoga");
    state->toggleFavExercise("Rowing");
    EXPECT_EQ(state->favExercises, QStringList({"Yoga", "Rowing"}));
    state->toggleFavExercise("Yoga");
    // Taking one out leaves the rest in the order they were added.
    EXPECT_EQ(state->favExercises, QStringList({"Rowing"}));
}

TEST_F(TrackerOpsTest, ReminderChangeKeepsTheOtherFieldsAndResyncsAfterTheHook)
{
    // Sets two fields and leaves the hour out, so the next update, which gives just the hour, has
    // something to preserve.
    state->updateReminder("water", {.enabled = true, .minute = 15});
    // Without this the dirty check inside the callback could pass on the mark left by the first
    // update.
    settle();
    QSignalSpy spy(state.get(), &AppState::changed);
    int resyncs = 0;
    state->onRemindersChanged = [&] {
        ++resyncs;
        EXPECT_EQ(spy.count(), 1); // the state already says it changed
        EXPECT_TRUE(state->dirtyDocuments().contains("profile"));
    };
    state->updateReminder("water", {.hour = 9});
    const Reminder* water = state->reminders.find("water");
    ASSERT_NE(water, nullptr);
    // Enabled and minute 15 come from the first update, hour 9 from the second: a field left out
    // of a change keeps its value.
    EXPECT_EQ(*water, (Reminder{"water", true, 9, 15}));
    EXPECT_EQ(resyncs, 1);
    EXPECT_EQ(state->reminders.keys().size(), 8);
    // Another reminder still has its default time and is still off, so the change reached just the
    // kind it named.
    EXPECT_EQ(*state->reminders.find("lunch"), (Reminder{"lunch", false, 12, 30}));

    // Without a callback installed the change still goes through.
    state->onRemindersChanged = nullptr;
    state->updateReminder("lunch", {.enabled = true});
    EXPECT_TRUE(state->reminders.find("lunch")->enabled);
}

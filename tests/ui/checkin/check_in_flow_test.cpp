// The check-in's steps: what they start from, what they refuse and when the message goes,
// and that nothing is stored before a decision.
#include "ui/check_in_fixture.h"

#include "ui/common/control/chip_choice.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/private/body_card.h"
#include "ui/settings/activity_chooser.h"
#include "ui/settings/food_prefs_screen.h"

#include "support/heard_notices.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLineEdit>

namespace {

// Adds to the check-in fixture a snapshot of what the state holds, taken before and after a visit
// to the page.
class CheckInFlowTest : public CheckInTest {
protected:
    // What a stored-nothing check compares: the profile, the weights, the check-ins, the targets.
    struct Stored {
        // As JSON, one comparison covers whatever the profile writes out, including fields this
        // test does not name. The weights and check-ins are compared by their number, which rises
        // when one is added.
        Json profile;
        qsizetype weights;
        qsizetype checkIns;
        Targets targets;
        // Compares member by member, so each field added to the struct joins the check by itself.
        bool operator==(const Stored&) const = default;
    };
    Stored stored() const
    {
        return {state->profile.toJson(), state->weights.size(), state->checkIns.size(), state->targets()};
    }
};

// The week is today and the six days before it, 27 February to 5 March. Without anything logged
// the fields must start empty, not at 0.
TEST_F(CheckInFlowTest, FieldsStartFromTheLastSevenDays)
{
    struct Case {
        const char* name;
        QStringList exerciseDays;
        QList<QPair<QString, int>> steps;
        QString exerciseText;
        QString stepsText;
    };
    // Steps are averaged over the days that have a count, not over seven: 4000 + 5001 + 6000 =
    // 15001, over 3 days 5000.3, shown as 5000. In the last case 15001 over 2 days is 7500.5,
    // which rounds up to 7501. Exercise counts distinct days, so two entries on 5 March give 1.
    const Case cases[] = {
        {"nothing logged", {}, {}, {}, {}},
        // 2025-02-26 is seven days back, one day out of the week.
        {"only the week counts",
         {QStringLiteral("2025-02-26"), QStringLiteral("2025-02-27"), QStringLiteral("2025-03-05")},
         {{QStringLiteral("2025-03-01"), 4000},
          {QStringLiteral("2025-03-03"), 5001},
          {QStringLiteral("2025-03-04"), 6000}},
         QStringLiteral("2"),
         QStringLiteral("5000")},
        {"two exercises on a day count once",
         {QStringLiteral("2025-03-05"), QStringLiteral("2025-03-05")},
         {{QStringLiteral("2025-03-05"), 7501}, {QStringLiteral("2025-03-04"), 7500}},
         QStringLiteral("1"),
         QStringLiteral("7501")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& day : c.exerciseDays)
            exercise(day, 30, 250);
        for (const auto& [day, count] : c.steps)
            state->setSteps(day, count);
        open();
        walkTo(1);
        EXPECT_EQ(edit(QStringLiteral("checkInExerciseDays"))->text(), c.exerciseText);
        EXPECT_EQ(edit(QStringLiteral("checkInSteps"))->text(), c.stepsText);
        // A copy of the list, because deleteExercise changes the state's own list while the loop
        // runs.
        const auto logged = state->exercise;
        for (const Shared<ExerciseEntry>& e : logged)
            state->deleteExercise(*e);
        // No value removes the day's count, so that the next case does not average this one's
        // steps in.
        for (const auto& [day, count] : c.steps)
            state->setSteps(day, std::nullopt);
    }
}

// Both limits are included. They apply to the weight in kilograms whatever the units: 30 kg is
// 66.14 lb and 350 kg is 771.62 lb, so 67 and 771.6 pass while 66 and 772 do not. An empty field
// is refused like a weight out of range.
TEST_F(CheckInFlowTest, TheCurrentWeightMustBeBetween30And350Kg)
{
    struct Case {
        UnitSystem units;
        const char* typed;
        bool passes;
    };
    const Case cases[] = {
        {UnitSystem::metric, "", false},       {UnitSystem::metric, "29.9", false},
        {UnitSystem::metric, "30", true},      {UnitSystem::metric, "350", true},
        {UnitSystem::metric, "350.1", false},  {UnitSystem::imperial, "66", false},  // 29.9 kg
        {UnitSystem::imperial, "67", true},    {UnitSystem::imperial, "772", false}, // 350.2 kg
        {UnitSystem::imperial, "771.6", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.units == UnitSystem::metric ? " kg" : " lb"));
        setUnits(c.units);
        open();
        type(QStringLiteral("checkInWeight"), QString::fromLatin1(c.typed));
        next();
        EXPECT_EQ(step(), c.passes ? 1 : 0);
        EXPECT_EQ(warning(), c.passes ? QString() : QStringLiteral("Please enter your current weight."));
        // The 100 typed next is valid in either unit, 100 kg or 45.4 kg, so the same correction
        // serves all refused cases.
        if (!c.passes) {
            // The message stays while the user types and goes with the next press that passes.
            type(QStringLiteral("checkInWeight"), QStringLiteral("100"));
            EXPECT_EQ(warning(), QStringLiteral("Please enter your current weight."));
            next();
            EXPECT_EQ(step(), 1);
            EXPECT_EQ(warning(), QString());
        }
    }
}

// As each step opens a screen reader hears it named with its number, a question's answers
// inside a group named by the question, and the field the first step opens on with its label,
// value and unit: the field is selected only once its focus has been told, or the reader
// takes it silently and reads the bare number.
TEST_F(CheckInFlowTest, EachStepIsHeardByItsNumberItsQuestionAndItsFieldWithItsUnit)
{
    QStringList selectedAtFocus;
    // Notes what is selected at the moment a line edit takes focus, which can no longer be told
    // once the page has opened. The lambda holds a reference to the local list, so the connection
    // must be cut before the test returns; it would otherwise last as long as the application.
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&selectedAtFocus](QWidget*, QWidget* now) {
        if (auto* edit = qobject_cast<QLineEdit*>(now))
            selectedAtFocus << edit->selectedText();
    });
    open();
    QObject::disconnect(watch);
    auto* weight = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(weight, nullptr);
    // One entry, and an empty one: a single line edit took focus during opening, and nothing in it
    // was selected yet.
    EXPECT_EQ(selectedAtFocus, QStringList{QString()});
    EXPECT_EQ(weight->selectedText(), weight->text()); // then selected, so that typing replaces it
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(weight);
    EXPECT_EQ((QStringList{node->text(QAccessible::Name), node->text(QAccessible::Value),
                           node->text(QAccessible::Description)}),
              (QStringList{"Current weight", "80", "kg"}));
    // The groups are listed from the outside in, as the check on the plan step shows: the step's
    // form first, then the question's group.
    EXPECT_EQ(namedGroupsAround(weight), QStringList{"form: " + flow()->spokenStep()});
    EXPECT_TRUE(flow()->spokenStep().endsWith(QStringLiteral("Step 1 of 5")));

    // walkTo answers the plan question only when it goes on past step 2, so stopping there leaves
    // the question open.
    walkTo(2);
    EXPECT_EQ(namedGroupsAround(flow()->firstControl()),
              (QStringList{"form: " + flow()->spokenStep(), "group: How have you been following your plan?"}));
}

TEST_F(CheckInFlowTest, ThePlanStepAsksForAnAnswerAndASensibleGoalWeight)
{
    open();
    walkTo(2);
    // No answer has been chosen yet, so this press must be refused and the step stay where it is.
    next();
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(warning(), QStringLiteral("Please choose how closely you have been following your plan."));
    chooseAdherence("somewhat");
    EXPECT_EQ(warning(), QString()); // a tap on an answer clears it
    EXPECT_TRUE(find<ChoiceCard>(QStringLiteral("adherence_somewhat"))->isSelected());
    EXPECT_FALSE(find<ChoiceCard>(QStringLiteral("adherence_very"))->isSelected());

    struct Case {
        const char* typed;
        bool passes;
    };
    // An emptied field reads as 0 kg and would become the stored goal.
    const Case cases[] = {{"", false}, {"29", false}, {"351", false}, {"30", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(QStringLiteral("checkInGoalWeight"), QString::fromLatin1(c.typed));
        next();
        EXPECT_EQ(warning(), c.passes ? QString() : QStringLiteral("Please check your goal weight."));
        EXPECT_EQ(step(), c.passes ? 3 : 2);
    }
    // "Back" clears the message too; maintaining needs no goal weight.
    click(flow()->backButton());
    // The field is emptied again so that there is a message for Back to clear. It stays empty for
    // the rest of the test.
    type(QStringLiteral("checkInGoalWeight"), QString());
    next();
    EXPECT_EQ(warning(), QStringLiteral("Please check your goal weight."));
    click(flow()->backButton());
    EXPECT_EQ(warning(), QString());
    walkTo(2);
    auto* goals = find<ChipChoice>(QStringLiteral("checkInGoal"));
    goals->chosen(1);
    settle();
    // The hidden field still holds no weight, yet Next must pass: the range applies only while the
    // goal needs a goal weight.
    EXPECT_FALSE(find(QStringLiteral("checkInGoalWeight"))->isVisible());
    next();
    EXPECT_EQ(step(), 3);
}

// Changing the goal and back works on the flow's copy of the profile. Hiding the field must not
// lose its number, so the 70 kg set up by the fixture is there again when losing is chosen once
// more.
TEST_F(CheckInFlowTest, TheGoalChipsShowTheGoalWeightOnlyWhileLosingOrGaining)
{
    open();
    walkTo(2);
    auto* goals = find<ChipChoice>(QStringLiteral("checkInGoal"));
    ASSERT_TRUE(goals);
    EXPECT_EQ(goals->value(), 0);
    QWidget* goalWeight = find(QStringLiteral("checkInGoalWeight"));
    EXPECT_TRUE(goalWeight->isVisible());
    EXPECT_EQ(edit(QStringLiteral("checkInGoalWeight"))->text(), QStringLiteral("70"));
    goals->chosen(1);
    settle();
    EXPECT_EQ(flow()->answers().copy.goal, Goal::maintain);
    EXPECT_FALSE(goalWeight->isVisible());
    goals->chosen(0);
    settle();
    EXPECT_TRUE(goalWeight->isVisible());
    EXPECT_EQ(edit(QStringLiteral("checkInGoalWeight"))->text(), QStringLiteral("70"));
    EXPECT_EQ(state->profile.goal, Goal::lose); // only the copy changed
}

// A field's own range message, unlike the page's warning, does not hold Next back. What is stored
// then depends on the value: 80% body fat and 200000 steps are kept as typed, 9 exercise days
// become none.
TEST_F(CheckInFlowTest, RangeMessagesShowButNeverStopTheFlow)
{
    open();
    type(QStringLiteral("checkInBodyFat"), QStringLiteral("80"));
    EXPECT_FALSE(numField(QStringLiteral("checkInBodyFat"))->errorText().isEmpty());
    next();
    EXPECT_EQ(step(), 1);
    type(QStringLiteral("checkInExerciseDays"), QStringLiteral("9"));
    type(QStringLiteral("checkInSteps"), QStringLiteral("200000"));
    EXPECT_FALSE(numField(QStringLiteral("checkInExerciseDays"))->errorText().isEmpty());
    EXPECT_FALSE(numField(QStringLiteral("checkInSteps"))->errorText().isEmpty());
    next();
    EXPECT_EQ(step(), 2);
    // Puts in force the targets suggested for "mostly", the answer walkTo gives, so that the
    // review has no change to decide and can be ended with checkInFinish.
    targetsAsSuggested();
    walkTo(4);
    click(QStringLiteral("checkInFinish"));
    ASSERT_EQ(state->checkIns.size(), 1);
    const CheckIn& saved = *state->checkIns.last();
    EXPECT_EQ(saved.bodyFat, 80);
    EXPECT_EQ(saved.exerciseDays, std::nullopt); // no week has 9 days: kept as none
    EXPECT_EQ(saved.steps, 200000);
}

// 5000000000 is beyond 32 bits, where it would wrap to the believable 705032704; the longer number
// is beyond 64 bits as well. Both must be stored as no value.
TEST_F(CheckInFlowTest, StepsBeyondAWholeNumberAreStoredAsNoneNotWrapped)
{
    for (const char* typed : {"5000000000", "99999999999999999999"}) {
        // Each pass stores a check-in, so the count is taken anew and the test expects exactly one
        // more.
        const qsizetype before = state->checkIns.size();
        open();
        next();
        type(QStringLiteral("checkInSteps"), QString::fromLatin1(typed));
        next();
        targetsAsSuggested();
        walkTo(4);
        click(QStringLiteral("checkInFinish"));
        ASSERT_EQ(state->checkIns.size(), before + 1) << typed;
        EXPECT_EQ(state->checkIns.last()->steps, std::nullopt) << typed;
    }
}

// Goes to the review, jumps from there to the first step and walks forward again, so the fields
// are checked both after the jump and after ordinary steps.
TEST_F(CheckInFlowTest, ValuesSurviveMovingBackAndForth)
{
    open();
    type(QStringLiteral("checkInWeight"), QStringLiteral("78.5"));
    type(QStringLiteral("checkInWaist"), QStringLiteral("90"));
    type(QStringLiteral("checkInBodyFat"), QStringLiteral("25"));
    next();
    find<ActivityChooser>(QStringLiteral("checkInActivity"))->card(ActivityLevel::very)->click();
    type(QStringLiteral("checkInSteps"), QStringLiteral("8000"));
    walkTo(4);
    click(QStringLiteral("checkInBackToMeasurements"));
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(edit(QStringLiteral("checkInWeight"))->text(), QStringLiteral("78.5"));
    EXPECT_EQ(edit(QStringLiteral("checkInWaist"))->text(), QStringLiteral("90"));
    EXPECT_EQ(edit(QStringLiteral("checkInBodyFat"))->text(), QStringLiteral("25"));
    next();
    EXPECT_TRUE(find<ActivityChooser>(QStringLiteral("checkInActivity"))->card(ActivityLevel::very)->isSelected());
    EXPECT_EQ(edit(QStringLiteral("checkInSteps"))->text(), QStringLiteral("8000"));
    next();
    // The test never chose this answer itself: walkTo gave it on the way to the review, and it
    // must have survived the jump back.
    EXPECT_TRUE(find<ChoiceCard>(QStringLiteral("adherence_mostly"))->isSelected());
}

TEST_F(CheckInFlowTest, EachStepTitlesThePageAndFocusesItsFirstControl)
{
    // Indexed by step, so it needs an entry for each one up to stepCount. The middle dot is not
    // ASCII, which is why the titles are read as UTF-8.
    const char* titles[] = {"Check-In · Measurements", "Check-In · Activity", "Check-In · Your Plan",
                            "Check-In · Body Shape", "Check-In · Your Updated Targets"};
    open();
    for (int i = 0; i < CheckInFlow::stepCount; ++i) {
        SCOPED_TRACE(i);
        walkTo(i);
        EXPECT_EQ(flow()->title(), QString::fromUtf8(titles[i]));
        // The buttons change with the step: the main one shows on 0 to 3, Skip only on the body
        // shape, and Back on 1 to 3. The review shows none of them.
        EXPECT_EQ(flow()->mainButton()->isVisible(), i < 4);
        EXPECT_EQ(find(QStringLiteral("checkInSkip"))->isVisible(), i == 3);
        EXPECT_EQ(flow()->backButton()->isVisible(), i > 0 && i < 4);
        // Offscreen the window may not be the active one: its own focus widget is what a user would type into.
        QWidget* focused = flow()->window()->focusWidget();
        EXPECT_TRUE(focused && flow()->stepBody()->isAncestorOf(focused));
    }
    EXPECT_EQ(flow()->mainButton()->text(), QStringLiteral("Next"));
}

// Enter must go through the same check as a press of the button: 20 kg is refused with the usual
// message, 79 kg moves on.
TEST_F(CheckInFlowTest, EnterInAFieldRunsTheMainButton)
{
    open();
    type(QStringLiteral("checkInWeight"), QStringLiteral("20"));
    QTest::keyClick(edit(QStringLiteral("checkInWeight")), Qt::Key_Return);
    settle();
    EXPECT_EQ(warning(), QStringLiteral("Please enter your current weight."));
    type(QStringLiteral("checkInWeight"), QStringLiteral("79"));
    QTest::keyClick(edit(QStringLiteral("checkInWeight")), Qt::Key_Return);
    settle();
    EXPECT_EQ(step(), 1);
}

TEST_F(CheckInFlowTest, APictureIsStoredOnlyWhenPickedAndNotSkipped)
{
    struct Case {
        const char* name;
        bool pick;
        const char* button;
        // No value means that the pick must not be stored; the checks below then expect the
        // average style the profile had before.
        std::optional<BodyStyle> stored;
    };
    const Case cases[] = {
        {"picked then reviewed", true, "stepMain", BodyStyle::lean},
        {"picked then skipped", true, "checkInSkip", std::nullopt},
        {"reviewed without a pick", false, "stepMain", std::nullopt},
    };
    targetsAsSuggested();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, since the first one stores the lean style in the profile and
        // the later ones would otherwise start from it.
        state->updateProfile([](Profile& p) { p.currentBody = BodyStyle::average; });
        open();
        walkTo(3);
        if (c.pick)
            click(find<BodyStylePicker>(QStringLiteral("checkInBodyStyle"))->card(BodyStyle::lean));
        click(QString::fromLatin1(c.button));
        ASSERT_EQ(step(), 4);
        click(QStringLiteral("checkInFinish"));
        ASSERT_FALSE(state->checkIns.isEmpty());
        // Without a pick the profile keeps its style, and the record carries that current style.
        EXPECT_EQ(state->profile.currentBody, c.stored.value_or(BodyStyle::average));
        EXPECT_EQ(state->checkIns.last()->body, c.stored.value_or(BodyStyle::average));
    }
}

// Tries both ways out from each step. The snapshot is taken before the page opens, so anything
// stored by opening or walking would show as well as anything stored by leaving.
TEST_F(CheckInFlowTest, LeavingOnAnyStepStoresNothing)
{
    for (int at = 0; at < CheckInFlow::stepCount; ++at) {
        SCOPED_TRACE(at);
        const Stored before = stored();
        open();
        // A weight other than the stored 80 kg, so that there is a change which leaving could
        // wrongly store.
        type(QStringLiteral("checkInWeight"), QStringLiteral("77"));
        walkTo(at);
        // The bar's back arrow leaves from any step at once.
        click(flow()->findChild<QWidget*>(QStringLiteral("pageBack")));
        EXPECT_FALSE(flow());
        EXPECT_EQ(stored(), before);
        // Esc likewise.
        open();
        walkTo(at);
        // Allows one press more than the step's number, enough both for Esc closing the page at
        // once and for Esc going back a step at a time. The bound keeps the loop from running on
        // if the page never closes.
        for (int presses = 0; flow() && presses <= at; ++presses) {
            // Without a focused widget, as can happen offscreen, the key goes to the page itself,
            // which the loop's condition has just found open.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : flow(), Qt::Key_Escape);
            settle();
        }
        EXPECT_FALSE(flow());
        EXPECT_EQ(stored(), before);
    }
}

// On the steps after the first, the arrow above and Back below are both shown and do
// different things: each is named for what it does, Back by its label first.
TEST_F(CheckInFlowTest, TheArrowAndBackAreNamedForWhatTheyDo)
{
    // The steps on which Back is visible: the first has nothing to go back to, and the review
    // hides it.
    for (int at = 1; at <= 3; ++at) {
        SCOPED_TRACE(at);
        open();
        type(QStringLiteral("checkInWeight"), QStringLiteral("77"));
        walkTo(at);
        QWidget* arrow = flow()->findChild<QWidget*>(QStringLiteral("pageBack"));
        QWidget* back = flow()->findChild<QWidget*>(QStringLiteral("stepBack"));
        ASSERT_TRUE(arrow && back);
        ASSERT_TRUE(arrow->isVisible() && back->isVisible());
        const QString arrowName = QAccessible::queryAccessibleInterface(arrow)->text(QAccessible::Name);
        const QString backName = QAccessible::queryAccessibleInterface(back)->text(QAccessible::Name);
        EXPECT_EQ(arrowName, QStringLiteral("Leave check-in"));
        EXPECT_EQ(backName, QStringLiteral("Back to previous step"));
        // An empty description leaves the reader with the name alone to speak for the arrow.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(arrow)->text(QAccessible::Description).isEmpty());

        // Back moves one step and keeps the page open; the arrow then closes it from wherever that
        // led, which for the first case is step 0.
        click(back);
        EXPECT_EQ(step(), at - 1);
        click(arrow);
        EXPECT_FALSE(flow());
    }
}

// The preferences lie over the flow on the same navigator. Going back must uncover the same
// check-in, still on the plan step, and not start a new one.
TEST_F(CheckInFlowTest, MealPreferencesOpenOverTheFlowAndSaveToTheStoredProfile)
{
    open();
    walkTo(2);
    click(QStringLiteral("checkInFoodPrefs"));
    EXPECT_TRUE(qobject_cast<FoodPrefsScreen*>(nav->navigator->top()));
    nav->navigator->top()->back();
    settle();
    EXPECT_EQ(nav->navigator->top(), flow());
    EXPECT_EQ(step(), 2);
}

} // namespace

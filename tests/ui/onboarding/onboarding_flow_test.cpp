// The first-run setup's frame: the checks that keep a step, the warning and what clears it,
// Back and Esc, Enter, the review's Edit, and Start storing everything once.
#include "onboarding_fixture.h"
#include "support/heard_notices.h"

#include "ui/common/control/chip_choice.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/height_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/page/page_body.h"
#include "ui/onboarding/calories_step.h"
#include "ui/onboarding/goal_step.h"
#include "ui/onboarding/personal_step.h"
#include "ui/settings/low_carb_chooser.h"

#include <QFrame>
#include <QLayout>
#include <QScrollBar>

#include <functional>

namespace {

using Answer = std::function<void()>;

// Runs as a table: each case opens its own flow, walks to its step with the default answers, gives
// one answer and presses Next once. No case gets as far as Start, so nothing one case types is
// stored for the next.
TEST_F(OnboardingTest, EveryRefusedStepStaysAndShowsItsMessage)
{
    // `answer` is a callable rather than a value because the page it touches exists only once the
    // flow has been opened and walked to `step`.
    struct Case {
        const char* what;
        int step;
        Answer answer;
        QString message; // empty: the step passes
    };
    // The outer call only remembers the text. `page<PersonalStep>()` is looked up when the inner
    // lambda runs, after `advanceTo`; while the table is being built there is no flow to ask.
    // Keeping the bare pointer is fine for string literals, which live as long as the program.
    const auto age = [this](const char* text) {
        return [this, text] { retype(page<PersonalStep>()->ageField(), QString::fromLatin1(text)); };
    };
    // A null `weight` leaves the goal weight field untouched, while "" empties it, and the two end
    // differently: gain with null is checked against the default 70 kg, gain or lose with "" has
    // no number to check. The card is clicked first so that the weight is typed under the goal it
    // is meant for.
    const auto goal = [this](Goal g, const char* weight) {
        return [this, g, weight] {
            page<GoalStep>()->card(g)->click();
            if (weight)
                retype(page<GoalStep>()->goalWeightField()->numField(), QString::fromLatin1(weight));
        };
    };
    // The custom level is chosen before its number is typed, so that Next checks the typed number
    // and not one of the ready-made levels.
    const auto customNet = [this](const char* text) {
        return [this, text] {
            auto* chooser = child<LowCarbChooser>("lowCarbChooser");
            chooser->card(LowCarbLevel::custom)->click();
            retype(chooser->customField(), QString::fromLatin1(text));
        };
    };
    const auto kcal = [this](const char* text) {
        return [this, text] { retype(page<CaloriesStep>()->kcalField(), QString::fromLatin1(text)); };
    };
    // Messages shared by several cases are named once; those used only by one field are written
    // out in the table.
    const QString ageMessage = QStringLiteral("Please enter an age between 18 and 100.");
    const QString goalMessage = QStringLiteral("Please check your goal weight.");
    const QString netMessage = QStringLiteral("Choose a custom target between 10 and 300 g.");
    const QString kcalMessage = QStringLiteral("Choose a calorie target between 800 and 6000 kcal.");
    // The cases sit on the edges of the ranges. 10 g, 300 g and 800 kcal pass, so the limits
    // themselves are allowed. Age 17.6 is refused although it would round to 18, so the limit
    // applies to the number as typed. An empty field is refused for age, weight and custom net
    // carbs, but passes for calories, where it stands for the suggestion.
    const Case cases[] = {
        {"no acknowledgement", 0, [] {}, QStringLiteral("Please confirm you have read the note above to continue.")},
        {"defaults", 1, [] {}, {}},
        {"empty age", 1, age(""), ageMessage},
        {"age 17.6", 1, age("17.6"), ageMessage},
        {"age 100.5", 1, age("100.5"), ageMessage},
        {"age 99.5", 1, age("99.5"), {}},
        {"age 1.2.3", 1, age("1.2.3"), ageMessage},
        {"height 99 cm", 1, [this] { retype(page<PersonalStep>()->heightField()->cmField(), "99"); },
         QStringLiteral("Please check your height.")},
        {"height 251 cm", 1, [this] { retype(page<PersonalStep>()->heightField()->cmField(), "251"); },
         QStringLiteral("Please check your height.")},
        {"emptied weight", 1, [this] { retype(page<PersonalStep>()->weightField()->numField(), ""); },
         QStringLiteral("Please check your current weight.")},
        {"weight 351 kg", 1, [this] { retype(page<PersonalStep>()->weightField()->numField(), "351"); },
         QStringLiteral("Please check your current weight.")},
        {"gain towards 70 kg from 80", 3, goal(Goal::gain, nullptr),
         QStringLiteral("For weight gain, your goal weight should be above your current weight.")},
        {"lose towards 85 kg from 80", 3, goal(Goal::lose, "85"),
         QStringLiteral("For weight loss, your goal weight should be below your current weight.")},
        {"lose with an emptied goal weight", 3, goal(Goal::lose, ""), goalMessage},
        {"lose towards 29 kg", 3, goal(Goal::lose, "29"), goalMessage},
        {"gain towards 351 kg", 3, goal(Goal::gain, "351"), goalMessage},
        {"gain towards 90 kg", 3, goal(Goal::gain, "90"), {}},
        {"maintain", 3, goal(Goal::maintain, nullptr), {}},
        {"custom net carbs 9 g", 7, customNet("9"), netMessage},
        {"custom net carbs 301 g", 7, customNet("301"), netMessage},
        {"custom net carbs emptied", 7, customNet(""), netMessage},
        {"custom net carbs 10 g", 7, customNet("10"), {}},
        {"custom net carbs 300 g", 7, customNet("300"), {}},
        {"100 kcal", 8, kcal("100"), kcalMessage},
        {"6001 kcal", 8, kcal("6001"), kcalMessage},
        {"800 kcal", 8, kcal("800"), {}},
        {"emptied calorie field", 8, kcal(""), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFlow();
        // For step 0 this does nothing, which leaves the note unacknowledged as the first case
        // needs. For later steps it ticks the card on the way. The ASSERT in it ends only
        // `advanceTo`, not this loop, so the trace names the case that could not reach its step.
        advanceTo(c.step);
        c.answer();
        pressNext();
        if (c.message.isEmpty()) {
            EXPECT_EQ(flow->step(), c.step + 1) << flow->warning().toStdString();
            // `warningShown` gives an empty string both for a missing banner and for a hidden one,
            // so either counts as no warning.
            EXPECT_EQ(warningShown(), QString());
        } else {
            // A refusal needs both halves: the step number has not moved, and the banner shows
            // exactly this message, not that of another field on the same page.
            EXPECT_EQ(flow->step(), c.step);
            EXPECT_EQ(warningShown(), c.message);
        }
    }
}

// A screen reader hears the first step's warning once as it shows, and on the check box it is
// about, until the box is ticked; the last step, where "Next" becomes "Start" under the
// focus, is heard by its title and number with the button's new label.
TEST_F(OnboardingTest, TheWarningIsSpokenAndDescribesTheCheckBoxAndTheLastStepIsHeardAsItOpens)
{
    const QString message = QStringLiteral("Please confirm you have read the note above to continue.");
    HeardNotifications heard;
    openFlow();
    pressNext();
    // The whole list is compared, so a message spoken twice fails just as one not spoken at all.
    EXPECT_EQ(heard.said(), QStringList{message});
    QAccessibleInterface* ack = QAccessible::queryAccessibleInterface(page<WelcomeStep>()->ackCard());
    EXPECT_EQ(ack->text(QAccessible::Description), message);
    page<WelcomeStep>()->ackCard()->click();
    // The same accessible object is asked again after the click, as the welcome step is still
    // showing; the description has to go with the tick, without a further Next.
    EXPECT_EQ(ack->text(QAccessible::Description), QString());

    // Steps count from 0, so with twelve steps this stops at 10, the one before the last. The
    // button gets the focus and is pressed by key, because the case of interest is a button whose
    // label changes while it holds the focus.
    advanceTo(onboardingStepCount - 2);
    flow->mainButton()->setFocus(Qt::TabFocusReason);
    settle();
    // Cleared after settling, so that what was spoken on the way here does not count and only the
    // opening of the last step is compared.
    heard.clear();
    QTest::keyClick(flow->mainButton(), Qt::Key_Space);
    settle();
    ASSERT_EQ(flow->step(), onboardingStepCount - 1);
    const QString spoken = flow->spokenStep();
    EXPECT_TRUE(spoken.endsWith(QStringLiteral("Step 12 of 12"))) << spoken.toStdString();
    // Where the focus lands decides how the step is heard. If it stays on the button, no focus
    // change announces anything, so the title, number and new label must be spoken. If it moves
    // into the page, the group around the focused control has to carry the title and number as its
    // name.
    if (QApplication::focusWidget() == flow->mainButton())
        EXPECT_EQ(heard.said(), QStringList{spoken + QStringLiteral(". Start")});
    else
        EXPECT_EQ(namedGroupsAround(QApplication::focusWidget()).value(0), QStringLiteral("form: ") + spoken);
}

// Follows one warning through what may clear it: on step 0 the tick, on step 3 the choice of a
// goal and then Back. In between, an edit that must not clear it.
TEST_F(OnboardingTest, TheWarningGoesWithTheAcknowledgementAGoalOrAStepChangeAndStaysOtherwise)
{
    openFlow();
    pressNext();
    ASSERT_FALSE(warningShown().isEmpty());
    page<WelcomeStep>()->ackCard()->click();
    EXPECT_EQ(warningShown(), QString()) << "ticking the card clears it at once";
    EXPECT_TRUE(page<WelcomeStep>()->ackCard()->isSelected());
    // A second click takes the tick away again, so Next has to check the present state of the card
    // and not whether it was ever ticked.
    page<WelcomeStep>()->ackCard()->click();
    pressNext();
    EXPECT_EQ(flow->step(), 0) << "unticked again";

    // The box is left unticked above, so `advanceTo` ticks it itself before its first Next.
    advanceTo(3);
    // Gain with the default goal of 70 kg against a current 80 kg is refused, which puts a warning
    // on this step without typing anything.
    page<GoalStep>()->card(Goal::gain)->click();
    pressNext();
    ASSERT_FALSE(warningShown().isEmpty());
    // 60 kg is still below 80 kg. The edit does not settle the matter, and the warning stays
    // because edits are not checked as they are typed.
    retype(page<GoalStep>()->goalWeightField()->numField(), QStringLiteral("60"));
    EXPECT_FALSE(warningShown().isEmpty()) << "other edits leave it until the next Next";
    // Gain is already the chosen goal, so it is the click on the card that clears the warning, not
    // a change of goal.
    page<GoalStep>()->card(Goal::gain)->click();
    EXPECT_EQ(warningShown(), QString()) << "choosing a goal clears it";

    // The goal weight is still not above the current one, so Next brings the warning back, to be
    // cleared by Back this time.
    pressNext();
    ASSERT_FALSE(warningShown().isEmpty());
    pressBack();
    EXPECT_EQ(flow->step(), 2);
    EXPECT_EQ(warningShown(), QString());
}

TEST_F(OnboardingTest, MaintainSetsTheGoalWeightToTheCurrentWeightTypedOnStepOne)
{
    openFlow();
    advanceTo(1);
    // Typed two steps before the goal is chosen, so the 92 has to travel through the draft; the
    // goal step cannot read it from a field of its own.
    retype(page<PersonalStep>()->weightField()->numField(), QStringLiteral("92"));
    advanceTo(3);
    page<GoalStep>()->card(Goal::maintain)->click();
    // With maintain there is nothing to type. The field is hidden, and the goal weight in the
    // draft has to come from the current weight instead.
    EXPECT_FALSE(page<GoalStep>()->goalWeightField()->isVisible());
    pressNext();
    EXPECT_EQ(flow->draft().profile.goalWeightKg, 92);
    // The estimates use the weight typed on step 1, not the constructor's 80 kg.
    Profile at92 = flow->draft().profile;
    // Setting the weight on a copy fixes the expected side at 92 kg whatever the draft holds
    // there, while goal, age and the rest stay those of the flow.
    at92.currentWeightKg = 92;
    EXPECT_EQ(flow->energy(), state->energyEstimate(at92));
}

TEST_F(OnboardingTest, BackAndEscGoOneStepBackWithoutACheckAndNotFromTheWelcome)
{
    openFlow();
    EXPECT_FALSE(flow->backButton()->isVisible());
    QTest::keyClick(flow->mainButton(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(flow->step(), 0);
    EXPECT_EQ(flow->mainButton()->text(), QStringLiteral("Get started"));

    // Taken on step 0 as the reference. If each step added its own inset to the bar's margins,
    // five steps would show as a sum of five insets.
    const QMargins barMargins = flow->appBar()->layout()->contentsMargins();
    advanceTo(5);
    EXPECT_EQ(flow->appBar()->layout()->contentsMargins(), barMargins)
        << "each new step's body lines the title up anew, not on top of the last one";
    EXPECT_TRUE(flow->backButton()->isVisible());
    EXPECT_EQ(flow->mainButton()->text(), QStringLiteral("Next"));
    // Sent to whatever holds the focus on step 5, not to the frame's button, so Esc has to work
    // from inside the page as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(flow->step(), 4);
    EXPECT_EQ(flow->title(), QStringLiteral("Activity Level"));
    pressBack();
    EXPECT_EQ(flow->step(), 3);

    // Back leaves a refused step without its check.
    page<GoalStep>()->card(Goal::gain)->click();
    // Gain towards 70 kg from 80 kg would be refused by Next. Back goes to step 2 all the same and
    // shows no message.
    pressBack();
    EXPECT_EQ(flow->step(), 2);
    EXPECT_EQ(warningShown(), QString());
}

TEST_F(OnboardingTest, EnterInAFieldRunsNextAndEachStepTakesTheFocusAtTheTop)
{
    openFlow();
    advanceTo(1);
    EXPECT_EQ(QApplication::focusWidget(), page<PersonalStep>()->nameField()) << "the step's first control";
    QLineEdit* age = page<PersonalStep>()->ageField()->lineEdit();
    retype(age, QStringLiteral("16"));
    // 16 is under the limit, so Enter must run the same check as the button and stay here with the
    // warning.
    QTest::keyClick(age, Qt::Key_Return);
    settle();
    EXPECT_EQ(flow->step(), 1);
    EXPECT_EQ(warningShown(), QStringLiteral("Please enter an age between 18 and 100."));
    retype(age, QStringLiteral("35"));
    // The keypad's Enter is a different key code from Return and carries its own modifier, so it
    // is tried separately.
    QTest::keyClick(age, Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_EQ(flow->step(), 2);

    advanceTo(6);
    // The page is scrolled to its end first, so a position carried over to the next step would
    // show as something other than 0.
    flow->pageBody()->verticalScrollBar()->setValue(flow->pageBody()->verticalScrollBar()->maximum());
    pressNext();
    EXPECT_EQ(flow->pageBody()->verticalScrollBar()->value(), 0);
}

// Enter on the chosen card of a step goes on, as Next does; on a card not chosen yet it
// chooses it. The arrows choose among the cards.
TEST_F(OnboardingTest, EnterOnTheChosenCardGoesToTheNextStep)
{
    openFlow();
    advanceTo(4); // the activity level, one of five cards
    auto* card = qobject_cast<ChoiceCard*>(QApplication::focusWidget());
    ASSERT_NE(card, nullptr) << "the step opens on its cards";
    // Whether the focused card is already chosen depends on the defaults. If it is not, the first
    // Enter chooses it and the step stays; either way the card is chosen from here on.
    if (!card->isSelected()) {
        QTest::keyClick(card, Qt::Key_Return);
        settle();
        EXPECT_EQ(flow->step(), 4) << "Enter chose the card";
        EXPECT_TRUE(card->isSelected());
    }
    QTest::keyClick(card, Qt::Key_Down);
    settle();
    auto* next = qobject_cast<ChoiceCard*>(QApplication::focusWidget());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, card);
    EXPECT_TRUE(next->isSelected()) << "the arrow chose the card it moved to";
    EXPECT_FALSE(card->isSelected());
    // The card going with the step hands the focus straight to the next step, not by Back.
    QStringList passedThrough;
    // The connection has no receiver object and its lambda writes to a local list, so it must be
    // cut before the test ends; otherwise a focus change while the window is torn down would write
    // to a list that is gone. `now` is null when no widget has the focus.
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&passedThrough](QWidget*, QWidget* now) {
        if (now)
            passedThrough << now->objectName();
    });
    QTest::keyClick(next, Qt::Key_Return);
    settle();
    QObject::disconnect(watch);
    EXPECT_EQ(flow->step(), 5);
    EXPECT_FALSE(passedThrough.contains(QStringLiteral("stepBack"))) << passedThrough.join(u' ').toStdString();
}

// Tab scrolls the control it reaches wholly into sight above the step's buttons, with room
// for its ring: the current weight on the personal step, in the window a 1280 × 800 screen
// leaves (1200 × 772).
TEST_F(OnboardingTest, AControlReachedByTabIsWhollyInSight)
{
    openFlow({1200, 772});
    advanceTo(1);
    auto* personal = page<PersonalStep>();
    QLineEdit* weight = personal->weightField()->numField()->lineEdit();
    // From the top of the step, as a user tabs down the form.
    for (int i = 0; i < 12 && QApplication::focusWidget() != weight; ++i) {
        // The loop stops after twelve tabs, so a field missing from the tab order fails the
        // assertion below instead of looping without end.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    ASSERT_EQ(QApplication::focusWidget(), weight);
    const QWidget* viewport = flow->pageBody()->viewport();
    const QWidget* box = personal->weightField()->numField();
    // Measured on the whole number field, not on the line edit inside it, and mapped to the
    // viewport, so that the scroll position is already in the numbers.
    const QRect shown(box->mapTo(viewport, QPoint(0, 0)), box->size());
    // Four pixels are added above and below for the ring. In a body 500 high, whose rows run from
    // 0 to 499, a field from 4 to 495 passes and one ending at 496 fails.
    EXPECT_TRUE(viewport->rect().contains(shown.adjusted(0, -4, 0, 4)))
        << "the field at " << shown.top() << "-" << shown.bottom() << " in a body " << viewport->height() << " high";
}

TEST_F(OnboardingTest, ReviewEditGoesToItsStepAndNextLeadsBackThroughTheLaterSteps)
{
    openFlow({600, 700});
    advanceTo(10);
    ASSERT_EQ(flow->title(), QStringLiteral("Review"));
    QScrollBar* scroll = flow->pageBody()->verticalScrollBar();
    // Moves off the top, so that keeping the place can be told from starting at the top, which is
    // what Next does.
    scroll->setValue(120);
    QTest::mouseClick(child<QPushButton>("edit_3"), Qt::LeftButton);
    settle();
    EXPECT_EQ(flow->step(), 3);
    EXPECT_EQ(flow->title(), QStringLiteral("Goal"));
    // The goal page may be shorter than the review, and a scroll bar holds its value within its
    // own maximum: with a maximum of 80, the kept place is 80, not 120.
    EXPECT_EQ(flow->pageBody()->verticalScrollBar()->value(),
              std::min(120, flow->pageBody()->verticalScrollBar()->maximum()))
        << "the page keeps its place";

    // Gain towards 90 kg is a valid answer that changes the calorie suggestion, so the later steps
    // have something to take over.
    page<GoalStep>()->card(Goal::gain)->click();
    retype(page<GoalStep>()->goalWeightField()->numField(), QStringLiteral("90"));
    // Next does not jump back to the review. All steps from 4 to 10 are passed again, seven
    // presses, since a new goal can change what they show.
    for (int step = 4; step <= 10; ++step) {
        pressNext();
        ASSERT_EQ(flow->step(), step);
        if (step == 8) {
            EXPECT_EQ(page<CaloriesStep>()->kcalField()->text(), Fmt::g(flow->energy().target))
                << "the calorie field is filled with the new goal's suggestion";
        }
    }
    EXPECT_EQ(flow->title(), QStringLiteral("Review"));
}

TEST_F(OnboardingTest, StartStoresEverythingOnceEvenWhenPressedTwice)
{
    openFlow();
    advanceTo(11);
    EXPECT_EQ(flow->mainButton()->text(), QStringLiteral("Start"));
    // Taken before Start, as what the flow promised; afterwards only the state is read.
    const Targets chosen = flow->chosen();
    // No events are handled between the two clicks, so the second reaches the same button on the
    // same flow. Settling in between would let the views be swapped and the double press would no
    // longer be tested.
    QTest::mouseClick(flow->mainButton(), Qt::LeftButton);
    QTest::mouseClick(flow->mainButton(), Qt::LeftButton); // before the root swapped the views
    settle();

    EXPECT_TRUE(state->profile.onboarded);
    EXPECT_TRUE(state->profile.disclaimer);
    EXPECT_EQ(state->storedTargets, chosen);
    // A second run of the storing would leave a second weight or check-in here. The check-ins are
    // asserted, not just expected, because `front()` needs an entry.
    EXPECT_EQ(state->weights.size(), 1);
    ASSERT_EQ(state->checkIns.size(), 1);
    EXPECT_EQ(state->checkIns.front()->decision, CheckInDecision::initial);
}

} // namespace

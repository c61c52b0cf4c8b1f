// The Exercise tab: the day's sessions, the energy card with its credit and note, the steps
// card, and what each control opens.
#include "ui/exercise/exercise_screen.h"

#include "ui/common/control/extended_fab.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/num_field.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/private/day_bar.h"
#include "ui/exercise/exercise_form.h"
#include "ui/kept_widgets.h"
#include "ui/trackers_fixture.h"

#include <QTest>

namespace {

// Exercises the Exercise tab against a real state object, from its empty day to its saved
// sessions, energy figures and steps. A test first seeds the state through the fixture's helpers,
// then calls open(), which builds a fresh screen in its own window, and then reads widgets by
// object name or drives them with clicks and keys. The screen pointer and the window are shared by
// the tests and helpers, so nothing may use them before open() has run. The small helpers turn
// widgets into plain strings and booleans, so that the checks compare what a user would read.
class ExerciseScreenTest : public TrackersTest {
protected:
    void SetUp() override
    {
        TrackersTest::SetUp();
        // The energy rows are checked against this 2,000 kcal target, so it must be in place
        // before a test opens the screen.
        state->setTargets(Targets{.kcal = 2000, .protein = 120, .fat = 70, .carbs = 150, .fibre = 30, .netCarbs = 120});
    }

    // The tab as the shell shows it: the root under the Navigator, not pushed.
    ExerciseScreen* open(QSize size = {600, 1000})
    {
        screen = new ExerciseScreen;
        // A second open() in one test builds the new window first and only then destroys the old
        // one, as the assignment replaces the pointer. Widgets taken from the earlier screen must
        // not be used after that.
        nav = std::make_unique<NavigatorWindow>(size, screen);
        settle();
        return screen;
    }
    QString energy(const char* row) const
    {
        const auto* view = find<LabelValueRow>(QString::fromLatin1(row));
        // A missing row yields a marker text, so the comparison fails with a readable message
        // instead of dereferencing null.
        return view ? view->value() : QStringLiteral("<none>");
    }
    QString entriesTitle() const { return text(QStringLiteral("exerciseTotals")); }
    // The button is dereferenced without a check: it has to exist even on an empty day, where it
    // is hidden and not absent. isVisible() is true only if its parents are shown too.
    bool fabShown() const { return find<ExtendedFab>(QStringLiteral("exerciseAdd"))->isVisible(); }
    // Null while no form is open, which the tests use to tell that saving has closed it.
    ExerciseForm* openedForm() const { return find<ExerciseForm>(QStringLiteral("exerciseForm")); }

    ExerciseScreen* screen = nullptr;
};

TEST_F(ExerciseScreenTest, ADayWithoutExerciseShowsTheEmptyStateAndNoCredit)
{
    open();
    EXPECT_EQ(screen->title(), QStringLiteral("Exercise"));
    EXPECT_FALSE(find(QStringLiteral("pageBack"))->isVisible()); // a tab has nowhere to go back to
    const auto* empty = find<EmptyState>(QStringLiteral("exerciseEmpty"));
    // An assertion that stops the test, because the pointer is dereferenced below.
    ASSERT_TRUE(empty);
    EXPECT_FALSE(fabShown());
    EXPECT_EQ(energy("energyTarget"), QStringLiteral("2,000 kcal"));
    EXPECT_EQ(energy("energyExercise"), QStringLiteral("0 kcal"));
    // The row stays in the page and is only hidden. isVisibleTo() asks about the chain up to the
    // window, whatever the state of the window itself.
    EXPECT_FALSE(find(QStringLiteral("energyCredit"))->isVisibleTo(window()));

    QStringList titles;
    // Collecting the text of every label keeps the check independent of which label holds the
    // sentence. On failure the whole list is printed.
    for (const QLabel* label : empty->findChildren<QLabel*>())
        titles.append(label->text());
    EXPECT_TRUE(titles.contains(QStringLiteral("No exercise logged today."))) << titles.join('|').toStdString();
    click(find<DayBar>(QStringLiteral("dayBar"))->previousButton());
    titles.clear();
    for (const QLabel* label : find<EmptyState>(QStringLiteral("exerciseEmpty"))->findChildren<QLabel*>())
        titles.append(label->text());
    EXPECT_TRUE(titles.contains(QStringLiteral("No exercise logged this day."))) << titles.join('|').toStdString();

    // Its button adds to the shown day.
    click(find<EmptyState>(QStringLiteral("exerciseEmpty"))->actionButton());
    ASSERT_TRUE(openedForm());
    EXPECT_EQ(openedForm()->title(), QStringLiteral("Add Exercise"));
    EXPECT_EQ(openedForm()->day(), yesterday);
}

TEST_F(ExerciseScreenTest, TheEntriesCardSumsTheDayAndEachRowTellsItsSession)
{
    // The last two arguments are the distance and the heart rate, as the first row's "5 km" and
    // "120 bpm" show. The total counts today only: 30 + 45 = 75 min, shown as 1 h 15 min, and 120
    // + 200 = 320 kcal, without yesterday's 90.
    exercise(today, 30, 120, 5, 120);
    exercise(today, 45, 200);
    exercise(yesterday, 20, 90);
    open();
    EXPECT_EQ(entriesTitle(), QStringLiteral("1 h 15 min · 320 kcal estimated"));
    auto rows = findAll<ListRow>(QStringLiteral("exerciseRow"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->title(), QStringLiteral("Running"));
    EXPECT_EQ(rows[0]->subtitle(), QStringLiteral("30 min · 5 km · Moderate · 120 bpm"));
    // With no distance or heart rate given, both parts drop out of the line together with their
    // separators.
    EXPECT_EQ(rows[1]->subtitle(), QStringLiteral("45 min · Moderate"));
    EXPECT_EQ(rows[0]->findChild<QLabel*>(QStringLiteral("exerciseRowKcal"))->text(), QStringLiteral("120 kcal"));
    EXPECT_TRUE(fabShown());

    setUnits(UnitSystem::imperial);
    // The rows are fetched again after the unit change, so the check holds whether or not they
    // were rebuilt. 5 km / 1.609 is about 3.11, shown as 3.1 mi.
    rows = findAll<ListRow>(QStringLiteral("exerciseRow"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->subtitle(), QStringLiteral("30 min · 3.1 mi · Moderate · 120 bpm"));

    click(rows[1]);
    ASSERT_TRUE(openedForm());
    EXPECT_EQ(openedForm()->title(), QStringLiteral("Edit Exercise"));
    // The duration of 45 proves that the second row opened its own session and not the first
    // one's.
    EXPECT_EQ(openedForm()->findChild<NumField*>(QStringLiteral("exerciseDuration"))->text(), QStringLiteral("45"));
}

TEST_F(ExerciseScreenTest, RowsAreKeptAndShowTheirSessionsNewFigures)
{
    Shared<ExerciseEntry> run = exercise(today, 30, 120);
    exercise(today, 45, 200);
    open();
    const QList<ListRow*> rows = findAll<ListRow>(QStringLiteral("exerciseRow"));
    ASSERT_EQ(rows.size(), 2);
    // A QPointer turns null when its widget is destroyed, so it can be tested safely after the row
    // is gone. The plain pointers in the list can only be compared.
    const QPointer<ListRow> first = rows[0];
    const WidgetSnapshot before(screen);

    run->minutes = 40;
    run->kcal = 160;
    state->saveExercise(run);
    settle();
    // Comparing the lists compares addresses: the same row widgets must still be there, in the
    // same order.
    EXPECT_EQ(findAll<ListRow>(QStringLiteral("exerciseRow")), rows);
    EXPECT_EQ(first->subtitle(), QStringLiteral("40 min · Moderate"));
    EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("exerciseRowKcal"))->text(), QStringLiteral("160 kcal"));
    EXPECT_EQ(first->accessibleName(), QStringLiteral("Running, 40 min · Moderate, 160 kcal estimate"));
    // 40 + 45 = 85 min gives 1 h 25 min, and 160 + 200 = 360 kcal, so the totals follow the edit
    // as well as the row.
    EXPECT_EQ(entriesTitle(), QStringLiteral("1 h 25 min · 360 kcal estimated"));
    EXPECT_EQ(energy("energyExercise"), QStringLiteral("360 kcal"));
    EXPECT_EQ(before.gone(), 0);
    EXPECT_EQ(before.made(), 0);

    // The last session deleted: the empty state takes the list's place, and the row goes.
    for (const Shared<ExerciseEntry>& e : state->exerciseFor(today))
        state->deleteExercise(*e);
    settle();
    // Null means the row was really destroyed, not merely hidden behind the empty state.
    EXPECT_FALSE(first);
    EXPECT_TRUE(find<EmptyState>(QStringLiteral("exerciseEmpty")));
    EXPECT_FALSE(fabShown());
}

TEST_F(ExerciseScreenTest, TheFloatingButtonAddsToTheShownDayAndTheTabShowsTheSavedEntry)
{
    exercise(yesterday, 20, 90);
    open();
    // Only yesterday has a session, so the button is hidden today and appears once the day bar
    // moves back.
    EXPECT_FALSE(fabShown());
    click(find<DayBar>(QStringLiteral("dayBar"))->previousButton());
    ASSERT_TRUE(fabShown());
    click(QStringLiteral("exerciseAdd"));
    ExerciseForm* form = openedForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->day(), yesterday);
    click(form->saveButton());
    // The form is saved untouched. Yesterday going from 1 session to 2 shows that the entry went
    // to the shown day, not to today.
    EXPECT_EQ(state->exerciseFor(yesterday).size(), 2);
    EXPECT_EQ(findAll<ListRow>(QStringLiteral("exerciseRow")).size(), 2);
}

// Tab goes down the page as it is laid out, whichever card made its controls last: the first
// session is added before the steps, and after "Save exercise" the focus is back on the
// page, on the session saved.
TEST_F(ExerciseScreenTest, TabFollowsTheCardsAndTheSavedSessionTakesTheFocusBack)
{
    open();
    // Keyboard focus needs an active window. Without one, focusWidget() may be null and the key
    // presses below would have no target.
    QApplication::setActiveWindow(nav->window.get());
    // Starts at the day bar and presses Tab twice, each time on the widget that has the focus by
    // then, and returns the object names it passed.
    const auto tabOrder = [this] {
        QStringList names;
        QWidget* start = find(QStringLiteral("dayBarPick"));
        start->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };
    EXPECT_EQ(tabOrder(), (QStringList{"emptyStateAction", "exerciseSteps"}));

    // "Add Exercise" from the keyboard, then "Save exercise".
    QWidget* add = find<EmptyState>(QStringLiteral("exerciseEmpty"))->actionButton();
    add->setFocus(Qt::TabFocusReason);
    // Space presses the focused button, so the form is opened and saved without the mouse, and the
    // focus has a place to return to.
    QTest::keyClick(add, Qt::Key_Space);
    settle();
    ExerciseForm* form = openedForm();
    ASSERT_TRUE(form);
    form->saveButton()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->saveButton(), Qt::Key_Space);
    settle();
    ASSERT_FALSE(openedForm());
    ASSERT_EQ(findAll<ListRow>(QStringLiteral("exerciseRow")).size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), findAll<ListRow>(QStringLiteral("exerciseRow")).first());
    EXPECT_EQ(tabOrder(), (QStringList{"exerciseRow", "exerciseSteps"}));
}

TEST_F(ExerciseScreenTest, TheEnergyCardCreditsTheShareAndTheNetMayBeNegative)
{
    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 50; });
    exercise(today, 30, 120);
    exercise(today, 45, 200);
    open();
    // Half of 120 + 200 = 320 kcal is credited: 160.
    EXPECT_EQ(energy("energyCredit"), QStringLiteral("+160 kcal"));
    // The fragment runs into the next sentence on purpose, which also pins the full stop after the
    // share.
    EXPECT_TRUE(text(QStringLiteral("energyNote"))
                    .contains(QStringLiteral("so 50% of exercise calories are added to your food target. You can")));

    eat(today, 1500);
    // The exercise total becomes 320 + 1,480 = 1,800 kcal, and 1,500 eaten less 1,800 leaves −300.
    // The expected text uses the minus sign character, not a hyphen.
    exercise(today, 100, 1480);
    settle();
    EXPECT_EQ(energy("energyFood"), QStringLiteral("1,500 kcal"));
    EXPECT_EQ(energy("energyExercise"), QStringLiteral("1,800 kcal"));
    EXPECT_EQ(energy("energyNet"), QStringLiteral("−300 kcal"));

    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 0; });
    settle();
    // At a share of 0 the credit row is hidden even though the day still has 1,800 kcal of
    // exercise.
    EXPECT_FALSE(find(QStringLiteral("energyCredit"))->isVisibleTo(window()));
}

TEST_F(ExerciseScreenTest, TheNoteQuotesBurnMacrosAsOnePhraseAtEveryShare)
{
    // The zero case has its own wording instead of "0%", so each case carries the complete phrase.
    const struct {
        int adjustPct;
        const char* share;
    } cases[] = {{0, "exercise calories are not added to your food target"},
                 {50, "50% of exercise calories are added to your food target"}};
    for (const auto& c : cases) {
        state->updateProfile([&c](Profile& p) { p.exerciseAdjustPct = c.adjustPct; });
        open();
        EXPECT_EQ(text(QStringLiteral("energyNote")),
                  QStringLiteral("Exercise uses energy; it doesn't \"burn macros\". Estimates from formulas and "
                                 "wearables can be noticeably off, so ") +
                      QString::fromUtf8(c.share) +
                      QStringLiteral(". You can change this in Settings > Exercise Adjustment."))
            << c.adjustPct;
    }
}

TEST_F(ExerciseScreenTest, TheStepsCardShowsTheDaysStepsAndEditsThem)
{
    state->setSteps(today, 8500);
    open();
    EXPECT_EQ(text(QStringLiteral("stepsValue")), QStringLiteral("8,500"));
    click(QStringLiteral("exerciseSteps"));
    EXPECT_EQ(promptTitle(), QStringLiteral("Steps for Mar 5"));
    answerPrompt(QString());
    // The day ends up with no step entry at all, not one of zero, and so the card returns to its
    // hint.
    EXPECT_FALSE(state->steps.find(today));
    EXPECT_EQ(text(QStringLiteral("stepsValue")), QStringLiteral("Optional — add from your phone or watch"));
}

TEST_F(ExerciseScreenTest, Pictures)
{
    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 50; });
    exercise(today, 30, 120, 5, 120);
    exercise(today, 45, 200);
    eat(today, 1500);
    state->setSteps(today, 8500);
    // The pictures carry no expectations about looks; they are saved at a wide and a narrow width
    // to be looked at.
    for (const int width : {1200, 600}) {
        open({width, 1000});
        saveScreen(window(), QStringLiteral("exercise_tab_%1").arg(width));
    }
    open({600, 1000});
    click(find<DayBar>(QStringLiteral("dayBar"))->previousButton());
    saveScreen(window(), QStringLiteral("exercise_tab_empty_600"));
    // The theme is set on the whole application, not on one window, so the pictures at normal text
    // size have to be taken before this.
    applyTheme(*qApp, buildTheme(false, 2.0));
    open({600, 1000});
    saveScreen(window(), QStringLiteral("exercise_tab_600_large_text"));
}

} // namespace

// The Progress tab: the weight card's cells for each goal, the range chips driving the chart,
// the daily averages over either period, the last seven days' calories, the trend-check card
// and its buttons, the body-style card's "Update", the links and the layout at each width.
#include "domain/calc/trend_calculator.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/checkin/check_in_history_screen.h"
#include "ui/common/chart/bar_chart.h"
#include "ui/common/chart/linear_progress.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/segmented_choice.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/page/shell_nav.h"
#include "ui/common/private/body_card.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/kept_widgets.h"
#include "ui/progress/achievements_screen.h"
#include "ui/progress/body_style_screen.h"
#include "ui/progress/daily_averages_card.h"
#include "ui/progress/progress_cards.h"
#include "ui/progress/progress_screen.h"
#include "ui/progress/weekly_summary_screen.h"
#include "ui/progress/weight_card.h"
#include "ui/progress/weight_chart.h"
#include "ui/progress_fixture.h"
#include "ui/trackers/weight_history_screen.h"

#include <QPushButton>
#include <QTest>

namespace {

// The shell as the tab sees it: the root of the navigator, and the tab it was asked for.
class TabsRoot : public QWidget, public TabHost {
public:
    // The layout takes ownership of the screen by making this widget its parent, and the zero
    // margins let the screen fill the root edge to edge.
    TabsRoot()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new ProgressScreen;
        layout->addWidget(screen);
    }
    // Records the request instead of switching tabs, so a test can read which tab a button asked
    // for.
    void select(int tab) override { selected = tab; }

    ProgressScreen* screen;
    // Stays empty until a button asks for a tab. It is not cleared between clicks, so two checks
    // in a row prove something only if they expect different tabs.
    std::optional<int> selected;
};

// Builds the tab on demand, so a test can fill the state first and then call showTab(). State
// changed after that reaches the widgets once settle() has run, and the helpers look widgets up by
// object name on each call rather than holding on to them.
class ProgressScreenTest : public ProgressTest {
protected:
    // Null until showTab() has run, so screen(), text() and control() must not be called before
    // it. Each further call points it at a new root.
    TabsRoot* root = nullptr;

    ProgressScreen* showTab(int width = 600, int height = 900)
    {
        root = new TabsRoot;
        // The new window is built before the assignment destroys the previous one. Widget pointers
        // taken from an earlier showTab() should not be used after this.
        window = std::make_unique<NavigatorWindow>(QSize(width, height), root);
        settle();
        return root->screen;
    }
    ProgressScreen* screen() const { return root->screen; }
    Page* top() const { return window->navigator->top(); }
    // A missing label gives a marker text, so a comparison fails with a readable message instead
    // of crashing on a null pointer.
    QString text(const char* name) const
    {
        QLabel* label = named(screen(), name);
        return label ? label->text() : QStringLiteral("<none>");
    }
    // The default type lets plain buttons be fetched by name alone; the chips and the segmented
    // choice name their type, as in control<ChipChoice>("rangeChips").
    template <class T = QPushButton>
    T* control(const char* name) const
    {
        return named<T>(screen(), name);
    }
    void click(QWidget* view)
    {
        // A fatal assertion leaves only this helper, so the calling test carries on after a
        // missing widget and may report further failures that follow from it.
        ASSERT_TRUE(view);
        QTest::mouseClick(view, Qt::LeftButton);
        settle();
    }
    // Level weighings every third day over the last three weeks.
    void levelWeights()
    {
        // Gives seven weighings, at 20, 17, 14, 11, 8, 5 and 2 days back. Today stays free, so a
        // test can add a weight of its own for it.
        for (int back = 20; back >= 0; back -= 3)
            weigh(Day::addDays(today, -back), 80);
    }
};

// Sets the profile's weights directly and logs no weighing, so the cells are checked against the
// profile alone. Each case opens a new tab after the update.
TEST_F(ProgressScreenTest, TheWeightCardsCellsFollowTheGoalAndTheDirection)
{
    // The total is a distance without a sign; the label tells whether it went the way the goal
    // wants. goalCells covers the goal cell, the remaining cell and the progress bar together.
    struct Case {
        Goal goal;
        double startKg, currentKg, goalKg;
        QString totalLabel;
        double totalKg;
        bool goalCells;
    };
    // Moving towards the goal names the total after it: 90 to 87 kg when losing is "Total Lost" 3.
    // Moving away, 90 to 92, turns the label into "Change" with 2. Maintaining uses "Change" too,
    // and has no goal cells because there is no distance to cover.
    const Case cases[] = {
        {Goal::lose, 90, 87, 80, QStringLiteral("Total Lost"), 3, true},
        {Goal::lose, 90, 92, 80, QStringLiteral("Change"), 2, true},
        {Goal::gain, 60, 62.5, 70, QStringLiteral("Total Gained"), 2.5, true},
        {Goal::gain, 60, 59, 70, QStringLiteral("Change"), 1, true},
        {Goal::maintain, 70, 68, 70, QStringLiteral("Change"), 2, false},
    };
    for (const Case& c : cases) {
        // The goal's number is added because "Change" occurs in three cases and would not tell
        // them apart.
        SCOPED_TRACE(c.totalLabel.toStdString() + " " + std::to_string(int(c.goal)));
        state->updateProfile([&c](Profile& p) {
            p.goal = c.goal;
            p.startWeightKg = c.startKg;
            p.currentWeightKg = c.currentKg;
            p.goalWeightKg = c.goalKg;
        });
        showTab();
        EXPECT_EQ(text("startingCellLabel"), QStringLiteral("Starting"));
        EXPECT_EQ(text("startingCellValue"), Fmt::weight(UnitSystem::metric, c.startKg));
        EXPECT_EQ(text("currentCellValue"), Fmt::weight(UnitSystem::metric, c.currentKg));
        EXPECT_EQ(text("totalCellLabel"), c.totalLabel);
        EXPECT_EQ(text("totalCellValue"), Fmt::weight(UnitSystem::metric, c.totalKg));
        // No weighings are logged, so there is no trend to take a rate from, although the profile
        // has a start and a current weight.
        EXPECT_EQ(text("recentChangeCellValue"), QStringLiteral("Not enough data"));
        EXPECT_EQ(bool(named<QWidget>(screen(), "goalCell")), c.goalCells);
        EXPECT_EQ(bool(named<QWidget>(screen(), "remainingCell")), c.goalCells);
        auto* bar = named<LinearProgress>(screen(), "goalProgressBar");
        // Fatal, because the checks below dereference the bar. It also catches a bar that shows up
        // for the maintain goal.
        ASSERT_EQ(bool(bar), c.goalCells);
        if (!c.goalCells)
            continue;
        EXPECT_EQ(text("goalCellValue"), Fmt::weight(UnitSystem::metric, c.goalKg));
        // The distance left has no sign either: 62.5 to 70 kg when gaining gives 7.5, and 87 to 80
        // when losing gives 7.
        EXPECT_EQ(text("remainingCellValue"), Fmt::weight(UnitSystem::metric, std::abs(c.goalKg - c.currentKg)));
        // The share comes from the state, so this checks that the bar and its texts agree with
        // goalProgress(), not the formula behind it. It is a fraction, hence the factor of 100 for
        // the percentages.
        const double share = state->goalProgress();
        EXPECT_EQ(bar->value(), share);
        EXPECT_EQ(bar->barHeight(), 10);
        EXPECT_EQ(bar->accessibleName(), QStringLiteral("Goal progress ") + Fmt::pct(share * 100));
        EXPECT_EQ(text("goalProgressText"), Fmt::pct(share * 100) + QStringLiteral(" of the way to your goal"));
    }
}

// Fifteen weighings, two days apart, fall in a straight line from 80 kg to 80 - 0.5 * 28 / 7 = 78
// kg today, so the slope has a clear sign and no noise.
TEST_F(ProgressScreenTest, TheRecentChangeIsAWeeklyRateInTheProfilesUnits)
{
    // Losing half a kilogram a week over a month.
    for (int back = 28; back >= 0; back -= 2)
        weigh(Day::addDays(today, -back), 80 - 0.5 * (28 - back) / 7.0);
    // The weights were logged in kilograms; only the display changes, so the slope has to be
    // converted when the cell is written.
    state->updateProfile([](Profile& p) { p.units = UnitSystem::imperial; });
    showTab();
    const std::optional<double> slope = state->trend().slope30;
    // Fatal, because the optional is dereferenced right below.
    ASSERT_TRUE(slope);
    EXPECT_LT(*slope, 0);
    EXPECT_EQ(text("recentChangeCellValue"), Fmt::weightDelta(UnitSystem::imperial, *slope) + QStringLiteral("/week"));
    EXPECT_EQ(text("recentChangeCellLabel"), QStringLiteral("Average Recent Change"));
}

// Checks the chosen chip, the card's range and the chart's range together, since the three could
// drift apart.
TEST_F(ProgressScreenTest, TheRangeChipsSetTheChartsRangeAndKeepItAcrossRebuilds)
{
    weigh(QStringLiteral("2024-11-01"), 84); // before every range but All Time
    weigh(Day::addDays(today, -20), 82);
    weigh(Day::addDays(today, -3), 81);
    weigh(today, 80);
    showTab();
    auto* chips = control<ChipChoice>("rangeChips");
    ASSERT_TRUE(chips);
    EXPECT_EQ(chips->value(), 1); // 30 days
    EXPECT_EQ(screen()->weightCard()->chart()->rangeDays(), 30);
    struct Case {
        int chip;
        std::optional<int> days;
    };
    // The chip's position is paired with its number of days, and an empty value stands for all
    // time. The chip for 30 days comes last because it is chosen at the start; in this order each
    // click changes the selection.
    const Case cases[] = {{0, 7}, {2, 90}, {3, 182}, {4, 365}, {5, std::nullopt}, {1, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        // The buttons are taken by position, so this relies on the choice holding its chips as
        // push buttons in the order shown. The choice is looked up again each time, in case a
        // click replaced it.
        click(control<ChipChoice>("rangeChips")->findChildren<QPushButton*>().at(c.chip));
        EXPECT_EQ(screen()->weightCard()->rangeDays(), c.days);
        EXPECT_EQ(screen()->weightCard()->chart()->rangeDays(), c.days);
        saveScreen(window->window.get(), QStringLiteral("progress_range_chip_%1").arg(c.chip));
    }
    // The loop ended on 30 days, which is also the starting range. Choosing another one first
    // makes a fall back to the default visible below.
    click(control<ChipChoice>("rangeChips")->findChildren<QPushButton*>().at(5));
    // A new weight rebuilds the card; the chosen range stays.
    weigh(Day::addDays(today, -1), 80.5);
    // weigh() only changes the state; the card takes the new entry over while the window settles.
    settle();
    EXPECT_EQ(screen()->weightCard()->chart()->rangeDays(), std::nullopt);
    EXPECT_EQ(control<ChipChoice>("rangeChips")->value(), 5);
}

// Watches widget identity as well as content: new figures must appear in the labels and charts
// already on screen, and only the change from chart to empty state may replace a widget.
TEST_F(ProgressScreenTest, TheCardsKeepTheirWidgetsAndShowTheNewFiguresInThem)
{
    state->updateProfile([](Profile& p) {
        p.goal = Goal::lose;
        p.startWeightKg = 84;
        p.goalWeightKg = 72;
    });
    // Two weighed days within the starting 30 days are what the line chart needs; with one, the
    // empty state would stand there from the beginning.
    weigh(Day::addDays(today, -10), 83);
    weigh(Day::addDays(today, -3), 82);
    eat(today, MealType::lunch, QStringLiteral("Soup"), {.kcal = 400, .protein = 20});
    showTab();
    // A QPointer turns null when its widget is destroyed, so it can tell a kept widget from a new
    // one under the same name, and later prove that the chart is gone.
    const QPointer<QWidget> chart = named<QWidget>(screen(), "weightLineChart");
    ASSERT_TRUE(chart);
    const QPointer<QLabel> current = named(screen(), "currentCellValue");
    const QPointer<BarChart> calories = named<BarChart>(screen(), "caloriesChart");
    // Taken after the tab has settled and before any change, so that widgets made while opening
    // the tab do not count as new.
    const WidgetSnapshot before(screen());

    weigh(today, 81);
    eat(today, MealType::dinner, QStringLiteral("Fish"), {.kcal = 600, .protein = 40});
    settle();
    // Read through the pointer taken before the change, so it passes only if the old label itself
    // got the new text.
    EXPECT_EQ(current->text(), Fmt::weight(UnitSystem::metric, 81));
    EXPECT_EQ(named<QWidget>(screen(), "weightLineChart"), chart.data());
    // Today's two meals add up, 400 + 600, and today is the last bar.
    EXPECT_DOUBLE_EQ(calories->fields().values.last(), 1000);
    // 20 + 40 g, divided by one day, because today is the only day with food.
    EXPECT_EQ(rows(screen()->averagesCard()).value(QStringLiteral("Protein")), QStringLiteral("60 g  /  120 g"));
    EXPECT_EQ(before.gone(), 0);
    EXPECT_EQ(before.made(), 0);

    // A range chip redraws the same chart.
    click(control<ChipChoice>("rangeChips")->findChildren<QPushButton*>().at(0));
    // The first chip means seven days. The weight from ten days ago drops out, but those from
    // three days ago and today remain, so there is still a line to draw.
    EXPECT_EQ(named<QWidget>(screen(), "weightLineChart"), chart.data());
    EXPECT_EQ(before.gone(), 0);

    // Down to one weighed day in the range: the invitation to log takes the chart's place.
    for (const Shared<WeightEntry>& w : SharedList<WeightEntry>(state->weights)) {
        // The loop runs over a copy of the list, because deleteWeight() changes state->weights
        // while it is going on. Only today's 81 kg survives.
        if (w->date != today)
            state->deleteWeight(*w);
    }
    settle();
    // The pointer has become null, so the chart was destroyed and not just hidden.
    EXPECT_FALSE(chart);
    EXPECT_TRUE(named<EmptyState>(screen(), "weightChartEmpty"));
    // The rest of the card is left alone: the cell is still the label from before.
    EXPECT_EQ(current, named(screen(), "currentCellValue"));
}

// Goes back to the root between the buttons, because an opened page becomes the navigator's top
// and the next check looks at that top.
TEST_F(ProgressScreenTest, LogWeightHistoryAndCheckInOpenTheirPages)
{
    showTab();
    click(control("weightHistoryButton"));
    EXPECT_TRUE(qobject_cast<WeightHistoryScreen*>(top()));
    window->navigator->popToRoot();
    settle();
    click(control("checkInButton"));
    EXPECT_TRUE(qobject_cast<CheckInFlow*>(top()));
    window->navigator->popToRoot();
    settle();
    // The weight form is searched for in the whole window, not compared with the top page as the
    // other two are. It comes last since it is left open.
    click(control("logWeightButton"));
    EXPECT_TRUE(window->window->findChild<QWidget*>(QStringLiteral("weightForm")));
}

TEST_F(ProgressScreenTest, TheAveragesCoverThePeriodChosenTodayIncluded)
{
    // One day of food lies in both periods and the other, 20 days back, only in the longer one, so
    // the two periods must give different averages.
    eat(today, MealType::breakfast, QStringLiteral("Oats"),
        {.kcal = 1500, .protein = 60, .fat = 40, .carbs = 200, .fibre = 20});
    eat(Day::addDays(today, -20), MealType::lunch, QStringLiteral("Pasta"),
        {.kcal = 2500, .protein = 100, .fat = 80, .carbs = 300, .fibre = 10});
    // Two sessions on the same day tell days from sessions: "1 day · 2 sessions", with 30 + 15 =
    // 45 minutes as a total, not an average.
    exercise(Day::addDays(today, -2), 30, 250);
    exercise(Day::addDays(today, -2), 15, 100, QStringLiteral("Walking"));
    // A single day with steps gives 8,000 in both periods, so days without a count are left out of
    // the division.
    state->setSteps(Day::addDays(today, -1), 8000);
    showTab();
    struct Case {
        int segment;
        // The whole map is compared, so a row too many or too few fails as well as a wrong value.
        QMap<QString, QString> rows;
    };
    // The averages divide by the days with food, not by the length of the period. Over 30 days the
    // calories are (1500 + 2500) / 2 = 2,000, and the net carbohydrates, less fibre, are (180 +
    // 290) / 2 = 235 g. Logging consistency is the row that counts against the full period.
    const Case cases[] = {
        {0,
         {{QStringLiteral("Calories"), QStringLiteral("1,500 kcal  /  1,800")},
          {QStringLiteral("Protein"), QStringLiteral("60 g  /  120 g")},
          {QStringLiteral("Fat"), QStringLiteral("40 g  /  70 g")},
          {QStringLiteral("Total carbohydrates"), QStringLiteral("200 g  /  150 g")},
          {QStringLiteral("Net carbohydrates"), QStringLiteral("180 g  /  120 g")},
          {QStringLiteral("Fibre"), QStringLiteral("20 g  /  30 g")},
          {QStringLiteral("Logging consistency"), QStringLiteral("1 of 7 days")},
          {QStringLiteral("Exercise frequency"), QStringLiteral("1 day · 2 sessions")},
          {QStringLiteral("Exercise minutes"), Fmt::minutes(45)},
          {QStringLiteral("Average steps"), QStringLiteral("8,000")},
          {QStringLiteral("Water intake"), QStringLiteral("Not recorded")}}},
        {1,
         {{QStringLiteral("Calories"), QStringLiteral("2,000 kcal  /  1,800")},
          {QStringLiteral("Protein"), QStringLiteral("80 g  /  120 g")},
          {QStringLiteral("Fat"), QStringLiteral("60 g  /  70 g")},
          {QStringLiteral("Total carbohydrates"), QStringLiteral("250 g  /  150 g")},
          {QStringLiteral("Net carbohydrates"), QStringLiteral("235 g  /  120 g")},
          {QStringLiteral("Fibre"), QStringLiteral("15 g  /  30 g")},
          {QStringLiteral("Logging consistency"), QStringLiteral("2 of 30 days")},
          {QStringLiteral("Exercise frequency"), QStringLiteral("1 day · 2 sessions")},
          {QStringLiteral("Exercise minutes"), Fmt::minutes(45)},
          {QStringLiteral("Average steps"), QStringLiteral("8,000")},
          {QStringLiteral("Water intake"), QStringLiteral("Not recorded")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        // Each case clicks its own segment, so neither depends on which one is chosen at the
        // start.
        click(control<SegmentedChoice>("averagesPeriod")->segment(c.segment));
        EXPECT_EQ(screen()->averagesCard()->periodDays(), c.segment == 0 ? 7 : 30);
        EXPECT_EQ(rows(screen()->averagesCard()), c.rows);
    }
    // The period lasts while the tab does; the arrow keys choose the other segment.
    QTest::keyClick(control<SegmentedChoice>("averagesPeriod")->segment(1), Qt::Key_Left);
    settle();
    // The loop ended on the second segment, so the left arrow leads back to the first, which is
    // seven days.
    EXPECT_EQ(screen()->averagesCard()->periodDays(), 7);
}

// Exercise and water are logged on purpose: without food the card shows no rows at all, not even
// for those two.
TEST_F(ProgressScreenTest, APeriodWithoutFoodShowsOnlyTheNoFoodText)
{
    exercise(today, 30, 250);
    state->addWater(today, 500);
    showTab();
    EXPECT_EQ(text("noFoodText"), QStringLiteral("No food logged in this period yet."));
    EXPECT_TRUE(rows(screen()->averagesCard()).isEmpty());
}

TEST_F(ProgressScreenTest, TheCaloriesChartShowsTheLastSevenDaysOldestFirst)
{
    // Today is Wednesday; the chart runs from Thursday a week ago.
    eat(today, MealType::dinner, QStringLiteral("Soup"), {.kcal = 650});
    // Six days back is the oldest day that still counts, since today is one of the seven. The two
    // meals there become one bar of 1234 + 400 = 1634.
    eat(Day::addDays(today, -6), MealType::lunch, QStringLiteral("Rice"), {.kcal = 1234});
    eat(Day::addDays(today, -6), MealType::dinner, QStringLiteral("Fish"), {.kcal = 400});
    showTab();
    auto* chart = named<BarChart>(screen(), "caloriesChart");
    ASSERT_TRUE(chart);
    // Days without food keep their place as zeros, so bars and weekday labels stay in step.
    EXPECT_EQ(chart->fields().values, (QList<double>{1634, 0, 0, 0, 0, 0, 650}));
    EXPECT_EQ(chart->fields().labels,
              (QStringList{QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"), QStringLiteral("Sun"),
                           QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed")}));
    EXPECT_EQ(chart->fields().target, 1800);
    EXPECT_EQ(chart->fields().color, ThemeColor(&TdColors::kcal));
    EXPECT_EQ(chart->fields().semanticsLabel,
              QStringLiteral("Calories for the last 7 days: 1,634, 0, 0, 0, 0, 0, 650"));
}

// Follows the card from hidden to shown and back as the log changes, and uses its four buttons in
// between.
TEST_F(ProgressScreenTest, TheTrendCheckShowsWhileTheWeightStaysLevelAndOffersFourWays)
{
    showTab();
    // The card exists from the start and is only hidden, so the test asks for its visibility
    // rather than for a null pointer.
    EXPECT_FALSE(screen()->trendCheckCard()->isVisible());
    levelWeights();
    settle();
    // Makes sure the state itself reports a plateau before the card is judged by it.
    ASSERT_TRUE(state->plateau());
    EXPECT_TRUE(screen()->trendCheckCard()->isVisible());

    // A copy, not a reference, so that the comparison after the click can detect a change.
    const Profile before = state->profile;
    click(control("keepPlanButton"));
    EXPECT_EQ(window->host->currentMessage(), QStringLiteral("Keeping your current plan. Nothing was changed."));
    EXPECT_EQ(state->profile, before);
    // Keeping the plan does not dismiss the card; it goes when the weights stop being level.
    EXPECT_TRUE(screen()->trendCheckCard()->isVisible());

    click(control("reviewFoodButton"));
    // This button asks the shell for another tab through TabHost, so the answer is in the root and
    // no page opens on the navigator.
    EXPECT_EQ(root->selected, mealsTab);
    click(control("reviewActivityButton"));
    EXPECT_EQ(root->selected, exerciseTab);
    click(control("recalculateButton"));
    EXPECT_TRUE(qobject_cast<CheckInFlow*>(top()));

    // A weight that breaks the level run hides the card.
    window->navigator->popToRoot();
    // Today's weight lies 4 kg below the level run of 80 kg, which is enough to end the plateau.
    weigh(today, 76);
    settle();
    EXPECT_FALSE(state->plateau());
    EXPECT_FALSE(screen()->trendCheckCard()->isVisible());
}

TEST_F(ProgressScreenTest, UpdateStoresTheChosenBodyStyleAndTheCardShowsIt)
{
    showTab();
    EXPECT_EQ(text("startBodyLabel"), QStringLiteral("Not selected"));
    EXPECT_EQ(text("currentBodyLabel"), QStringLiteral("Not selected"));
    // Walks the whole way from the card's button through the picker to saving. The assertion
    // inside leaves only the lambda, not the test.
    const auto choose = [this](BodyStyle style) {
        click(control("bodyUpdateButton"));
        auto* page = qobject_cast<BodyStyleScreen*>(top());
        ASSERT_TRUE(page);
        click(page->picker()->card(style));
        click(page->saveButton());
    };
    // With nothing selected before, the first choice fills both the starting and the current
    // style.
    choose(BodyStyle::overweight);
    EXPECT_EQ(text("startBodyLabel"), label(BodyStyle::overweight));
    EXPECT_EQ(text("currentBodyLabel"), label(BodyStyle::overweight));
    EXPECT_EQ(named<QWidget>(screen(), "currentBodyPicture")->accessibleName(),
              QStringLiteral("Current body style: ") + label(BodyStyle::overweight));
    // From the second choice on, only the current style moves; the start keeps the first choice so
    // there is something to compare with.
    choose(BodyStyle::average);
    EXPECT_EQ(text("startBodyLabel"), label(BodyStyle::overweight));
    EXPECT_EQ(text("currentBodyLabel"), label(BodyStyle::average));
    EXPECT_EQ(state->profile.bodyDate, today);
}

// The links are list rows, not push buttons, so they are looked up by that type.
TEST_F(ProgressScreenTest, TheLinksOpenTheHistoryTheSummaryAndTheAchievements)
{
    showTab();
    click(named<ListRow>(screen(), "checkInHistoryLink"));
    EXPECT_TRUE(qobject_cast<CheckInHistoryScreen*>(top()));
    window->navigator->popToRoot();
    settle();
    click(named<ListRow>(screen(), "weeklySummaryLink"));
    EXPECT_TRUE(qobject_cast<WeeklySummaryScreen*>(top()));
    window->navigator->popToRoot();
    settle();
    click(named<ListRow>(screen(), "achievementsLink"));
    EXPECT_TRUE(qobject_cast<AchievementsScreen*>(top()));
}

TEST_F(ProgressScreenTest, TwoColumnsOnAnExpandedWindowOneOtherwise)
{
    // The line falls from 82 to 79.6 kg over 60 days, and every second weighing lies 0.3 kg above
    // it, so the daily line and its average differ in the saved pictures.
    for (int back = 60; back >= 0; back -= 2)
        weigh(Day::addDays(today, -back), 82 - (60 - back) * 0.04 + (back % 4 == 0 ? 0.3 : 0));
    // Gives each of the last seven days a bar of its own height, from 1500 kcal today up to 1860
    // six days ago.
    for (int back = 0; back < 7; ++back)
        eat(Day::addDays(today, -back), MealType::lunch, QStringLiteral("Lunch"),
            {.kcal = 1500.0 + back * 60, .protein = 90, .fat = 50, .carbs = 160, .fibre = 25});
    state->updateProfile([](Profile& p) {
        p.startWeightKg = 82;
        p.currentWeightKg = 79.6;
        p.startBody = BodyStyle::overweight;
        p.currentBody = BodyStyle::average;
    });
    struct Case {
        int width;
        bool twoColumn;
        int maxWidth;
    };
    const Case cases[] = {{1200, true, 1180}, {600, false, 760}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        showTab(c.width, 1400);
        EXPECT_EQ(screen()->isTwoColumn(), c.twoColumn);
        // geometry() is relative to a card's own parent, which may differ between the columns.
        // Only the widths are used from it; positions are mapped to the screen below.
        const QRect weight = screen()->weightCard()->geometry();
        const QRect averages = screen()->averagesCard()->geometry();
        const QPoint weightTop = screen()->weightCard()->mapTo(screen(), QPoint(0, 0));
        const QPoint averagesTop = screen()->averagesCard()->mapTo(screen(), QPoint(0, 0));
        if (c.twoColumn) {
            EXPECT_EQ(weightTop.y(), averagesTop.y());
            // The gap between the columns. Left edge plus width is used because QRect::right()
            // would come out one pixel short.
            EXPECT_EQ(averagesTop.x() - (weightTop.x() + weight.width()), 16);
            EXPECT_EQ(weight.width(), averages.width());
        } else {
            // Stacked cards share their left edge, and the averages follow below the weight.
            EXPECT_EQ(weightTop.x(), averagesTop.x());
            EXPECT_GT(averagesTop.y(), weightTop.y());
        }
        // The tab is the navigator's root here, not a page opened on top of another.
        EXPECT_FALSE(screen()->isPushed());
        saveScreen(window->window.get(), QStringLiteral("progress_tab_%1").arg(c.width));
    }
}

TEST_F(ProgressScreenTest, AFreshUserSeesTheInvitationToLogInPlaceOfTheChart)
{
    // One weighed day is one short of what the line chart needs.
    weigh(today, 80);
    for (const int width : {1200, 600}) {
        SCOPED_TRACE(width);
        showTab(width, 1400);
        WeightChart* chart = screen()->weightCard()->chart();
        EXPECT_TRUE(chart->findChild<EmptyState*>());
        // The chart must not exist at all, not merely lie hidden behind the invitation.
        EXPECT_FALSE(chart->findChild<QWidget*>(QStringLiteral("weightLineChart")));
        EXPECT_EQ(text("noFoodText"), QStringLiteral("No food logged in this period yet."));
        saveScreen(window->window.get(), QStringLiteral("progress_tab_fresh_%1").arg(width));
    }
}

} // namespace

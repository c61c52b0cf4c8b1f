// The weekly summary: which Monday-to-Sunday week it shows, stepping between weeks, and
// the rows of each card from the week's records.
#include "ui/common/control/icon_button.h"
#include "ui/progress/weekly_summary_screen.h"
#include "ui/progress_fixture.h"

#include <QTest>

namespace {

// Opens the summary over records and a clock that the test sets beforehand. The accessors look
// their widget up on each call, so they can be used again after a step to another week.
class WeeklySummaryTest : public ProgressTest {
protected:
    WeeklySummaryScreen* screen = nullptr;

    void openSummary(int width = 600) { screen = open(new WeeklySummaryScreen, width); }
    // Needs openSummary() first, as do the accessors below.
    QString title() const { return named(screen, "weekTitle")->text(); }
    IconButton* previous() const { return named<IconButton>(screen, "weekPrevious"); }
    IconButton* next() const { return named<IconButton>(screen, "weekNext"); }
    // Maps each row's label to its value. QMap::value() gives an empty string for a label that is
    // absent, so a missing row fails the comparison instead of crashing.
    QMap<QString, QString> card(const char* name) const { return rows(named<QWidget>(screen, name)); }
    void water(const QString& day, double ml) { state->addWater(day, ml); }
};

TEST_F(WeeklySummaryTest, TheCurrentWeekRunsFromItsMondayWhateverTheDay)
{
    struct Case {
        QDate today;
        QString title;
    };
    // The title carries one year, taken from the Sunday. 1 January 2026 is a Thursday, so its week
    // starts three days earlier, on 29 December.
    const Case cases[] = {
        {QDate(2025, 3, 5), QStringLiteral("Mar 3 – Mar 9, 2025")},    // a Wednesday
        {QDate(2025, 3, 9), QStringLiteral("Mar 3 – Mar 9, 2025")},    // a Sunday: six days back
        {QDate(2025, 3, 10), QStringLiteral("Mar 10 – Mar 16, 2025")}, // a Monday: today
        {QDate(2026, 1, 1), QStringLiteral("Dec 29 – Jan 4, 2026")},   // across the year: its last day's year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        // The clock has to be moved before the screen is opened, since the week shown is counted
        // from its today.
        clockTime = QDateTime(c.today, QTime(9, 30));
        openSummary();
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(screen->weekOffset(), 0);
    }
}

TEST_F(WeeklySummaryTest, ItStepsBackByWeeksAndNeverPastTheCurrentOne)
{
    // A Tuesday in the week before the current one, so the figures change on the first step back.
    eat(QStringLiteral("2025-02-25"), MealType::lunch, QStringLiteral("Soup"), {.kcal = 400});
    openSummary();
    EXPECT_FALSE(next()->isEnabled());
    EXPECT_EQ(card("weekNutritionCard").value(QStringLiteral("Logging consistency")), QStringLiteral("0 of 7 days"));

    QTest::mouseClick(previous(), Qt::LeftButton);
    EXPECT_EQ(title(), QStringLiteral("Feb 24 – Mar 2, 2025"));
    EXPECT_TRUE(next()->isEnabled());
    // The title is already right straight after the click; the cards are read only once the window
    // has settled.
    settle();
    EXPECT_EQ(card("weekNutritionCard").value(QStringLiteral("Logging consistency")), QStringLiteral("1 of 7 days"));
    // One logged day gives 400 kcal, not 400 spread over seven days.
    EXPECT_EQ(card("weekNutritionCard").value(QStringLiteral("Average calories")), QStringLiteral("400 kcal"));

    QTest::mouseClick(previous(), Qt::LeftButton);
    EXPECT_EQ(title(), QStringLiteral("Feb 17 – Feb 23, 2025"));
    // Two steps forward undo the two steps back and reach the current week, where the button is
    // disabled again.
    QTest::mouseClick(next(), Qt::LeftButton);
    QTest::mouseClick(next(), Qt::LeftButton);
    EXPECT_EQ(title(), QStringLiteral("Mar 3 – Mar 9, 2025"));
    EXPECT_FALSE(next()->isEnabled());
    QTest::mouseClick(next(), Qt::LeftButton); // disabled: stays on this week
    EXPECT_EQ(screen->weekOffset(), 0);
}

TEST_F(WeeklySummaryTest, TheWeightCardAveragesEveryWeighingAndTakesThemInStoredOrder)
{
    // A Sunday, so it closes the previous week. If it were counted, the starting weight would be
    // 90 kg.
    weigh(QStringLiteral("2025-03-02"), 90); // the week before
    weigh(QStringLiteral("2025-03-03"), 80);
    // A second weighing on the same day. Both count in the average, and the first one stored stays
    // the starting weight.
    weigh(QStringLiteral("2025-03-03"), 79);
    weigh(QStringLiteral("2025-03-05"), 78.4);
    openSummary();
    const QMap<QString, QString> weight = card("weekWeightCard");
    EXPECT_EQ(weight.value(QStringLiteral("Starting weight for week")), QStringLiteral("80 kg"));
    EXPECT_EQ(weight.value(QStringLiteral("Ending weight")), QStringLiteral("78.4 kg"));
    EXPECT_EQ(weight.value(QStringLiteral("Weekly average weight")), QStringLiteral("79.1 kg")); // 237.4 / 3
    saveScreen(window->window.get(), QStringLiteral("weekly_summary_600"));
    window->window->resize(1200, 900);
    saveScreen(window->window.get(), QStringLiteral("weekly_summary_1200"));

    // The units change while the screen is open, so this also checks that it follows the profile:
    // 78.4 kg is about 172.84 lb.
    state->updateProfile([](Profile& p) { p.units = UnitSystem::imperial; });
    settle();
    EXPECT_EQ(card("weekWeightCard").value(QStringLiteral("Ending weight")), QStringLiteral("172.8 lb"));
}

TEST_F(WeeklySummaryTest, AWeekWithoutFoodSaysNotLoggedButStillShowsActivityAndWater)
{
    exercise(QStringLiteral("2025-03-03"), 30, 250);
    exercise(QStringLiteral("2025-03-04"), 45, 300);
    // Water on two days averages (1500 + 2500) / 2 = 2000 ml; the five days without any do not
    // lower it.
    water(QStringLiteral("2025-03-03"), 1500);
    water(QStringLiteral("2025-03-04"), 2500);
    openSummary();
    const QMap<QString, QString> nutrition = card("weekNutritionCard");
    // The label is added to the message because the five checks share one line.
    for (const char* label :
         {"Average calories", "Average protein", "Average fat", "Average net carbohydrates", "Average fibre"})
        EXPECT_EQ(nutrition.value(QString::fromLatin1(label)), QStringLiteral("Not logged")) << label;
    EXPECT_EQ(nutrition.value(QStringLiteral("Logging consistency")), QStringLiteral("0 of 7 days"));
    const QMap<QString, QString> activity = card("weekActivityCard");
    EXPECT_EQ(activity.value(QStringLiteral("Exercise sessions")), QStringLiteral("2"));
    EXPECT_EQ(activity.value(QStringLiteral("Exercise minutes")), Fmt::minutes(75));
    EXPECT_EQ(activity.value(QStringLiteral("Water average")),
              Fmt::water(UnitSystem::metric, 2000) + QStringLiteral(" per day"));
    auto* weightCard = named<QWidget>(screen, "weekWeightCard");
    ASSERT_TRUE(weightCard);
    // Without a weighing the card has no rows, only a sentence, which is looked for among its
    // labels below.
    EXPECT_TRUE(rows(weightCard).isEmpty());
    // Collects all the label texts, so the check does not depend on where the sentence stands, and
    // a failure can print what was there.
    QStringList texts;
    for (const QLabel* label : weightCard->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("No weight recorded this week."))) << texts.join(u'|').toStdString();
    saveScreen(window->window.get(), QStringLiteral("weekly_summary_no_food_600"));
}

TEST_F(WeeklySummaryTest, NutritionAveragesUseTheLoggedDaysAndTheNetCarbPolicy)
{
    // Only this day has sugar alcohols, so their 20 g count as 10 g in the average over the two
    // logged days.
    eat(QStringLiteral("2025-03-03"), MealType::lunch, QStringLiteral("Bar"),
        {.kcal = 1800, .protein = 100, .fat = 60, .carbs = 50, .fibre = 10, .sugarAlcohols = 20});
    eat(QStringLiteral("2025-03-04"), MealType::lunch, QStringLiteral("Soup"),
        {.kcal = 2200, .protein = 120, .fat = 80, .carbs = 70, .fibre = 14});
    // Under this policy half of these sugar alcohols is taken off. By day that is 50 - 10 - 10 =
    // 30 and 70 - 14 = 56, whose average is the 43 g expected below.
    state->updateProfile([](Profile& p) { p.sugarAlcohol = SugarAlcoholPolicy::erythritolPlusHalf; });
    openSummary();
    const QMap<QString, QString> nutrition = card("weekNutritionCard");
    EXPECT_EQ(nutrition.value(QStringLiteral("Average calories")), QStringLiteral("2,000 kcal"));
    EXPECT_EQ(nutrition.value(QStringLiteral("Average protein")), QStringLiteral("110 g"));
    EXPECT_EQ(nutrition.value(QStringLiteral("Average fibre")), QStringLiteral("12 g"));
    // 60 g carbohydrates less 12 g fibre and half of the 10 g sugar alcohols.
    EXPECT_EQ(nutrition.value(QStringLiteral("Average net carbohydrates")), QStringLiteral("43 g"));
    EXPECT_EQ(nutrition.value(QStringLiteral("Logging consistency")), QStringLiteral("2 of 7 days"));
    // Without any water the row says so, rather than showing an average of zero.
    EXPECT_EQ(card("weekActivityCard").value(QStringLiteral("Water average")), QStringLiteral("Not logged"));
}

} // namespace

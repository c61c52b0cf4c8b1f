// The daily summary sheet over a real state: its rows for a day, its title, and its
// refresh while open.
#include "ui/home/daily_summary_sheet.h"

#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/home_fixture.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace {

// Each test fills the fixture's state, opens the sheet for a day over a bare window and reads its
// labels and rows back by object name. The state may change while the sheet is open; after settle
// the same helpers read the refreshed rows.
class DailySummaryTest : public HomeTest {
protected:
    static inline const QString yesterday = QStringLiteral("2025-03-04");
    std::unique_ptr<QWidget> window;
    // Counts the runs of the closing callback, so a second report would show as 2.
    int closed = 0;

    BottomSheet* open(const QString& day)
    {
        // Assigning the new window destroys the one before it along with its sheet, so a test can
        // open several days in turn and find just one sheet.
        window = std::make_unique<QWidget>();
        window->resize(800, 900);
        window->show();
        showDailySummary(window.get(), day, [this] { ++closed; });
        settle();
        return window->findChild<BottomSheet*>();
    }
    void TearDown() override
    {
        // The window and its sheet go first, while the state they show is still there; the base
        // class tears down its own part after that.
        window.reset();
        HomeTest::TearDown();
    }
    QString label(const QString& name) const
    {
        auto* found = window->findChild<QLabel*>(name);
        // A missing label gives a text that matches no expectation, so the test fails with a
        // readable message and not on a null pointer.
        return found ? found->text() : QStringLiteral("<none>");
    }
    // "Label: value" of every row, top to bottom.
    QStringList rows() const
    {
        QStringList out;
        // Reads each row's accessible name, which joins label and value, so the tests also cover
        // what a screen reader is given.
        for (QWidget* row : window->findChildren<QWidget*>(QStringLiteral("summaryRow")))
            out.append(row->accessibleName());
        return out;
    }
};

TEST_F(DailySummaryTest, RowsOfADayWithMoreExerciseThanFood)
{
    state->updateProfile([](Profile& p) { p.exerciseAdjustPct = 50; });
    eat(yesterday, MealType::lunch, QStringLiteral("Pasta"),
        {.kcal = 1200, .protein = 40.4, .fat = 30, .carbs = 150, .fibre = 9});
    exercise(yesterday, 90, 1500);
    state->addWater(yesterday, 1500);
    weigh(today, 71.2); // another day's weighing is not this day's
    state->setSteps(today, 9000);
    ASSERT_TRUE(open(yesterday));

    EXPECT_EQ(label(QStringLiteral("summaryTitle")), QStringLiteral("Yesterday"));
    EXPECT_EQ(label(QStringLiteral("summaryDate")), QStringLiteral("Tuesday, March 4, 2025"));
    // The whole list is compared, so the order and number of rows count too. Protein of 40.4
    // rounds to 40, net carbs are 150 - 9 = 141, 90 minutes read as 1 h 30 min, and net energy is
    // 1200 - 1500 = -300, written with a true minus sign. Steps were set for today only, so
    // yesterday has none.
    EXPECT_EQ(rows(), (QStringList{
                          // The budget adds that day's credit: 1,800 + 50 % of 1,500.
                          QStringLiteral("Calories: 1,200 / 2,550"),
                          QStringLiteral("Protein: 40 / 120 g"),
                          QStringLiteral("Fat: 30 / 70 g"),
                          QStringLiteral("Net Carbs: 141 / 120 g"),
                          QStringLiteral("Fibre: 9 / 30 g"),
                          QStringLiteral("Exercise: 1 h 30 min"),
                          QStringLiteral("Estimated Exercise Energy: 1,500 kcal"),
                          // The whole exercise estimate is taken off, whatever the credit.
                          QStringLiteral("Estimated Net Energy Intake: \u2212300 kcal"),
                          QStringLiteral("Water: 1.5\u00A0L / 2.5\u00A0L"),
                          QStringLiteral("Steps: Not recorded"),
                          QStringLiteral("Weight: Not recorded"),
                      }));
}

// Only the days next to today have names of their own; two days back, the title is already the
// short date.
TEST_F(DailySummaryTest, TitleNamesTheDayRelativeToToday)
{
    const struct {
        const char* day;
        const char* title;
    } cases[] = {
        {"2025-03-05", "Today"}, {"2025-03-04", "Yesterday"}, {"2025-03-06", "Tomorrow"}, {"2025-03-03", "Mon, Mar 3"}};
    for (const auto& c : cases) {
        open(QString::fromLatin1(c.day));
        EXPECT_EQ(label(QStringLiteral("summaryTitle")), QString::fromLatin1(c.title)) << c.day;
    }
}

TEST_F(DailySummaryTest, FollowsTheStateWhileOpenAndReportsItsClosingOnce)
{
    BottomSheet* sheet = open(today);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(rows().contains(QStringLiteral("Steps: Not recorded")));
    state->setSteps(today, 5000);
    weigh(today, 72.34);
    settle();
    EXPECT_TRUE(rows().contains(QStringLiteral("Steps: 5,000"))) << rows().join(QLatin1Char('|')).toStdString();
    // Weight is shown to one decimal, so 72.34 reads 72.3.
    EXPECT_TRUE(rows().contains(QStringLiteral("Weight: 72.3 kg")));
    // Still 11 rows after the refresh: the old ones were not left standing beside the new.
    EXPECT_EQ(rows().size(), 11);

    QTest::keyClick(sheet, Qt::Key_Escape);
    settle();
    EXPECT_EQ(closed, 1);
    // The sheet is gone from the window and not just hidden, so the pointer taken above must not
    // be used any more.
    EXPECT_FALSE(window->findChild<BottomSheet*>());
}

} // namespace

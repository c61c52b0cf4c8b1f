// Pictures of the Home tab and the daily summary with a realistic day, for a person to
// look at (<build>/screens/home*.png).
#include "home_fixture.h"
#include "ui/common/navigator.h"
#include "ui/common/toast.h"
#include "ui/home/daily_summary_sheet.h"
#include "ui/shell/shell.h"

namespace {

// Fills the fixture's state with one day of food, water, exercise, steps and weight, then renders
// the whole window to an image file. A test first sets what is particular to its picture, the next
// check-in date or the text size, and then calls picture(), which builds a new window from the
// state as it stands. Changes made after that call would not be in the image.
class HomePictures : public HomeTest {
protected:
    void SetUp() override
    {
        // The base SetUp creates and installs the state, so it has to run before any record is
        // added.
        HomeTest::SetUp();
        state->updateProfile([](Profile& p) {
            p.firstName = QStringLiteral("Ana");
            p.exerciseAdjustPct = 50;
            p.checkInDays = 7;
        });
        // The four foods come to 340 + 130 + 520 + 180 = 1170 kcal, below the fixture's target of
        // 1800.
        eat(today, MealType::breakfast, QStringLiteral("Porridge with blueberries"),
            {.kcal = 340, .protein = 12, .fat = 8, .carbs = 58, .fibre = 8});
        eat(today, MealType::breakfast, QStringLiteral("Greek yogurt"),
            {.kcal = 130, .protein = 17, .fat = 4, .carbs = 6});
        eat(today, MealType::lunch, QStringLiteral("Chicken and avocado salad"),
            {.kcal = 520, .protein = 42, .fat = 30, .carbs = 18, .fibre = 9});
        eat(today, MealType::lunch, QStringLiteral("Wholegrain roll"),
            {.kcal = 180, .protein = 7, .fat = 2, .carbs = 33, .fibre = 5});
        state->addWater(today, 500);
        state->addWater(today, 250);
        exercise(today, 45, 320);
        state->setSteps(today, 8412);
        weigh(today, 71.4);
    }

    // The application's window: the page stack over the shell, with the message host.
    void picture(const QString& name, QSize size, bool withSummary = false)
    {
        Navigator window;
        window.setRoot(new Shell);
        new ToastHost(&window);
        window.resize(size);
        window.show();
        settle();
        // The page is settled before the sheet opens over it, and again afterwards so that the
        // sheet is in the picture.
        if (withSummary) {
            showDailySummary(&window, today);
            settle();
        }
        saveScreen(&window, name);
    }
};

TEST_F(HomePictures, WideWithACheckInDue)
{
    state->updateProfile([](Profile& p) { p.nextCheckIn = today; });
    picture(QStringLiteral("home"), {1200, 800});
}

TEST_F(HomePictures, NarrowWithTheNextCheckInAhead)
{
    state->updateProfile([](Profile& p) { p.nextCheckIn = QStringLiteral("2025-03-10"); });
    picture(QStringLiteral("home_narrow"), {800, 900});
}

TEST_F(HomePictures, DailySummarySheet)
{
    picture(QStringLiteral("home_summary"), {800, 900}, true);
}

} // namespace

namespace {

TEST_F(HomePictures, NarrowAtTwiceTheTextSize)
{
    // The theme is set on the application before picture() builds the window, so the widgets are
    // created at the doubled size.
    applyTheme(*qApp, buildTheme(false, 2.0));
    picture(QStringLiteral("home_large_text"), {800, 1400});
}

} // namespace

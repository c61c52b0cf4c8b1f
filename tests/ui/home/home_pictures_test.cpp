// Pictures of the Home tab and the daily summary with a realistic day, for a person to
// look at (<build>/screens/home*.png, window_*.png), and the app bar's place in the window.
#include "domain/models/recipe.h"
#include "ui/common/chart/macro_ring.h"
#include "ui/common/page/navigator.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/home/daily_summary_sheet.h"
#include "ui/home_fixture.h"
#include "ui/shell/nav_destination.h"
#include "ui/shell/shell.h"

#include "support/clipped_text.h"

#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

class HomePictures : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        state->updateProfile([](Profile& p) {
            p.firstName = QStringLiteral("Ana");
            p.exerciseAdjustPct = 50;
            p.checkInDays = 7;
        });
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
    static std::unique_ptr<Navigator> openWindow(QSize size)
    {
        auto window = std::make_unique<Navigator>();
        window->setRoot(new Shell);
        new ToastHost(window.get());
        window->resize(size);
        window->show();
        QApplication::setActiveWindow(window.get());
        settle();
        return window;
    }

    void picture(const QString& name, QSize size, bool withSummary = false)
    {
        std::unique_ptr<Navigator> window = openWindow(size);
        if (withSummary) {
            showDailySummary(window.get(), today);
            settle();
        }
        saveScreen(window.get(), name);
    }

    static int xIn(const QWidget* window, const QString& name)
    {
        const auto* view = window->findChild<QWidget*>(name);
        return view ? view->mapTo(window, QPoint()).x() : -1;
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
    applyTheme(*qApp, buildTheme(false, 2.0));
    picture(QStringLiteral("home_large_text"), {800, 1400});
}

} // namespace

namespace {

TEST_F(HomePictures, AppBarStandsInLineWithTheColumnAtEveryWidth)
{
    for (int width : {500, 719, 720, 900, 1099, 1100, 1280, 1600}) {
        SCOPED_TRACE(width);
        auto window = openWindow({width, 900});
        const int column = xIn(window.get(), QStringLiteral("homeColumns"));
        ASSERT_GE(column, 0);
        EXPECT_EQ(xIn(window.get(), QStringLiteral("homeGreeting")), column);
        // The action's right edge stays as far inside the column's as at a narrow width.
        const auto* columns = window->findChild<QWidget*>(QStringLiteral("homeColumns"));
        const auto* action = window->findChild<QWidget*>(QStringLiteral("summaryAction"));
        const int columnRight = column + columns->width();
        const int actionRight = action->mapTo(window.get(), QPoint()).x() + action->width();
        EXPECT_EQ(columnRight - actionRight, -4);
    }
}

// The daily target's rings across window widths (home_<width>.png): a quarter of the row less
// 24 across, within 62 to 96, equally spaced; where the smallest rings leave less than 8 between
// them, the gaps narrow and the rings keep their size.
TEST_F(HomePictures, RingsFollowTheCardsWidthWithoutTouching)
{
    for (const int width : {360, 420, 560, 720, 900, 1200}) {
        SCOPED_TRACE(width);
        auto window = openWindow({width, 900});
        const auto* row = window->findChild<QWidget*>(QStringLiteral("ringRow"));
        ASSERT_TRUE(row);
        QList<MacroRing*> rings = row->findChildren<MacroRing*>();
        ASSERT_EQ(rings.size(), 4);
        std::sort(rings.begin(), rings.end(), [](const MacroRing* a, const MacroRing* b) { return a->x() < b->x(); });
        const double diameter = std::clamp((row->width() - 24) / 4.0, 62.0, 96.0);
        const double gap = (row->width() - 4 * diameter) / 3;
        for (qsizetype i = 0; i < rings.size(); ++i) {
            EXPECT_DOUBLE_EQ(rings[i]->fields().size, diameter) << "row " << row->width();
            if (i > 0) {
                EXPECT_NEAR(rings[i]->x() - (rings[i - 1]->x() + rings[i - 1]->width()), gap, 1) << row->width();
            }
        }
        EXPECT_GE(gap, 0);
        EXPECT_TRUE(row->rect().contains(rings.last()->geometry()));
        saveScreen(window.get(), QStringLiteral("home_%1").arg(width));
    }
}

// The whole window after a Tab and a click on a rail item and a button: no frame stays.
TEST_F(HomePictures, WholeWindowAtTwoSizesAndTwoTextScales)
{
    const struct {
        const char* name;
        QSize size;
        qreal textScale;
    } cases[] = {
        {"window_1280", {1280, 900}, 1.0},
        {"window_700", {700, 900}, 1.0},
        {"window_1280_large_text", {1280, 900}, 2.0},
        {"window_700_large_text", {700, 900}, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        applyTheme(*qApp, buildTheme(false, c.textScale));
        auto window = openWindow(c.size);
        QTest::keyClick(window.get(), Qt::Key_Tab);
        QList<NavDestination*> items;
        for (NavDestination* item : window->findChildren<NavDestination*>())
            if (item->isVisible())
                items << item;
        ASSERT_FALSE(items.isEmpty());
        QTest::mouseClick(items.first(), Qt::LeftButton);
        if (auto* eat = window->findChild<QPushButton*>(QStringLiteral("whatCanIEat"))) {
            // Pressed and released outside, so it takes the focus without opening its page.
            QTest::mousePress(eat, Qt::LeftButton);
            QTest::mouseRelease(eat, Qt::LeftButton, {}, QPoint(-10, -10));
            EXPECT_TRUE(eat->hasFocus());
        }
        settle();
        for (NavDestination* item : items)
            EXPECT_FALSE(item->showsFocusRing());
        EXPECT_FALSE(window->testAttribute(Qt::WA_KeyboardFocusChange));
        saveScreen(window.get(), QString::fromLatin1(c.name));
        const QStringList cut = clippedLabels(window.get());
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
        // The rings, painted by hand, lie wholly inside their row.
        for (const MacroRing* ring : window->findChildren<MacroRing*>())
            EXPECT_TRUE(ring->parentWidget()->rect().contains(ring->geometry())) << ring->objectName().toStdString();
    }
}

} // namespace

namespace {

// Every tab at the smallest, two middle and the largest text size, wide and narrow: no label
// is cut (the recipe tiles' two-line names among them). Home is kept as a picture.
TEST_F(HomePictures, NoTabCutsATextAtAnyTextSize)
{
    for (const char* name : {"Slow-Roasted Lemon Garlic Chicken Thighs with Crispy Herbed Skin", "Tomato Soup"}) {
        auto recipe = std::make_shared<Recipe>();
        recipe->id = QStringLiteral("r:") + QLatin1String(name).left(6);
        recipe->name = QLatin1String(name);
        recipe->total = 40;
        recipe->nutrients = Nutrients({.kcal = 420, .protein = 30, .fat = 22, .carbs = 12, .fibre = 3});
        recipe->custom = true;
        state->saveCustomRecipe(recipe);
    }
    for (const double scale : {0.85, 1.2, 1.5, 2.0}) {
        applyTheme(*qApp, buildTheme(false, scale));
        for (const int width : {1200, 600}) {
            SCOPED_TRACE(std::to_string(width) + " wide at text scale " + std::to_string(scale));
            std::unique_ptr<Navigator> window = openWindow({width, 900});
            auto* shell = qobject_cast<Shell*>(window->root());
            for (int tab = homeTab; tab <= moreTab; ++tab) {
                shell->select(tab);
                settle();
                const QStringList cut = clippedLabels(shell->tabView(tab));
                EXPECT_TRUE(cut.isEmpty()) << "tab " << tab << ": " << cut.join(QStringLiteral("; ")).toStdString();
            }
            if (scale == 1.2 || scale == 2.0) {
                shell->select(homeTab);
                saveScreen(window.get(), QStringLiteral("home_text_%1x_%2").arg(scale).arg(width));
            }
        }
    }
}

} // namespace

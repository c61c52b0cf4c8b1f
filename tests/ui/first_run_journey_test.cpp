// A newcomer's first day, through the real window over the built-in catalog: onboarding,
// the Home tab, a food logged, water added from the dashboard, the window closed, and the
// application opened again on the same data folder.
#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "ui/common/toast.h"

#include "app_window_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Runs one continuous user story through the application window, then tears everything down and
// opens it again to compare what was stored. openWithCatalog() builds the state, theme and window
// in that order, and closeWindow() takes them apart in reverse. The texts and numbers read before
// closing are kept as the expected values for the second start.
class FirstRunJourney : public AppWindowTest {
protected:
    void openWithCatalog()
    {
        state = makeState(catalog);
        // The saved data is loaded before the window is built, as the window chooses between
        // onboarding and the shell from it.
        state->load();
        theme = std::make_unique<TdThemeSwitcher>(*qApp);
        app = std::make_unique<TandeloApp>(*state, nullptr, theme.get());
        app->resize(1200, 800);
        app->show();
        settle();
    }

    void closeWindow()
    {
        app->close();
        // The window holds a reference to the state and a plain pointer to the theme switcher, so
        // it has to be destroyed before either of them.
        app.reset();
        theme.reset();
        state.reset();
    }

    template <typename T>
    T* find(const QString& name) const
    {
        T* widget = app->findChild<T*>(name);
        // A missing widget is reported by name, but the test goes on and the caller receives null.
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    QString caloriesLeft() const { return find<QWidget>(QStringLiteral("left_Calories"))->accessibleName(); }

    // Loaded once per test and shared by both starts, so a difference after reopening cannot come
    // from the catalog.
    std::shared_ptr<const Catalog> catalog = std::make_shared<const Catalog>(Catalog::load());
};

TEST_F(FirstRunJourney, OnboardingHomeFoodWaterAndBackAgain)
{
    openWithCatalog();
    ASSERT_EQ(shell(), nullptr) << "a first run starts with onboarding";
    QTest::mouseClick(find<QPushButton>(QStringLiteral("getStarted")), Qt::LeftButton);
    settle();
    ASSERT_NE(shell(), nullptr);
    EXPECT_EQ(shell()->index(), homeTab);
    ASSERT_NE(find<QWidget>(QStringLiteral("homeScreen")), nullptr);

    const QString today = state->today();
    const QString leftBefore = caloriesLeft();
    ASSERT_TRUE(leftBefore.endsWith(QStringLiteral("kcal remaining"))) << leftBefore.toStdString();

    // 200 g of the catalog's first food with energy, logged as breakfast.
    const Catalog::FoodPtr* food = nullptr;
    // The threshold fits the amount logged: at more than 50 kcal per 100 g, 200 g comes to more
    // than 100 kcal, the bound checked below.
    for (const Catalog::FoodPtr& f : catalog->foods())
        if (f->basis.kcal() > 50) {
            food = &f;
            break;
        }
    ASSERT_NE(food, nullptr);
    const QList<FoodUnit> units = unitsFor(**food);
    const auto grams = std::find_if(units.begin(), units.end(), [](const FoodUnit& u) { return u.label == "g"; });
    ASSERT_NE(grams, units.end());
    state->addEntry(state->makeFoodEntry(**food, *grams, MealType::breakfast, today, 200));
    settle();

    const double eaten = state->dayNutrients(today).kcal();
    EXPECT_GT(eaten, 100);
    EXPECT_NE(caloriesLeft(), leftBefore) << "what is left follows the logged food";
    const QString ring = find<QWidget>(QStringLiteral("ring_Calories"))->accessibleName();
    EXPECT_TRUE(ring.startsWith(QStringLiteral("Calories: ") + Fmt::thousands(eaten) + QStringLiteral(" of ")))
        << ring.toStdString();
    EXPECT_TRUE(find<QLabel>(QStringLiteral("mealSubtitle"))->text().contains((*food)->name));

    QTest::mouseClick(find<QPushButton>(QStringLiteral("waterChip")), Qt::LeftButton);
    // The message is read before settling, while the toast is still up.
    EXPECT_EQ(ToastHost::of(app.get())->currentMessage(), QStringLiteral("Water added."));
    settle();
    const QString waterShown = find<QLabel>(QStringLiteral("waterTileValue"))->text();
    EXPECT_TRUE(waterShown.startsWith(QStringLiteral("250 mL"))) << waterShown.toStdString();
    // Read after both the food and the water, as the figure the reopened window must show again.
    const QString leftShown = caloriesLeft();

    // Closing the window writes what the timer had not saved yet.
    closeWindow();
    openWithCatalog();
    ASSERT_NE(shell(), nullptr) << "an onboarded user starts on the shell";
    EXPECT_EQ(shell()->index(), homeTab);
    EXPECT_EQ(state->today(), today);
    EXPECT_EQ(find<QLabel>(QStringLiteral("waterTileValue"))->text(), waterShown);
    EXPECT_EQ(caloriesLeft(), leftShown);
    // Compared as a number because the displayed text is rounded and could hide a small loss in
    // saving.
    EXPECT_DOUBLE_EQ(state->dayNutrients(today).kcal(), eaten);
}

} // namespace

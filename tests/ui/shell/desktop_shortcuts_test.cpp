// The window's desktop keys on the pages that have their actions: Ctrl+F to the page's search
// field (else the search page), F1 to Help, Ctrl+Z to the toast's Undo; each named in its
// control's tooltip, which a screen reader reads with it, and none taken from a text field
// that uses the key itself.
#include "ui/app_window_fixture.h"

#include "ui/about/help_screen.h"
#include "ui/common/control/search_field.h"
#include "ui/common/page/page.h"
#include "ui/common/page/shell_nav.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/foods/food_search_screen.h"
#include "ui/more/more_tile.h"
#include "ui/search/search_screen.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class DesktopShortcutsTest : public AppWindowTest {
public:
    using AppWindowTest::settle;
    Navigator* navigator() const { return app->navigator(); }
    void showTab(int tab)
    {
        ShellNav::to(app.get(), tab);
        settle();
    }

protected:
    void SetUp() override
    {
        AppWindowTest::SetUp();
        openOnboarded();
        QApplication::setActiveWindow(app.get());
        settle();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused() ? focused() : app.get(), Qt::Key(key), modifiers);
        settle();
    }
    Page* top() const { return app->navigator()->top(); }
    static QString description(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
    }
    // A toast whose Undo counts its presses.
    void toastWithUndo(int* undone)
    {
        toast(app.get(), QStringLiteral("Removed Toast."),
              {.actionLabel = QStringLiteral("Undo"), .onAction = [undone] { ++*undone; }, .undoes = true});
        settle();
    }
    // Long enough for a button's own key to finish its press.
    static void waitForThePress() { QTest::qWait(250); }
};

struct FindCase {
    const char* name;
    std::function<void(DesktopShortcutsTest&)> open; // the page the key is pressed on
    const char* field;                               // the field that takes the focus
    bool opensSearch;                                // on a page without one: the search page
};

class FindKeyTest : public DesktopShortcutsTest, public ::testing::WithParamInterface<FindCase> {};

const FindCase kFindCases[] = {
    {"Recipes", [](DesktopShortcutsTest& t) { t.showTab(recipesTab); }, "recipeSearch", false},
    {"the food search",
     [](DesktopShortcutsTest& t) {
         t.navigator()->push(new FoodSearchScreen(MealType::lunch, QStringLiteral("2025-03-05"), false));
         t.settle();
     },
     "foodSearchField", false},
    {"the search page",
     [](DesktopShortcutsTest& t) {
         t.navigator()->push(new SearchScreen);
         t.settle();
     },
     "searchField", false},
    {"Home, which has none", [](DesktopShortcutsTest& t) { t.showTab(homeTab); }, "searchField", true},
    {"Meals, which has none", [](DesktopShortcutsTest& t) { t.showTab(mealsTab); }, "searchField", true},
};

TEST_P(FindKeyTest, CtrlFPutsTheFocusInThePagesSearchField)
{
    GetParam().open(*this);
    const int depth = navigator()->depth();
    // Away from the field where the page opened in it.
    if (focused() && focused()->objectName() == QLatin1String(GetParam().field))
        press(Qt::Key_Tab);
    QWidget* before = focused();
    ASSERT_TRUE(before);
    ASSERT_NE(before->objectName(), QLatin1String(GetParam().field));
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(focused());
    EXPECT_EQ(focused()->objectName(), QLatin1String(GetParam().field));
    EXPECT_EQ(navigator()->depth(), depth + (GetParam().opensSearch ? 1 : 0));
    if (GetParam().opensSearch)
        EXPECT_TRUE(qobject_cast<SearchScreen*>(top()));
    // The key named where the field is, and heard with it.
    EXPECT_TRUE(focused()->toolTip().endsWith(QStringLiteral("(Ctrl+F)"))) << focused()->toolTip().toStdString();
    EXPECT_EQ(description(focused()), focused()->toolTip());
}

INSTANTIATE_TEST_SUITE_P(Pages, FindKeyTest, ::testing::ValuesIn(kFindCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(DesktopShortcutsTest, F1OpensHelpOnceFromAnyPageAndItsTileSaysSo)
{
    showTab(mealsTab);
    press(Qt::Key_F1);
    ASSERT_TRUE(qobject_cast<HelpScreen*>(top()));
    EXPECT_EQ(app->navigator()->depth(), 1);
    press(Qt::Key_F1);
    EXPECT_EQ(app->navigator()->depth(), 1) << "Help over Help";

    press(Qt::Key_Escape);
    showTab(moreTab);
    QStringList named;
    for (MoreTile* tile : app->findChildren<MoreTile*>(QStringLiteral("moreTile")))
        if (!tile->toolTip().isEmpty())
            named << description(tile);
    EXPECT_EQ(named, (QStringList{QStringLiteral("Search (Ctrl+F)"), QStringLiteral("Help (F1)")}));
}

TEST_F(DesktopShortcutsTest, CtrlZPressesTheToastsUndoButNotInATextField)
{
    showTab(recipesTab);
    int undone = 0;
    press(Qt::Key_Z, Qt::ControlModifier);
    waitForThePress();
    EXPECT_EQ(undone, 0) << "no toast, nothing to undo";

    // In the search field the key undoes the typing, and the toast stays.
    auto* search = app->findChild<SearchField*>(QStringLiteral("recipeSearch"));
    search->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(search, QStringLiteral("stew"));
    toastWithUndo(&undone);
    auto* undo = app->findChild<QPushButton*>(QStringLiteral("toastAction"));
    ASSERT_TRUE(undo);
    EXPECT_EQ(undo->toolTip(), QStringLiteral("Undo (Ctrl+Z)"));
    press(Qt::Key_Z, Qt::ControlModifier);
    waitForThePress();
    EXPECT_EQ(undone, 0);
    EXPECT_NE(search->text(), QStringLiteral("stew"));
    EXPECT_TRUE(app->findChild<QPushButton*>(QStringLiteral("toastAction")));

    // Anywhere else it is the toast's Undo, once.
    showTab(mealsTab);
    ASSERT_FALSE(qobject_cast<QLineEdit*>(focused()));
    press(Qt::Key_Z, Qt::ControlModifier);
    waitForThePress();
    settle();
    EXPECT_EQ(undone, 1);
    press(Qt::Key_Z, Qt::ControlModifier);
    waitForThePress();
    EXPECT_EQ(undone, 1) << "the toast went with its Undo";

    // A toast whose action undoes nothing keeps the key to itself.
    toast(app.get(), QStringLiteral("Saved."),
          {.actionLabel = QStringLiteral("View"), .onAction = [&undone] { ++undone; }});
    settle();
    press(Qt::Key_Z, Qt::ControlModifier);
    waitForThePress();
    EXPECT_EQ(undone, 1);
}

} // namespace

// Where the keyboard's focus lands after each change of page in the real window: always on a
// control a screen reader can name, on the page in view: never nowhere, never the page or its
// scrolling body, never the rail's first destination when the control that had it went away.
#include "data/app_state/app_state.h"
#include "domain/models/recipe.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page.h"
#include "ui/common/page/page_body.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/more/more_tile.h"
#include "ui/recipes/recipe_detail_screen.h"

#include "app_window_fixture.h"
#include "support/heard_notices.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

class PageFocusTest : public AppWindowTest {
public:
    using AppWindowTest::settle;
    // What the changes of the table below drive.
    TandeloApp& window() const { return *app; }
    AppState& appState() const { return *state; }
    void openFirstRun()
    {
        app.reset();
        open();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QWidget* shownPage() const { return app->navigator()->shownPage(); }
    void press(Qt::Key key)
    {
        QTest::keyClick(focused(), key);
        settle();
    }
    void showTab(int tab)
    {
        ShellNav::to(app.get(), tab);
        settle();
    }

    MoreTile* moreTile(const QString& title) const
    {
        for (MoreTile* tile : app->findChildren<MoreTile*>(QStringLiteral("moreTile")))
            if (tile->accessibleName().startsWith(title + QStringLiteral(",")))
                return tile;
        ADD_FAILURE() << "no tile " << title.toStdString();
        return nullptr;
    }

    // A control of the page in view that will go away, focused, as the row of a deleted entry is.
    QPushButton* passingControl()
    {
        auto* body = shownPage()->findChild<PageBody*>();
        auto* button = new QPushButton(QStringLiteral("Passing"));
        body->addWidget(button);
        settle();
        button->setFocus(Qt::TabFocusReason);
        return button;
    }

    void pushRecipe()
    {
        auto r = std::make_shared<Recipe>();
        r->id = QStringLiteral("cat:chili");
        r->name = QStringLiteral("Skillet Chili");
        r->servings = 4;
        r->nutrients = Nutrients({.kcal = 410, .protein = 32, .fat = 24, .carbs = 12, .fibre = 3});
        r->ingredients = {{false, QStringLiteral("2 cups crushed tomatoes")}};
        r->steps = {QStringLiteral("Simmer.")};
        app->navigator()->push(new RecipeDetailScreen(r));
        settle();
    }

    // The toast's Undo, reached as Tab reaches it, pressed with Space.
    void pressUndo(int* undone = nullptr)
    {
        toast(app.get(), QStringLiteral("Entry deleted."),
              {.actionLabel = QStringLiteral("Undo"), .onAction = [undone] {
                   if (undone)
                       ++*undone;
               }});
        app->findChild<QPushButton*>(QStringLiteral("toastAction"))->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
    }

protected:
    // The focus is on a named control of `page` (the page in view).
    ::testing::AssertionResult onANamedControlOf(const QWidget* page) const
    {
        QWidget* widget = focused();
        if (!widget)
            return ::testing::AssertionFailure() << "nothing has the focus";
        const std::string what =
            widget->metaObject()->className() + std::string(" '") + widget->objectName().toStdString() + "'";
        if (qobject_cast<Page*>(widget) || qobject_cast<PageBody*>(widget))
            return ::testing::AssertionFailure() << "the focus is on a container: " << what;
        if (widget->focusPolicy() == Qt::NoFocus)
            return ::testing::AssertionFailure() << "the focus is on no control: " << what;
        const QString name = QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        if (name.trimmed().isEmpty())
            return ::testing::AssertionFailure() << "the focused control has no name: " << what;
        if (!page || !page->isAncestorOf(widget))
            return ::testing::AssertionFailure()
                   << "the focus is outside the page in view: " << what << " '" << name.toStdString() << "'";
        return ::testing::AssertionSuccess();
    }
};

struct PageChange {
    const char* name;
    // Makes the change; returns the control the focus must be on, or null for any named
    // control of the page in view.
    std::function<QWidget*(PageFocusTest&)> change;
};

const PageChange kPageChanges[] = {
    {"Home at start", [](PageFocusTest&) -> QWidget* { return nullptr; }},
    {"the set-up's Start",
     [](PageFocusTest& t) -> QWidget* {
         t.openFirstRun();
         EXPECT_NE(t.focused(), nullptr) << "the set-up opens on its first control";
         Profile profile = t.appState().profile;
         profile.firstName = QStringLiteral("Sam");
         // What "Start" does: the root then shows the shell.
         t.appState().completeOnboarding(profile, t.appState().recommendedTargets(profile));
         t.settle();
         return nullptr;
     }},
    {"Settings opened",
     [](PageFocusTest& t) -> QWidget* {
         t.showTab(moreTab);
         t.moreTile(QStringLiteral("Settings"))->setFocus(Qt::TabFocusReason);
         t.press(Qt::Key_Return);
         EXPECT_EQ(t.window().navigator()->depth(), 1);
         return nullptr;
     }},
    {"a recipe opened",
     [](PageFocusTest& t) -> QWidget* {
         t.pushRecipe();
         return nullptr;
     }},
    {"Settings closed with Esc",
     [](PageFocusTest& t) -> QWidget* {
         t.showTab(moreTab);
         MoreTile* opener = t.moreTile(QStringLiteral("Settings"));
         opener->setFocus(Qt::TabFocusReason);
         t.press(Qt::Key_Return);
         t.press(Qt::Key_Escape);
         EXPECT_EQ(t.window().navigator()->depth(), 0);
         return opener;
     }},
    {"a page closed after its opener went",
     [](PageFocusTest& t) -> QWidget* {
         QPointer<QPushButton> opener = t.passingControl();
         t.pushRecipe();
         delete opener;
         t.press(Qt::Key_Escape);
         EXPECT_EQ(t.window().navigator()->depth(), 0);
         return nullptr;
     }},
    {"Undo pressed in a toast",
     [](PageFocusTest& t) -> QWidget* {
         t.showTab(mealsTab);
         QWidget* before = t.focused();
         EXPECT_NE(before, nullptr);
         int undone = 0;
         t.pressUndo(&undone);
         EXPECT_EQ(undone, 1);
         return before;
     }},
    {"Undo pressed after the focused control went",
     [](PageFocusTest& t) -> QWidget* {
         QPointer<QPushButton> before = t.passingControl();
         toast(&t.window(), QStringLiteral("Entry deleted."), {.actionLabel = QStringLiteral("Undo")});
         t.window().findChild<QPushButton*>(QStringLiteral("toastAction"))->setFocus(Qt::TabFocusReason);
         delete before;
         t.press(Qt::Key_Space);
         return nullptr;
     }},
};

class PageChangeFocusTest : public PageFocusTest, public ::testing::WithParamInterface<PageChange> {};

TEST_P(PageChangeFocusTest, TheFocusLandsOnANamedControlOfThePageInView)
{
    openOnboarded();
    QApplication::setActiveWindow(app.get());
    settle();
    // A page given the focus tells a screen reader so after its first control has taken it
    // (Qt sends a widget's focus event once the widget's own handling is over): the reader
    // would end on the nameless page.
    QStringList containers;
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&containers](QWidget* old, QWidget* now) {
        for (QWidget* widget : {old, now})
            if (qobject_cast<Page*>(widget) || qobject_cast<PageBody*>(widget))
                containers << QString::fromLatin1(widget->metaObject()->className());
    });
    QWidget* expected = GetParam().change(*this);
    QObject::disconnect(watch);
    ASSERT_NE(shell(), nullptr);
    EXPECT_TRUE(onANamedControlOf(shownPage()));
    if (expected) {
        EXPECT_EQ(focused(), expected);
    }
    EXPECT_TRUE(containers.isEmpty()) << "the focus passed through "
                                      << containers.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(focused() == destination("rail", "Home") && !expected) << "the focus fell to the rail";
}

// Wherever the focus lands, it is inside the page in view named by its title: a screen reader
// says the title as the focus comes into the page, before the control ("Skillet Chili",
// then "4 servings").
TEST_P(PageChangeFocusTest, TheFocusIsInsideThePageNamedByItsTitle)
{
    openOnboarded();
    QApplication::setActiveWindow(app.get());
    settle();
    GetParam().change(*this);
    auto* page = qobject_cast<Page*>(shownPage());
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(page->title().isEmpty());
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(namedGroupsAround(focused()).value(0), QStringLiteral("form: ") + page->title());
}

INSTANTIATE_TEST_SUITE_P(Changes, PageChangeFocusTest, ::testing::ValuesIn(kPageChanges), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.name);
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z]")));
    return name.toStdString();
});

// A page's scrolling body is no Tab stop of its own: Tab goes from control to control, and
// PageDown from any of them pages the body.
TEST_F(PageFocusTest, TheBodyIsNoTabStopAndPagesForTheFocusedControl)
{
    openOnboarded({1200, 500});
    ShellNav::to(app.get(), moreTab);
    settle();
    auto* body = qobject_cast<PageBody*>(qobject_cast<Page*>(shownPage())->body());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->focusPolicy(), Qt::NoFocus);
    QWidget* first = qobject_cast<Page*>(shownPage())->firstControl();
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_PageDown);
    EXPECT_GT(body->verticalScrollBar()->value(), 0);
    EXPECT_EQ(focused(), first);
}

// A field a page opens on, empty and never focused before, takes the focus before its cursor
// moves: a screen reader that hears of the cursor first takes the field without a word.
TEST_F(PageFocusTest, AnEmptyFieldAPageOpensOnIsFocusedBeforeItsCursorMoves)
{
    openOnboarded();
    QApplication::setActiveWindow(app.get());
    settle();
    auto* page = new Page(QStringLiteral("New list"));
    auto* body = new PageBody;
    auto* field = new QLineEdit;
    field->setAccessibleName(QStringLiteral("Name"));
    body->addWidget(field);
    page->setBody(body);
    QStringList order;
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&order, field](QWidget*, QWidget* now) {
        if (now == field)
            order << QStringLiteral("focus");
    });
    QObject::connect(field, &QLineEdit::cursorPositionChanged, [&order] { order << QStringLiteral("cursor"); });
    app->navigator()->push(page);
    settle();
    QObject::disconnect(watch);
    EXPECT_EQ(focused(), field);
    EXPECT_EQ(order.value(0), QStringLiteral("focus")) << order.join(u' ').toStdString();
}

// A field Tab reaches for the first time, empty, takes the focus without moving its cursor
// then: the first move was told before, while the field had no focus, and moved nothing.
TEST_F(PageFocusTest, AnEmptyFieldReachedByTabTakesTheFocusWithoutMovingItsCursor)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("Before"));
    auto* field = new QLineEdit;
    auto* filled = new QLineEdit(QStringLiteral("Ann"));
    filled->setCursorPosition(1);
    for (QWidget* widget : {static_cast<QWidget*>(before), static_cast<QWidget*>(field), static_cast<QWidget*>(filled)})
        column->addWidget(widget);
    window.show();
    QApplication::setActiveWindow(&window);
    settle();
    int moves = 0;
    QObject::connect(field, &QLineEdit::cursorPositionChanged, [&moves] { ++moves; });
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(focused(), field);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(filled->cursorPosition(), 1);
}

} // namespace

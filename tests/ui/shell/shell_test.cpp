// The shell: which navigation the window width gives, tabs that keep their state, and
// switching tabs from anywhere, pages pushed over the shell included.
#include "data/app_state/document_names.h"
#include "ui/app_window_fixture.h"
#include "ui/geometry_snapshot.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/page/page.h"
#include "ui/common/page/result_page.h"
#include "ui/common/page/state_access.h"
#include "ui/exercise/exercise_screen.h"
#include "ui/home/home_screen.h"
#include "ui/meals/meals_screen.h"
#include "ui/more/more_screen.h"
#include "ui/progress/achievements_screen.h"
#include "ui/progress/progress_screen.h"
#include "ui/progress/weight_card.h"
#include "ui/recipes/recipes_screen.h"

#include "support/contrast.h"
#include "support/weighing.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

const char* const kLabels[Shell::tabCount] = {"Home", "Meals", "Recipes", "Exercise", "Progress", "More"};

class ShellTest : public AppWindowTest {
protected:
    QWidget* navRail() const { return app->findChild<QWidget*>(QStringLiteral("navRail")); }
    QWidget* navBar() const { return app->findChild<QWidget*>(QStringLiteral("navBar")); }
    QStackedWidget* tabStack() const { return app->findChild<QStackedWidget*>(QStringLiteral("shellTabs")); }

    // The destinations the user can see now, in order.
    QList<NavDestination*> shownDestinations() const
    {
        QList<NavDestination*> shown;
        for (const char* where : {"rail", "bar"}) {
            for (const char* label : kLabels) {
                NavDestination* d = destination(where, label);
                if (d && d->isVisibleTo(app.get()))
                    shown.append(d);
            }
        }
        return shown;
    }

    // Six destinations are shown, in order, each wholly inside the window, with its label
    // (as wide as when selected) and its icon's pill within its own bounds.
    void expectDestinationsFit() const
    {
        const QList<NavDestination*> shown = shownDestinations();
        ASSERT_EQ(shown.size(), Shell::tabCount);
        for (int i = 0; i < Shell::tabCount; ++i) {
            NavDestination* d = shown[i];
            EXPECT_EQ(d->text(), QLatin1String(kLabels[i]));
            const QRect inWindow(d->mapTo(app.get(), QPoint(0, 0)), d->size());
            EXPECT_TRUE(app->rect().contains(inWindow)) << kLabels[i];
            QFont font = d->labelFont();
            font.setBold(true);
            const QFontMetrics fm(font);
            const bool beside = d->shape() == NavDestination::Shape::beside;
            const int iconRoom = beside ? 16 + 24 + 12 : 0;
            EXPECT_LE(iconRoom + fm.horizontalAdvance(d->text()), d->width()) << kLabels[i];
            EXPECT_LE(beside ? fm.height() : 32 + 4 + fm.height(), d->height()) << kLabels[i];
        }
    }

    // The window over a loaded, onboarded state, built but not shown yet.
    void buildOnboarded()
    {
        writeDocument(DocumentName::profile, R"({"profile":{"firstName":"Ana","onboarded":true}})");
        state = makeState();
        state->load();
        theme = std::make_unique<TdThemeSwitcher>(*qApp);
        app = std::make_unique<TandeloApp>(*state, nullptr, theme.get());
        app->resize(1200, 800);
    }

    // Which tabs hold their screen rather than a stand-in, in tab order.
    QList<bool> builtTabs() const
    {
        const QStackedWidget* stack = tabStack();
        return {qobject_cast<HomeScreen*>(stack->widget(homeTab)) != nullptr,
                qobject_cast<MealsScreen*>(stack->widget(mealsTab)) != nullptr,
                qobject_cast<RecipesScreen*>(stack->widget(recipesTab)) != nullptr,
                qobject_cast<ExerciseScreen*>(stack->widget(exerciseTab)) != nullptr,
                qobject_cast<ProgressScreen*>(stack->widget(progressTab)) != nullptr,
                qobject_cast<MoreScreen*>(stack->widget(moreTab)) != nullptr};
    }

    static QList<bool> homeOnly()
    {
        QList<bool> built(Shell::tabCount, false);
        built[homeTab] = true;
        return built;
    }
    int builtCount() const { return int(builtTabs().count(true)); }

    // Turns the event loop until the tabs not shown have been built ahead.
    void buildEveryTabAhead() const
    {
        for (int turn = 0; turn < 50 && builtCount() < Shell::tabCount; ++turn)
            QCoreApplication::processEvents();
        ASSERT_EQ(builtCount(), Shell::tabCount);
    }

    // The named widgets in sight in `view`, each with its place in it, sorted.
    static QList<std::pair<QString, QRect>> namedGeometriesIn(QWidget* view)
    {
        QList<std::pair<QString, QRect>> named;
        for (QWidget* w : view->findChildren<QWidget*>()) {
            if (!w->objectName().isEmpty() && w->isVisible())
                named.append({w->objectName(), QRect(w->mapTo(view, QPoint()), w->size())});
        }
        std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
            return std::make_tuple(a.first, a.second.top(), a.second.left(), a.second.width(), a.second.height()) <
                   std::make_tuple(b.first, b.second.top(), b.second.left(), b.second.width(), b.second.height());
        });
        return named;
    }

    // Shows the hidden tab: laid out ahead at the stack's size as showing it lays it out,
    // nothing in it moves or changes size.
    void expectShownAsLaidOutAhead(int tab)
    {
        SCOPED_TRACE(kLabels[tab]);
        QWidget* view = tabStack()->widget(tab);
        EXPECT_FALSE(view->isVisible());
        EXPECT_EQ(view->geometry(), tabStack()->contentsRect());
        const GeometrySnapshot ahead(view);
        shell()->select(tab);
        settle();
        ASSERT_TRUE(view->isVisible());
        ahead.expectNoneMoved();
    }

    // The changes after which idle time lays out again what waits hidden: a new window size, a
    // new text size.
    std::vector<std::pair<const char*, std::function<void()>>> sizeAndTextChanges()
    {
        return {{"narrower window", [this] { resizeTo(900); }},
                {"larger text", [this] { state->updateProfile([](Profile& p) { p.textScale = 1.5; }); }}};
    }
    // Lets a change of size or look hold, and the idle work after it run.
    static void letTheRelayoutRun()
    {
        QTest::qWait(Shell::relayOutDelayMs + 50);
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
    }

    Page* pushPage(const QString& title, int* closedWithNothing)
    {
        auto* page = new ResultPage<int>(title);
        app->navigator()->push<int>(page, [closedWithNothing](std::optional<int> value) {
            if (!value)
                ++*closedWithNothing;
        });
        settle();
        return page;
    }
};

} // namespace

TEST_F(ShellTest, WindowWidthChoosesBarRailOrExtendedRail)
{
    struct Case {
        int width;
        Shell::NavMode mode;
        bool wide;
        bool expanded;
    };
    const Case cases[] = {
        {360, Shell::NavMode::bar, false, false},
        {719, Shell::NavMode::bar, false, false},
        {720, Shell::NavMode::rail, true, false},
        {1099, Shell::NavMode::rail, true, false},
        {1100, Shell::NavMode::extendedRail, true, true},
        // and back down: the mode follows every crossing, not only the first
        {900, Shell::NavMode::rail, true, false},
        {600, Shell::NavMode::bar, false, false},
    };
    openOnboarded();
    ASSERT_NE(shell(), nullptr);
    for (const Case& c : cases) {
        resizeTo(c.width);
        SCOPED_TRACE(c.width);
        EXPECT_EQ(shell()->navMode(), c.mode);
        EXPECT_EQ(StateAccess::isWide(shell()->tabView(homeTab)), c.wide);
        EXPECT_EQ(StateAccess::isExpanded(shell()->tabView(homeTab)), c.expanded);

        const bool rail = c.mode != Shell::NavMode::bar;
        EXPECT_EQ(navRail()->isVisible(), rail);
        EXPECT_EQ(navBar()->isVisible(), !rail);
        expectDestinationsFit();
        if (rail) {
            for (int i = 0; i < Shell::tabCount; ++i)
                EXPECT_EQ(destination("rail", kLabels[i])->shape(),
                          c.expanded ? NavDestination::Shape::beside : NavDestination::Shape::stacked);
            // The divider runs the window's full height beside the rail.
            QWidget* divider = app->findChild<QWidget*>(QStringLiteral("navDivider"));
            EXPECT_EQ(divider->height(), app->height());
            EXPECT_EQ(divider->mapTo(app.get(), QPoint(0, 0)).x(), navRail()->width());
        }
        const QRect windowRect = app->rect();
        // The tabs take the rest: beside the rail, or above the bar.
        const QRect tabs(tabStack()->mapTo(app.get(), QPoint(0, 0)), tabStack()->size());
        if (rail) {
            EXPECT_GE(tabs.left(), navRail()->width());
            EXPECT_EQ(tabs.right(), windowRect.right());
        } else {
            EXPECT_EQ(tabs.left(), 0);
            EXPECT_EQ(tabs.width(), c.width);
            EXPECT_LE(tabs.bottom(), navBar()->mapTo(app.get(), QPoint(0, 0)).y());
        }
    }
}

TEST_F(ShellTest, AtTheLargestTextSizeEveryDestinationStillFits)
{
    openOnboarded();
    state->updateProfile([](Profile& p) { p.textScale = 2.0; });
    settle();
    ASSERT_EQ(TdTheme::text()[TdTextRole::labelMedium].pixelSize,
              TdTextStyles::standard()[TdTextRole::labelMedium].pixelSize * 2);
    for (int width : {719, 720, 900, 1100, 1200}) {
        SCOPED_TRACE(width);
        resizeTo(width);
        expectDestinationsFit();
    }
    shell()->select(progressTab);
    saveScreen(app.get(), QStringLiteral("shell_rail_text_2x"), {900, 800});
    saveScreen(app.get(), QStringLiteral("shell_bottom_bar_text_2x"), {700, 800});
}

TEST_F(ShellTest, WidthChangedUnderAPageIsFollowedWhenThePageCloses)
{
    openOnboarded({1200, 800});
    int closed = 0;
    Page* page = pushPage(QStringLiteral("Settings"), &closed);
    resizeTo(600);
    page->back();
    settle();
    EXPECT_EQ(shell()->navMode(), Shell::NavMode::bar);
    EXPECT_TRUE(navBar()->isVisible());
    EXPECT_FALSE(navRail()->isVisible());

    page = pushPage(QStringLiteral("Settings"), &closed);
    resizeTo(1200);
    page->back();
    settle();
    EXPECT_EQ(shell()->navMode(), Shell::NavMode::extendedRail);
    EXPECT_TRUE(navRail()->isVisible());
}

TEST_F(ShellTest, TabsKeepTheirWidgetsAndWhatWasTypedAcrossSwitches)
{
    openOnboarded({1200, 800});
    Shell* before = shell();
    QList<QWidget*> views;
    for (int i = 0; i < Shell::tabCount; ++i)
        views.append(shell()->tabView(i));

    // Something typed on the Meals tab, as a search field there would hold it.
    auto* search = new QLineEdit;
    search->setObjectName(QStringLiteral("mealsSearch"));
    shell()->tabView(mealsTab)->layout()->addWidget(search);
    QTest::mouseClick(destination("rail", "Meals"), Qt::LeftButton);
    settle();
    ASSERT_EQ(tabStack()->currentWidget(), views[mealsTab]);
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("oats"));

    // Through every tab, by rail and by bar, and a change of the state on the way.
    for (int i = 0; i < Shell::tabCount; ++i) {
        QTest::mouseClick(destination("rail", kLabels[i]), Qt::LeftButton);
        settle();
        EXPECT_EQ(tabStack()->currentWidget(), views[i]) << kLabels[i];
        EXPECT_EQ(shell()->index(), i);
    }
    state->updateProfile([](Profile& p) { p.firstName = QStringLiteral("Bea"); });
    settle();
    resizeTo(600);
    for (int i = Shell::tabCount - 1; i >= 0; --i) {
        QTest::mouseClick(destination("bar", kLabels[i]), Qt::LeftButton);
        settle();
        EXPECT_EQ(tabStack()->currentWidget(), views[i]) << kLabels[i];
    }
    QTest::mouseClick(destination("bar", "Meals"), Qt::LeftButton);
    settle();

    EXPECT_EQ(shell(), before);
    for (int i = 0; i < Shell::tabCount; ++i)
        EXPECT_EQ(shell()->tabView(i), views[i]) << kLabels[i];
    EXPECT_EQ(app->findChild<QLineEdit*>(QStringLiteral("mealsSearch")), search);
    EXPECT_EQ(search->text(), QStringLiteral("oats"));
    EXPECT_TRUE(search->isVisible());
}

TEST_F(ShellTest, RailAndBarShowTheSameSelection)
{
    openOnboarded({1200, 800});
    QTest::mouseClick(destination("rail", "Progress"), Qt::LeftButton);
    resizeTo(600);
    for (int i = 0; i < Shell::tabCount; ++i) {
        EXPECT_EQ(destination("bar", kLabels[i])->isChecked(), i == progressTab) << kLabels[i];
        EXPECT_EQ(destination("rail", kLabels[i])->isChecked(), i == progressTab) << kLabels[i];
    }
    // Choosing the tab already shown keeps it chosen, rather than toggling it off.
    QTest::mouseClick(destination("bar", "Progress"), Qt::LeftButton);
    EXPECT_TRUE(destination("bar", "Progress")->isChecked());
    EXPECT_EQ(shell()->index(), progressTab);
}

TEST_F(ShellTest, KeyboardChoosesADestination)
{
    struct Case {
        Qt::Key key;
        const char* label;
        int tab;
    };
    const Case cases[] = {
        {Qt::Key_Return, "More", moreTab},
        {Qt::Key_Enter, "Recipes", recipesTab},
        {Qt::Key_Space, "Exercise", exerciseTab},
    };
    openOnboarded({600, 800});
    for (const Case& c : cases) {
        NavDestination* d = destination("bar", c.label);
        EXPECT_NE(d->focusPolicy(), Qt::NoFocus) << c.label;
        d->setFocus(Qt::TabFocusReason);
        QTest::keyClick(d, c.key);
        settle();
        EXPECT_EQ(shell()->index(), c.tab) << c.label;
        EXPECT_EQ(tabStack()->currentIndex(), c.tab) << c.label;
    }
}

// Building a tab on its first visit must not take the window's focus away: the keyboard
// stays on the chosen destination, ready for the next Tab.
TEST_F(ShellTest, KeyboardFocusStaysOnTheDestinationWhileItsTabIsFirstBuilt)
{
    for (const auto& [width, where] : {std::pair{1200, "rail"}, std::pair{600, "bar"}}) {
        openOnboarded({width, 800});
        for (const char* label : {"Meals", "Recipes", "Exercise", "Progress", "More", "Home"}) {
            NavDestination* d = destination(where, label);
            d->setFocus(Qt::TabFocusReason);
            QTest::keyClick(d, Qt::Key_Return);
            settle();
            EXPECT_EQ(QApplication::activeWindow(), app.get()) << where << ' ' << label;
            EXPECT_EQ(QApplication::focusWidget(), d) << where << ' ' << label;
        }
        app.reset();
    }
}

// The destinations are one radio group: Tab stops once, at the tab shown, and the arrows
// move along the rail or bar choosing each tab as they go.
TEST_F(ShellTest, TheDestinationsAreOneTabStopAndTheArrowsChooseTheTab)
{
    for (const auto& [width, where, forward, backward] :
         {std::tuple{1200, "rail", Qt::Key_Down, Qt::Key_Up}, std::tuple{600, "bar", Qt::Key_Right, Qt::Key_Left}}) {
        openOnboarded({width, 800});
        QApplication::setActiveWindow(app.get());
        shell()->select(mealsTab);
        settle();
        for (int i = 0; i < Shell::tabCount; ++i) {
            NavDestination* d = destination(where, kLabels[i]);
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(d);
            EXPECT_EQ(node->role(), QAccessible::RadioButton) << kLabels[i];
            EXPECT_EQ(bool(node->state().checked), i == mealsTab) << kLabels[i];
            EXPECT_EQ(bool(d->focusPolicy() & Qt::TabFocus), i == mealsTab) << where << ' ' << kLabels[i];
        }
        NavDestination* meals = destination(where, "Meals");
        meals->setFocus(Qt::TabFocusReason);
        QTest::keyClick(meals, forward);
        settle();
        EXPECT_EQ(shell()->index(), recipesTab) << where;
        EXPECT_EQ(QApplication::focusWidget(), destination(where, "Recipes")) << where;
        QTest::keyClick(QApplication::focusWidget(), backward);
        QTest::keyClick(QApplication::focusWidget(), backward);
        settle();
        EXPECT_EQ(shell()->index(), homeTab) << where;
        QTest::keyClick(QApplication::focusWidget(), backward); // from the first to the last
        settle();
        EXPECT_EQ(shell()->index(), moreTab) << where;
        EXPECT_EQ(QApplication::focusWidget(), destination(where, "More")) << where;
        app.reset();
    }
}

TEST_F(ShellTest, ShellNavClosesThePagesAndShowsTheTab)
{
    struct Case {
        const char* from;
        int tab;
    };
    // From the top page, from the page under it (the check-in review closing itself), and
    // from a view inside the shell with both pages still over it.
    const Case cases[] = {{"top page", mealsTab}, {"lower page", exerciseTab}, {"home tab", mealsTab}};
    openOnboarded({1200, 800});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        shell()->select(homeTab);
        int closedWithNothing = 0;
        Page* lower = pushPage(QStringLiteral("Progress Check-In"), &closedWithNothing);
        Page* top = pushPage(QStringLiteral("Review"), &closedWithNothing);
        ASSERT_EQ(app->navigator()->depth(), 2);
        const std::string from = c.from;
        const QWidget* context = from == "top page"     ? top
                                 : from == "lower page" ? static_cast<QWidget*>(lower)
                                                        : shell()->tabView(homeTab);
        ShellNav::to(context, c.tab);
        settle();
        EXPECT_EQ(app->navigator()->depth(), 0);
        EXPECT_EQ(closedWithNothing, 2);
        EXPECT_EQ(shell()->index(), c.tab);
        EXPECT_TRUE(shell()->isVisible());
        EXPECT_TRUE(shell()->tabView(c.tab)->isVisible());
        EXPECT_TRUE(destination("rail", kLabels[c.tab])->isChecked());
    }
}

TEST_F(ShellTest, HiddenTabsCatchUpWhenShown)
{
    openOnboarded({1200, 800});
    auto* progress = qobject_cast<ProgressScreen*>(shell()->tabView(progressTab));
    ASSERT_NE(progress, nullptr);
    const auto currentWeight = [progress] {
        auto* value = progress->weightCard()->findChild<QLabel*>(QStringLiteral("currentCellValue"));
        return value ? value->text() : QString();
    };
    // A view on the chosen tab, one on a hidden tab, and one there that hid itself (it
    // gets no show event when the tab is chosen, so it may not wait for one).
    struct Probe {
        QWidget* view;
        int refreshes = 0;
    };
    Probe onHome{new QWidget(shell()->tabView(homeTab))};
    Probe onProgress{new QWidget(progress)};
    Probe hiddenOnProgress{new QWidget(progress)};
    hiddenOnProgress.view->hide();
    for (Probe* p : {&onHome, &onProgress, &hiddenOnProgress})
        StateAccess::app(p->view, [p] { ++p->refreshes; });

    const char* const rounds[] = {"never shown", "shown before"};
    double kg = 80;
    for (const char* round : rounds) {
        SCOPED_TRACE(round);
        for (Probe* p : {&onHome, &onProgress, &hiddenOnProgress})
            p->refreshes = 0;
        const QString before = currentWeight();
        ASSERT_FALSE(progress->isVisible());
        kg -= 1;
        state->saveWeight(weighing(QString::fromLatin1(round), state->today(), kg));
        settle();
        state->addWater(state->today(), 250);
        settle();
        EXPECT_EQ(onHome.refreshes, 2);
        EXPECT_EQ(hiddenOnProgress.refreshes, 2);
        EXPECT_EQ(onProgress.refreshes, 0);
        EXPECT_EQ(currentWeight(), before);

        shell()->select(progressTab);
        settle();
        EXPECT_EQ(onProgress.refreshes, 1);
        EXPECT_EQ(currentWeight(), Fmt::weight(state->profile.units, kg));
        EXPECT_NE(currentWeight(), before);
        shell()->select(homeTab);
        settle();
    }
}

TEST_F(ShellTest, ShellNavWithNoPagePushedOnlySwitches)
{
    openOnboarded({600, 800});
    ShellNav::to(shell()->tabView(homeTab), progressTab);
    settle();
    EXPECT_EQ(shell()->index(), progressTab);
    EXPECT_TRUE(destination("bar", "Progress")->isChecked());
    EXPECT_TRUE(shell()->tabView(progressTab)->isVisible());
}

TEST_F(ShellTest, PicturesAtTheThreeWidths)
{
    struct Case {
        QSize size;
        int tab;
        const char* name;
    };
    const Case cases[] = {
        {{1200, 800}, homeTab, "shell_extended_rail"},
        {{900, 700}, mealsTab, "shell_rail"},
        {{600, 800}, progressTab, "shell_bottom_bar"},
    };
    openOnboarded();
    for (const Case& c : cases) {
        shell()->select(c.tab);
        saveScreen(app.get(), QString::fromLatin1(c.name), c.size);
        EXPECT_EQ(app->size(), c.size);
    }
}

TEST_F(ShellTest, TheOtherTabsAreBuiltAfterTheFirstFrameOneATurnLaidOutAsTheyWillBeShown)
{
    buildOnboarded();
    ASSERT_EQ(tabStack()->count(), Shell::tabCount);
    EXPECT_EQ(builtTabs(), homeOnly());
    // Which tabs were built when the window painted for the first time.
    struct FirstPaint : QObject {
        std::function<QList<bool>()> built;
        QWidget* window = nullptr;
        std::optional<QList<bool>> builtThen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !builtThen && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == window)
                builtThen = built();
            return false;
        }
    } firstPaint;
    firstPaint.built = [this] { return builtTabs(); };
    firstPaint.window = app.get();
    qApp->installEventFilter(&firstPaint);
    app->show();
    // Each turn of the event loop builds one tab at most: input waits for one tab at most.
    for (int turn = 0; turn < 50 && builtCount() < Shell::tabCount; ++turn) {
        const int before = builtCount();
        QCoreApplication::processEvents();
        EXPECT_LE(builtCount(), before + 1) << "turn " << turn;
    }
    qApp->removeEventFilter(&firstPaint);
    ASSERT_TRUE(firstPaint.builtThen.has_value());
    EXPECT_EQ(*firstPaint.builtThen, homeOnly());
    EXPECT_EQ(builtTabs(), QList<bool>(Shell::tabCount, true));
    EXPECT_EQ(tabStack()->count(), Shell::tabCount);

    // Home stays in sight; each other tab waits hidden, laid out as it will be shown.
    EXPECT_EQ(shell()->index(), homeTab);
    EXPECT_EQ(tabStack()->currentIndex(), homeTab);
    EXPECT_TRUE(shell()->tabView(homeTab)->isVisible());
    for (int i = 0; i < Shell::tabCount; ++i) {
        if (i != homeTab)
            expectShownAsLaidOutAhead(i);
    }
}

// Once a new window size or text size has held for a moment, the hidden tabs are laid out
// again for it in idle time.
TEST_F(ShellTest, HiddenTabsAreLaidOutAgainForANewWindowSizeOrTextSize)
{
    for (const auto& [change, make] : sizeAndTextChanges()) {
        SCOPED_TRACE(change);
        openOnboarded({1200, 800});
        buildEveryTabAhead();
        for (int turn = 0; turn < 20; ++turn) // the idle work over, until the change
            QCoreApplication::processEvents();
        const QRect before = tabStack()->contentsRect();
        make();
        settle();
        if (std::string(change) == "narrower window") {
            ASSERT_NE(tabStack()->contentsRect(), before);
        }
        letTheRelayoutRun();
        for (int i = 0; i < Shell::tabCount; ++i) {
            if (i != homeTab)
                expectShownAsLaidOutAhead(i);
        }
        app.reset();
        theme.reset();
    }
}

// After the tabs, idle time builds the achievements page, which the window keeps across
// opens, and lays it out again for a new window size or text size; the Progress tab's link
// opens that very page, laid out as it will be shown.
TEST_F(ShellTest, TheKeptAchievementsAreBuiltAheadAfterTheTabsAndLaidOutAgainForANewSize)
{
    const auto kept = [this] {
        return app->navigator()->findChild<AchievementsScreen*>(QString(), Qt::FindDirectChildrenOnly);
    };
    for (const auto& [change, make] : sizeAndTextChanges()) {
        SCOPED_TRACE(change);
        openOnboarded({1200, 800});
        buildEveryTabAhead();
        EXPECT_EQ(kept(), nullptr); // the tabs first
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        AchievementsScreen* page = kept();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->isVisible());
        make();
        settle();
        letTheRelayoutRun();
        EXPECT_EQ(page->geometry(), app->navigator()->rect());
        const GeometrySnapshot ahead(page->body());

        shell()->select(progressTab);
        settle();
        auto* link = tabStack()->currentWidget()->findChild<QWidget*>(QStringLiteral("achievementsLink"));
        ASSERT_NE(link, nullptr);
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(app->navigator()->top(), page);
        settle();
        ahead.expectNoneMoved();
        app.reset();
        theme.reset();
    }
}

TEST_F(ShellTest, ATabBuiltAheadShowsTheStateOfWhenItIsChosen)
{
    openOnboarded({1200, 800});
    buildEveryTabAhead();
    auto* progress = qobject_cast<ProgressScreen*>(tabStack()->widget(progressTab));
    ASSERT_NE(progress, nullptr);
    const auto currentWeight = [progress] {
        auto* value = progress->weightCard()->findChild<QLabel*>(QStringLiteral("currentCellValue"));
        return value ? value->text() : QString();
    };
    const QString before = currentWeight();
    state->saveWeight(weighing(QStringLiteral("morning"), state->today(), 77.7));
    settle();
    EXPECT_EQ(currentWeight(), before); // hidden: it waits to be shown
    QTest::mouseClick(destination("rail", "Progress"), Qt::LeftButton);
    settle();
    EXPECT_EQ(tabStack()->currentWidget(), progress);
    EXPECT_EQ(currentWeight(), Fmt::weight(state->profile.units, 77.7));
}

// A window closed while the tabs are being built ahead builds no more; one destroyed then,
// or before its first frame, leaves nothing behind that builds or lingers.
TEST_F(ShellTest, ClosingTheWindowEndsTheBuildingAhead)
{
    const auto widgetsLeft = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QApplication::allWidgets().size();
    };
    const qsizetype widgetsBefore = widgetsLeft();
    for (const char* how : {"closed", "destroyed", "destroyed before its first frame"}) {
        SCOPED_TRACE(how);
        const std::string when = how;
        buildOnboarded();
        app->show();
        if (when != "destroyed before its first frame") {
            for (int turn = 0; turn < 50 && builtCount() < 2; ++turn)
                QCoreApplication::processEvents();
            ASSERT_EQ(builtCount(), 2);
        }
        const QList<bool> before = builtTabs();
        if (when == "closed")
            ASSERT_TRUE(app->close());
        else
            app.reset();
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        if (app) {
            EXPECT_FALSE(app->isVisible());
            EXPECT_EQ(builtTabs(), before);
        } else {
            EXPECT_EQ(widgetsLeft(), widgetsBefore);
        }
        app.reset();
        theme.reset();
    }
}

// A change of text size after the tabs were built ahead: a tab chosen then is laid out as one
// built at that size from the start.
TEST_F(ShellTest, ATabBuiltAheadIsLaidOutInTheTextSizeChosenBeforeItIsShown)
{
    openOnboarded({1200, 800});
    buildEveryTabAhead();
    state->updateProfile([](Profile& p) { p.textScale = 1.5; });
    settle();
    shell()->select(progressTab);
    settle();
    const QList<std::pair<QString, QRect>> afterTheChange = namedGeometriesIn(tabStack()->currentWidget());
    app.reset(); // closes and keeps the text size
    theme.reset();

    open({1200, 800});
    ASSERT_EQ(TdTheme::text()[TdTextRole::bodyMedium].pixelSize,
              TdTextStyles::standard().scaled(1.5)[TdTextRole::bodyMedium].pixelSize);
    shell()->select(progressTab);
    settle();
    const QList<std::pair<QString, QRect>> fromTheStart = namedGeometriesIn(tabStack()->currentWidget());
    ASSERT_GT(fromTheStart.size(), 20);
    EXPECT_EQ(afterTheChange, fromTheStart);
}

TEST_F(ShellTest, ATabChosenRightAfterTheFirstFrameIsBuiltAtOnceAndKeptAfter)
{
    buildOnboarded();
    app->show();
    QTest::mouseClick(destination("rail", "Progress"), Qt::LeftButton);
    auto* progress = qobject_cast<ProgressScreen*>(tabStack()->currentWidget());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(shell()->index(), progressTab);
    settle();
    EXPECT_TRUE(progress->isVisible());
    QTest::mouseClick(destination("rail", "Meals"), Qt::LeftButton);
    QTest::mouseClick(destination("rail", "Progress"), Qt::LeftButton);
    EXPECT_EQ(tabStack()->currentWidget(), progress); // not built a second time
    EXPECT_EQ(app->findChildren<ProgressScreen*>().size(), 1);
    EXPECT_EQ(app->findChildren<MealsScreen*>().size(), 1);
}

namespace {

// In both modes and every shape the selected destination's label reads as text on what it
// stands on (the pill beside the icon, the bar under it), and its icon as an icon on the pill.
TEST_F(ShellTest, DestinationLabelsAndIconsStandOutOfWhatTheyAreDrawnOn)
{
    openOnboarded({1200, 800});
    for (const bool highContrast : {false, true}) {
        state->updateProfile([&](Profile& p) { p.highContrast = highContrast; });
        settle();
        theme->seek(1.0);
        settle();
        ASSERT_EQ(TdTheme::current().highContrast, highContrast);
        for (const int width : {1200, 900, 600}) {
            resizeTo(width);
            SCOPED_TRACE(std::string(highContrast ? "high contrast at " : "normal at ") + std::to_string(width));
            const char* where = width < 720 ? "bar" : "rail";
            for (const char* label : {"Home", "Meals"}) {
                NavDestination* d = destination(where, label);
                ASSERT_TRUE(d && d->isVisible()) << label;
                const QImage picture = d->grab().toImage();
                const NavDestination::Parts parts = d->parts();
                // The text's own box: the label's room reaches over the pill's round end.
                const QFontMetrics metrics(d->labelFont());
                const Qt::Alignment across =
                    d->shape() == NavDestination::Shape::beside ? Qt::AlignLeft : Qt::AlignHCenter;
                const QRect text = QStyle::alignedRect(Qt::LeftToRight, across | Qt::AlignVCenter,
                                                       QSize(metrics.horizontalAdvance(d->text()), metrics.height()),
                                                       parts.label.toAlignedRect());
                EXPECT_GE(inkIn(picture, text).contrast(), 4.5) << label;
                EXPECT_GE(inkIn(picture, parts.icon.toAlignedRect()).contrast(), 3.0) << label;
            }
            if (highContrast)
                saveScreen(app.get(), QStringLiteral("shell_contrast_%1").arg(width));
        }
    }
}

// The logo over the rail lines up with the destinations' icons (extended) or is centred over
// them, after a change of text size just as at a start at that size.
TEST_F(ShellTest, RailLogoKeepsItsPlaceAcrossTextSizeChanges)
{
    auto logoCentre = [this] {
        const QWidget* logo = app->findChild<QWidget*>(QStringLiteral("railLogo"));
        EXPECT_TRUE(logo && logo->isVisible());
        return logo ? QRectF(logo->mapTo(navRail(), QPoint()), logo->size()).center() : QPointF();
    };
    auto iconCentre = [this] {
        NavDestination* d = destination("rail", "Meals");
        return d->parts().icon.center() + d->mapTo(navRail(), QPoint());
    };
    writeDocument(DocumentName::profile, R"({"profile":{"firstName":"Ana","onboarded":true}})");
    for (const int width : {900, 1200}) {
        for (const double scale : {0.85, 1.2, 1.5, 2.0}) {
            SCOPED_TRACE(std::to_string(width) + " wide at text scale " + std::to_string(scale));
            open({width, 800});
            state->updateProfile([&](Profile& p) { p.textScale = scale; });
            settle();
            ASSERT_EQ(TdTheme::text()[TdTextRole::bodyMedium].pixelSize,
                      TdTextStyles::standard().scaled(scale)[TdTextRole::bodyMedium].pixelSize);
            const QPointF changed = logoCentre();
            EXPECT_NEAR(changed.x(), iconCentre().x(), 1);
            app.reset(); // closes and saves the scale
            theme.reset();
            open({width, 800});
            EXPECT_EQ(logoCentre(), changed);
            app.reset();
            theme.reset();
            state->updateProfile([](Profile& p) { p.textScale = 1.0; });
            state->flush();
        }
    }
}

} // namespace

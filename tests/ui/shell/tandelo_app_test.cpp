// The application root: which home view the state gives, the move from onboarding to the
// shell, saving on close, and the profile's text scale and contrast reaching the theme.
#include "data/app_state/document_names.h"
#include "ui/app_window_fixture.h"

#include "data/app_state/app_state.h"
#include "data/services/app_info.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/page/page.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/home/home_screen.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/shell/splash_page.h"
#include "ui/shell/text_scale.h"

#include "support/log_capture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using TandeloAppTest = AppWindowTest;

template <class View>
bool rootIs(const TandeloApp& app)
{
    return qobject_cast<View*>(app.navigator()->root()) != nullptr;
}

// The window closes by its close button, and by the quit keys (Ctrl+Q) from anywhere in it.
enum class CloseBy { button, quitKeys };

// Closes the window as told; with the keys, pressed in a field of a page pushed on the
// window. True when the window went.
bool closeWindow(TandeloApp& app, CloseBy how)
{
    if (how == CloseBy::button)
        return app.close();
    auto* field = app.findChild<QLineEdit*>(QStringLiteral("notesField"));
    if (!field) {
        auto* page = new Page(QStringLiteral("Notes"));
        field = new QLineEdit;
        field->setObjectName(QStringLiteral("notesField"));
        page->setBody(field);
        app.navigator()->push(page);
    }
    app.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&app));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(field->text().isEmpty()) << "the keys are no text for the field";
    return !app.isVisible();
}

const char* nameOf(CloseBy how)
{
    return how == CloseBy::button ? "the close button" : "the quit keys";
}

} // namespace

TEST(TextScaleTest, IsTheClampedProductOfSystemAndProfile)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double system;
        double profile;
        double expected;
    };
    const Case cases[] = {
        {1.0, 1.0, 1.0},   {1.2, 1.0, 1.2},  {1.0, 1.3, 1.3},   {1.3, 1.0, 1.3}, {1.0, 0.5, 0.85},
        {1.0, 0.85, 0.85}, {0.5, 1.7, 0.85}, {1.0, 2.0, 2.0},   {1.5, 1.5, 2.0}, {1.0, 3.0, 2.0},
        {0.9, 1.0, 0.9},   {1.0, 0.0, 0.85}, {1.0, -1.0, 0.85}, {1.0, inf, 2.0}, {1.0, -inf, 0.85},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(effectiveTextScale(c.system, c.profile), c.expected) << c.system << " x " << c.profile;

    // A factor that is no number must not reach the font sizes.
    const double fromNaN = effectiveTextScale(1.0, std::nan(""));
    EXPECT_TRUE(fromNaN >= minTextScale && fromNaN <= maxTextScale) << fromNaN;
}

TEST_F(TandeloAppTest, HomeViewFollowsTheStateFromSplashToShell)
{
    writeDocument(DocumentName::profile, R"({"profile":{"firstName":"Ana","onboarded":true}})");
    open({900, 700}, /*load=*/false);
    EXPECT_EQ(app->home(), TandeloApp::Home::splash);
    EXPECT_TRUE(rootIs<SplashPage>(*app));
    saveScreen(app.get(), QStringLiteral("splash"));

    state->load(); // notifies once; the root follows on its own
    settle();
    EXPECT_EQ(app->home(), TandeloApp::Home::shell);
    ASSERT_TRUE(rootIs<Shell>(*app));
    EXPECT_EQ(shell()->index(), homeTab);
    EXPECT_TRUE(shell()->isVisible());
}

TEST_F(TandeloAppTest, NewUserStartsOnOnboardingAndStartShowsTheShellOnHome)
{
    open({900, 700});
    EXPECT_EQ(app->home(), TandeloApp::Home::onboarding);
    ASSERT_TRUE(rootIs<OnboardingFlow>(*app));
    auto* flow = app->findChild<OnboardingFlow*>();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->mainButton()->text(), QStringLiteral("Get started"));

    // The twelve steps with their defaults, the health notice acknowledged.
    flow->findChild<ChoiceCard*>(QStringLiteral("ackCard"))->click();
    for (int step = 0; step < 11; ++step) {
        QTest::mouseClick(flow->mainButton(), Qt::LeftButton);
        ASSERT_EQ(flow->step(), step + 1) << flow->warning().toStdString();
    }
    EXPECT_FALSE(state->profile.onboarded) << "nothing is stored before Start";
    QTest::mouseClick(flow->mainButton(), Qt::LeftButton);
    settle();

    EXPECT_TRUE(state->profile.onboarded);
    EXPECT_EQ(app->home(), TandeloApp::Home::shell);
    ASSERT_TRUE(rootIs<Shell>(*app));
    EXPECT_EQ(shell()->index(), homeTab);
    EXPECT_TRUE(shell()->tabView(homeTab)->isVisible());
    EXPECT_EQ(app->navigator()->depth(), 0);
    EXPECT_EQ(app->findChild<OnboardingFlow*>(), nullptr); // gone, not hidden under the shell
}

TEST_F(TandeloAppTest, OnboardedProfileStartsOnTheShell)
{
    openOnboarded({1200, 800});
    EXPECT_EQ(app->home(), TandeloApp::Home::shell);
    ASSERT_TRUE(rootIs<Shell>(*app));
    EXPECT_EQ(shell()->index(), homeTab);
    EXPECT_EQ(app->findChild<OnboardingFlow*>(), nullptr);
}

TEST_F(TandeloAppTest, TheShellAndHomeAreBuiltInPlaceAndShownWithoutAMove)
{
    // Every widget of the shell and Home moved to another parent, by name: a view moved after
    // it was built has its whole tree restyled again. (The other tabs are built after the first
    // frame, in idle time.)
    struct MoveLog : QObject {
        QStringList moved;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::ParentChange && watched->isWidgetType() &&
                !onAnotherTab(static_cast<QWidget*>(watched)))
                moved.append(watched->objectName());
            return false;
        }
        static bool onAnotherTab(const QWidget* widget)
        {
            for (const QWidget* w = widget; w; w = w->parentWidget()) {
                if (qobject_cast<const Page*>(w))
                    return !qobject_cast<const HomeScreen*>(w);
            }
            return false;
        }
    } log;
    qApp->installEventFilter(&log);
    openOnboarded(TandeloApp::startSize);
    qApp->removeEventFilter(&log);

    ASSERT_TRUE(rootIs<Shell>(*app));
    for (const char* built : {"shell", "shellTabs", "navRail", "homeScreen", "pageBody", "homeColumns"})
        EXPECT_FALSE(log.moved.contains(QLatin1String(built))) << built;
    // The cards are made in their columns too, and the shown window keeps them there.
    EXPECT_EQ(log.moved.count(QStringLiteral("homeDailyTargetCard")), 0) << log.moved.join(' ').toStdString();
    auto* home = app->findChild<HomeScreen*>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->isTwoColumn());
    EXPECT_TRUE(home->isVisible());
}

TEST_F(TandeloAppTest, ClosingTheWindowWritesTheChangeStillWaitingForTheTimer)
{
    for (const CloseBy how : {CloseBy::button, CloseBy::quitKeys}) {
        SCOPED_TRACE(nameOf(how));
        app.reset(); // the window goes before the state it shows
        state.reset();
        openOnboarded();
        state->updateProfile([](Profile& p) { p.firstName = QStringLiteral("Bea"); });
        ASSERT_TRUE(state->savePending());
        ASSERT_EQ(storedProfile()["profile"].value("firstName", ""), "Ana");

        EXPECT_TRUE(closeWindow(*app, how));
        EXPECT_EQ(storedProfile()["profile"].value("firstName", ""), "Bea");
        EXPECT_TRUE(state->dirtyDocuments().isEmpty());
    }
}

TEST_F(TandeloAppTest, ProfileTextScaleSizesTheTextWithinTheLimits)
{
    struct Case {
        double profile;
        double applied;
    };
    const Case cases[] = {{1.5, 1.5}, {3.0, 2.0}, {0.5, 0.85}, {1.0, 1.0}};
    openOnboarded();
    for (const Case& c : cases) {
        state->updateProfile([&](Profile& p) { p.textScale = c.profile; });
        settle();
        EXPECT_EQ(TdTheme::text(), TdTextStyles::standard().scaled(c.applied)) << c.profile;
    }
}

TEST_F(TandeloAppTest, HighContrastRethemesAndKeepsTheOpenPage)
{
    openOnboarded();
    ASSERT_FALSE(TdTheme::current().highContrast);
    auto* settings = new Page(QStringLiteral("Settings"));
    app->navigator()->push(settings);
    settle();

    for (bool highContrast : {true, false}) {
        SCOPED_TRACE(highContrast);
        state->updateProfile([&](Profile& p) { p.highContrast = highContrast; });
        settle();
        // A shown window changes over an animation; move it to its end.
        EXPECT_TRUE(theme->isAnimating());
        theme->seek(1.0);
        settle();
        EXPECT_FALSE(theme->isAnimating());
        EXPECT_EQ(TdTheme::current().highContrast, highContrast);
        EXPECT_EQ(TdTheme::td(), highContrast ? TdColors::highContrast() : TdColors::normal());
        EXPECT_EQ(qApp->palette().color(QPalette::Window), buildTheme(highContrast).palette.color(QPalette::Window));
        EXPECT_EQ(app->navigator()->depth(), 1);
        EXPECT_EQ(app->navigator()->top(), settings);
    }
}

// Enter presses the focused push button anywhere in the window, as Space does and as it
// does for the window's own painted buttons: a tab's button and a pushed page's button.
TEST_F(TandeloAppTest, EnterPressesTheFocusedPushButton)
{
    openOnboarded();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* whatCanIEat = app->findChild<QPushButton*>(QStringLiteral("whatCanIEat"));
        ASSERT_TRUE(whatCanIEat);
        whatCanIEat->setFocus(Qt::TabFocusReason);
        QTest::keyClick(whatCanIEat, key);
        settle();
        ASSERT_EQ(app->navigator()->depth(), 1) << "key " << key;
        app->navigator()->popToRoot();
        settle();
    }
}

TEST_F(TandeloAppTest, StateIsOutOfReachOnceTheWindowIsGone)
{
    openOnboarded();
    EXPECT_EQ(&StateAccess::appRead(), state.get());
    app.reset();
    EXPECT_THROW(StateAccess::appRead(), std::logic_error);
}

TEST_F(TandeloAppTest, ClosingWhileSavingFailsIsRefusedOnceWithTheReason)
{
    const QString refused = QStringLiteral("Your data couldn't be saved: No space left on device. Close the window "
                                           "again to quit without your latest changes.");
    for (const CloseBy how : {CloseBy::button, CloseBy::quitKeys}) {
        for (const bool roomAgain : {true, false}) {
            SCOPED_TRACE(roomAgain ? "room again before the second close" : "the disk stays full");
            SCOPED_TRACE(nameOf(how));
            app.reset(); // the window goes before the state it shows
            state.reset();
            openOnboarded(roomAgain ? QSize(1200, 800) : QSize(600, 800));
            ops->failAt = FailingFileOps::Step::write; // the disk is full
            state->updateProfile([](Profile& p) { p.firstName = QStringLiteral("Bea"); });

            EXPECT_FALSE(closeWindow(*app, how));
            settle();
            EXPECT_TRUE(app->isVisible());
            EXPECT_EQ(ToastHost::of(app.get())->currentMessage(), refused);
            EXPECT_EQ(state->dirtyDocuments(), QStringList{"profile"});
            if (how == CloseBy::button)
                saveScreen(app.get(), QStringLiteral("close_refused_unsaved_") + QString::number(app->width()));

            // Told once: the second close goes, saving what it can by then.
            if (roomAgain)
                ops->failAt = FailingFileOps::Step::none;
            EXPECT_TRUE(closeWindow(*app, how));
            EXPECT_EQ(storedProfile()["profile"].value("firstName", ""), roomAgain ? "Bea" : "Ana");
            ops->failAt = FailingFileOps::Step::none;
        }
    }
}

TEST_F(TandeloAppTest, AQuitThePersonDidNotAskForTriesTheSaveOnceAndEnds)
{
    // QCoreApplication::quit stands for every such quit: the start-up probe's, the session's
    // end, any caller of it. It closes the window, whose close must not be refused.
    openOnboarded();
    ops->failAt = FailingFileOps::Step::write; // the disk is full
    state->updateProfile([](Profile& p) { p.firstName = QStringLiteral("Bea"); });
    LogCapture log;
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QTimer hang; // only a bound against the fault: a refused close cancels the quit for good
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    hang.start(20000);
    EXPECT_EQ(QApplication::exec(), 0) << "the quit ended the event loop";
    hang.stop();
    EXPECT_FALSE(app->isVisible());

    app.reset(); // the way out tries nothing again
    EXPECT_EQ(log.lines().filter(QStringLiteral("Save failed for profile: No space left on device")).size(), 1)
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(state->dirtyDocuments(), QStringList{"profile"});
    EXPECT_EQ(storedProfile()["profile"].value("firstName", ""), "Ana");

    // Once that quit is over, the person's own close is refused again as before.
    ops->failAt = FailingFileOps::Step::write;
    openOnboarded();
    state->updateProfile([](Profile& p) { p.firstName = QStringLiteral("Cleo"); });
    settle();
    EXPECT_FALSE(closeWindow(*app, CloseBy::button));
    ops->failAt = FailingFileOps::Step::none;
}

TEST_F(TandeloAppTest, TheWindowNamesTheInstalledDesktopEntry)
{
    QGuiApplication::setDesktopFileName({});
    openOnboarded();
    // The name the build installs the entry and the icon under (desktop/CMakeLists.txt).
    EXPECT_FALSE(AppInfo::desktopFileName().isEmpty());
    EXPECT_EQ(QGuiApplication::desktopFileName(), AppInfo::desktopFileName());
}

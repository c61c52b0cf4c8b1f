// Where the main window opens: the default size fitted to the screen and centred, the place
// it was closed at (maximised or not) brought back on the next start, and a remembered place
// that no connected screen shows any more given up for the default.
#include "data/app_state/document_names.h"
#include "ui/shell/window_place.h"

#include "ui/app_window_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <cstdlib>

namespace {

// A title bar of 30 pixels, as a desktop would draw one.
const QMargins titleBar(0, 30, 0, 0);
const QSize preferred = TandeloApp::startSize;

const QRect laptop(0, 0, 1280, 800);
const QRect portrait(0, 0, 700, 900);
const QRect monitor(0, 0, 1920, 1080);
const QRect besideIt(1920, 0, 1280, 1024); // a second screen to the right of `monitor`

} // namespace

TEST(WindowPlaceTest, OpensWhereItWasWhileAScreenShowsThatPlaceElseFittedAndCentred)
{
    struct Case {
        const char* name;
        std::optional<WindowPlace> remembered;
        QList<QRect> screens;
        QRect geometry;
        bool maximized;
        QRect on; // the screen it opens on
    };
    const Case cases[] = {
        {"first start on a 1280 x 800 screen: as high as the screen allows",
         std::nullopt,
         {laptop},
         QRect(40, 30, 1200, 770),
         false,
         laptop},
        {"first start on a 700 x 900 screen: as wide as the screen, centred",
         std::nullopt,
         {portrait},
         QRect(0, 65, 700, 800),
         false,
         portrait},
        {"first start on a large screen: the preferred size, centred",
         std::nullopt,
         {monitor},
         QRect(360, 155, 1200, 800),
         false,
         monitor},
        {"first start with two screens: on the primary one",
         std::nullopt,
         {besideIt, monitor},
         QRect(1960, 127, 1200, 800),
         false,
         besideIt},
        {"the remembered place",
         WindowPlace{QRect(100, 90, 900, 600), false},
         {monitor},
         QRect(100, 90, 900, 600),
         false,
         monitor},
        {"the remembered place, maximised",
         WindowPlace{QRect(100, 90, 900, 600), true},
         {monitor},
         QRect(100, 90, 900, 600),
         true,
         monitor},
        {"on the second screen, still connected",
         WindowPlace{QRect(2100, 200, 1000, 700), true},
         {monitor, besideIt},
         QRect(2100, 200, 1000, 700),
         true,
         besideIt},
        {"mostly on the second screen: moved wholly onto it",
         WindowPlace{QRect(1700, 100, 900, 600), false},
         {monitor, besideIt},
         QRect(1920, 100, 900, 600),
         false,
         besideIt},
        {"on a second screen no longer connected: the default",
         WindowPlace{QRect(2100, 200, 1000, 700), true},
         {monitor},
         QRect(360, 155, 1200, 800),
         false,
         monitor},
        {"far off every screen: the default",
         WindowPlace{QRect(-5000, -4000, 900, 600), false},
         {laptop},
         QRect(40, 30, 1200, 770),
         false,
         laptop},
        {"hanging over the edge: moved in",
         WindowPlace{QRect(1500, 900, 900, 600), false},
         {monitor},
         QRect(1020, 480, 900, 600),
         false,
         monitor},
        {"closed high on a 700 x 900 screen, under a title bar thinner than the estimate: exactly there",
         WindowPlace{QRect(40, 20, 600, 800), false},
         {portrait},
         QRect(40, 20, 600, 800),
         false,
         portrait},
        {"larger than the screen now: shrunk to it",
         WindowPlace{QRect(0, 0, 1900, 1000), false},
         {laptop},
         QRect(0, 30, 1280, 770),
         false,
         laptop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowPlace place = openingPlace(c.remembered, c.screens, preferred, titleBar);
        EXPECT_EQ(place.geometry, c.geometry);
        EXPECT_EQ(place.maximized, c.maximized);
        EXPECT_EQ(place.screen, c.on);
        // Never larger than its screen: with the title bar where it was placed anew, as it was
        // where it comes back to the place it was closed at.
        const bool asClosed = c.remembered && place.geometry == c.remembered->geometry;
        EXPECT_TRUE(c.on.contains(asClosed ? place.geometry : place.geometry.marginsAdded(titleBar)));
    }
}

// On a screen with less room than the window's smallest size (a small one, or one at twice the
// scale), the first window still fits, centred, rather than hanging off it from the top left.
TEST(WindowPlaceTest, TheFirstWindowFitsAScreenSmallerThanItsMinimumSize)
{
    QSettings().remove(QStringLiteral("window")); // nothing remembered
    for (const QRect screen : {QRect(0, 0, 350, 450), QRect(0, 0, 640, 400), QRect(0, 0, 1280, 800)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        QWidget window;
        window.setMinimumSize(360, 480);
        placeWindow(window, preferred, {screen});
        const QRect placed = window.geometry();
        EXPECT_TRUE(screen.contains(placed))
            << placed.x() << "," << placed.y() << " " << placed.width() << " x " << placed.height();
        EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 1);
        EXPECT_GT(placed.top(), screen.top()) << "room for a title bar";
        EXPECT_TRUE(screen.size().expandedTo(window.minimumSize()) == screen.size());
    }
}

namespace {

class WindowPlaceAppTest : public AppWindowTest {
protected:
    // Builds the program's window as the start-up does, at no size of the test's.
    void build()
    {
        app.reset();
        if (!state) {
            writeDocument(DocumentName::profile, R"({"profile":{"firstName":"Ana","onboarded":true}})");
            state = makeState();
            state->load();
            theme = std::make_unique<TdThemeSwitcher>(*qApp);
        }
        app = std::make_unique<TandeloApp>(*state, nullptr, theme.get());
    }
    void start()
    {
        build();
        app->show();
        settle();
    }
    // Closes the window as the user does, then starts the program's window again.
    void closeAndStartAgain()
    {
        ASSERT_TRUE(app->close());
        start();
    }
    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

} // namespace

TEST_F(WindowPlaceAppTest, FirstStartFitsTheScreenCentred)
{
    build();
    const QRect placed = app->geometry(); // before it shows: what Home is built for
    // The test screen is narrower than the preferred size: the window takes its width but
    // for the borders, leaves room above for a title bar, and is centred.
    ASSERT_LT(available().width(), TandeloApp::startSize.width());
    EXPECT_TRUE(available().contains(placed));
    EXPECT_GT(placed.width(), available().width() - 20);
    EXPECT_GT(placed.top(), available().top());
    EXPECT_LE(placed.height(), TandeloApp::startSize.height());
    EXPECT_LE(std::abs(placed.center().x() - available().center().x()), 1);

    app->show();
    settle();
    EXPECT_EQ(app->geometry(), placed);
    EXPECT_TRUE(available().contains(app->frameGeometry()));
    EXPECT_FALSE(app->isMaximized());
}

TEST_F(WindowPlaceAppTest, TheNextStartOpensWhereTheWindowWasClosedMaximisedOrNot)
{
    const QRect moved(40, 50, 520, 500);
    start();
    app->setGeometry(moved);
    settle();
    closeAndStartAgain();
    EXPECT_EQ(app->geometry(), moved);
    EXPECT_FALSE(app->isMaximized());

    app->showMaximized();
    settle();
    closeAndStartAgain();
    EXPECT_TRUE(app->isMaximized());
    EXPECT_GT(app->width(), moved.width());
    app->showNormal();
    settle();
    EXPECT_EQ(app->geometry(), moved) << "restoring it gives back its own size";

    closeAndStartAgain();
    EXPECT_FALSE(app->isMaximized());
    EXPECT_EQ(app->geometry(), moved);
}

// Closed at the top of the screen, higher than the style's guess at a title bar allows: the
// desktop's own frame let it be there, and it comes back there, start after start.
TEST_F(WindowPlaceAppTest, AWindowClosedAtTheTopOfTheScreenComesBackExactlyThere)
{
    const QRect high(available().left() + 40, available().top() + 4, 520, 500);
    start();
    app->setGeometry(high);
    settle();
    ASSERT_EQ(app->geometry(), high);
    for (int run = 0; run < 2; ++run) {
        closeAndStartAgain();
        EXPECT_EQ(app->geometry(), high) << "start " << run + 2;
    }
}

TEST_F(WindowPlaceAppTest, APlaceNoScreenShowsAnyMoreGivesTheFirstStartsPlace)
{
    start();
    const QRect firstStart = app->geometry();
    // Left maximised on a screen to the right that has since been disconnected.
    QSettings().setValue(QStringLiteral("window/geometry"), QRect(available().right() + 400, 100, 640, 480));
    QSettings().setValue(QStringLiteral("window/maximized"), true);
    start();
    EXPECT_EQ(app->geometry(), firstStart);
    EXPECT_FALSE(app->isMaximized());
}

// Cook mode: a recipe's steps one at a time, with their timers, keys and progress.
#include "cook_mode_fixture.h"
#include "support/heard_notices.h"

#include "ui/common/control/action_chips.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/cook_mode/step_timers.h"

#include <QAbstractScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>

using namespace std::chrono_literals;

namespace {

// Drives cook mode through its buttons, keys, drags and timers, on recipes written so that
// particular steps hold times. go() and the timer calls take step indexes from 0, while the texts
// on screen count from 1. The tests call tick() themselves for each second and then compare the
// timer state with what card, chips and toast show. A recurring rule is that the periodic ticker
// exists only while some timer runs. Each test calls open() first, as it creates the screen that
// the helpers read.
TEST_F(CookModeTest, StepWithTwoTimesOffersBothAndAChipResetsToIt)
{
    open(recipeWithSteps(kSteps));
    EXPECT_EQ(screen->timerCard(), nullptr) << "a step without a time has no timer card";
    // Index 1 is the step with 20 and 5 minutes; the first time in the text is the one preset.
    screen->go(1);
    ASSERT_NE(screen->timerCard(), nullptr);
    EXPECT_EQ(timeText(), QStringLiteral("20:00"));
    ChipChoice* chips = screen->timerCard()->durationChips();
    ASSERT_NE(chips, nullptr);
    ASSERT_EQ(chips->count(), 2);
    EXPECT_EQ(chips->chip(0)->text(), QStringLiteral("20 min"));
    EXPECT_EQ(chips->chip(1)->text(), QStringLiteral("5 min"));
    EXPECT_EQ(chips->value(), 0);

    // Started first, so that the chip is tested against a running timer: choosing 5 minutes must
    // stop it as well as set the new total.
    screen->timerCard()->toggleButton()->click();
    EXPECT_TRUE(screen->timers()->timerFor(1)->running);
    chips->chip(1)->click();
    // Fetched after the click, so that it shows the state the chip left behind.
    const StepTimer* timer = screen->timers()->timerFor(1);
    EXPECT_FALSE(timer->running);
    EXPECT_EQ(timer->total, 5min);
    EXPECT_EQ(timeText(), QStringLiteral("05:00"));
    EXPECT_EQ(chips->value(), 1);
    // That was the only running timer, so stopping it has to remove the ticker too.
    EXPECT_EQ(screen->timers()->ticker(), nullptr);

    screen->go(3);
    EXPECT_EQ(screen->timerCard()->durationChips(), nullptr) << "one time, no chips";
}

// "Next step" keeps the focus; the new step is spoken, its number then its text, once a step.
TEST_F(CookModeTest, TheNextStepIsSpokenWithItsNumberAndText)
{
    open(recipeWithSteps(kSteps));
    // Listening starts after the screen is open, so whatever was announced for the first step is
    // not counted.
    HeardNotifications heard;
    screen->nextButton()->click();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), screen->nextButton());
    // The whole list is compared, so a second announcement of the same step would fail as well.
    EXPECT_EQ(heard.said(), QStringList{"Step 2 of 5. Simmer for 20 minutes, then rest 5 minutes."});
}

TEST_F(CookModeTest, TickerLivesOnlyWhileATimerRuns)
{
    open(recipeWithSteps(kSteps));
    screen->go(1);
    EXPECT_EQ(screen->timers()->ticker(), nullptr);
    // The same button is used from Start to Pause, so the card must update it in place and not
    // build a new one.
    QPushButton* toggle = screen->timerCard()->toggleButton();
    EXPECT_EQ(toggle->text(), QStringLiteral("Start"));
    toggle->click();
    ASSERT_NE(screen->timers()->ticker(), nullptr);
    EXPECT_TRUE(screen->timers()->ticker()->isActive());
    EXPECT_EQ(screen->timers()->ticker()->interval(), 1000);
    EXPECT_EQ(toggle->text(), QStringLiteral("Pause"));
    // One second passes without waiting: 20:00 becomes 19:59. The accessible name has to follow
    // the shown time.
    screen->timers()->tick();
    EXPECT_EQ(timeText(), QStringLiteral("19:59"));
    EXPECT_EQ(screen->timerCard()->timeLabel()->accessibleName(), QStringLiteral("Timer 19:59 remaining"));

    // Space pauses the shown timer: nothing periodic is left.
    QTest::keyClick(screen->nextButton(), Qt::Key_Space);
    EXPECT_FALSE(screen->timers()->timerFor(1)->running);
    EXPECT_EQ(screen->timers()->ticker(), nullptr);
    // Looks at every timer under the screen, not only the known ticker, to catch a forgotten one
    // that would keep waking the program.
    EXPECT_EQ(activeTimers(), 0);

    // A timer that runs out stops the ticker too; it then reads "Done" and cannot start.
    screen->go(3);
    // This step has 2 seconds, so two ticks bring it exactly to its end.
    screen->timerCard()->toggleButton()->click();
    screen->timers()->tick();
    screen->timers()->tick();
    EXPECT_EQ(timeText(), QStringLiteral("Done"));
    EXPECT_EQ(screen->timerCard()->timeLabel()->accessibleName(), QStringLiteral("Timer finished"));
    EXPECT_FALSE(screen->timerCard()->toggleButton()->isEnabled());
    EXPECT_EQ(screen->timers()->ticker(), nullptr);
    EXPECT_EQ(activeTimers(), 0);
    // Calls the timers directly, past the disabled button, to show that they refuse to start a
    // finished timer themselves.
    screen->timers()->toggle(3);
    EXPECT_FALSE(screen->timers()->timerFor(3)->running);
    // Reset is the way out of "Done": the full 2 seconds return and the button can be pressed
    // again.
    screen->timerCard()->resetButton()->click();
    EXPECT_EQ(timeText(), QStringLiteral("00:02"));
    EXPECT_TRUE(screen->timerCard()->toggleButton()->isEnabled());

    // Leaving drops every timer and the ticker.
    screen->timerCard()->toggleButton()->click();
    // Makes sure a ticker exists before leaving; otherwise the check after Escape would prove
    // nothing.
    ASSERT_NE(screen->timers()->ticker(), nullptr);
    // Guarded, because leaving may delete the timers with the screen. Either outcome is accepted:
    // the object is gone, or it remains without a ticker.
    QPointer<StepTimers> timers = screen->timers();
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_TRUE(!timers || timers->ticker() == nullptr);
}

TEST_F(CookModeTest, TimersFinishingOnOneTickShareOneToastInTheOrderFirstShown)
{
    open(recipeWithSteps({QStringLiteral("Prep."), QStringLiteral("Sear 1 second."), QStringLiteral("Wait."),
                          QStringLiteral("Boil 2 seconds."), QStringLiteral("Toast 1 second.")}));
    // Visits step 5 before step 2, so the order first shown differs from the step order and the
    // test can tell which of them is used.
    screen->go(4);
    screen->timerCard()->toggleButton()->click(); // step 5, first shown
    screen->go(1);
    screen->timerCard()->toggleButton()->click(); // step 2
    screen->go(3);
    screen->timerCard()->toggleButton()->click(); // step 4, one second longer

    // The other steps' running timers show as chips, in step order.
    ActionChips* chips = screen->runningChips();
    ASSERT_NE(chips, nullptr);
    // Three timers run, but step 4 is the one on screen and its time is on the card, so only two
    // chips are left.
    ASSERT_EQ(chips->count(), 2);
    EXPECT_EQ(chips->chip(0)->text(), QStringLiteral("Step 2 · 00:01"));
    EXPECT_EQ(chips->chip(1)->text(), QStringLiteral("Step 5 · 00:01"));

    // Steps 5 and 2 both go from 1 to 0 and share a message, in the order they were visited. Step
    // 4 goes from 2 to 1 and runs on.
    screen->timers()->tick();
    EXPECT_EQ(window.host->currentMessage(), QStringLiteral("Timer finished for step 5 and 2."));
    EXPECT_EQ(screen->runningChips(), nullptr) << "only the shown step still runs";
    EXPECT_EQ(timeText(), QStringLiteral("00:01"));
    // The last second of step 4 brings a message of its own, which replaces the one before.
    screen->timers()->tick();
    EXPECT_EQ(window.host->currentMessage(), QStringLiteral("Timer finished for step 4."));

    // Tapping a chip goes to its step.
    screen->timers()->reset(1);
    // Starts only because of the reset before it, as this timer had run out. Step 4 is still on
    // screen, so the timer of step 2 appears as a chip again.
    screen->timers()->toggle(1);
    ASSERT_NE(screen->runningChips(), nullptr);
    screen->runningChips()->chip(0)->click();
    EXPECT_EQ(screen->step(), 1);
}

TEST_F(CookModeTest, ZeroMinutesNeverStarts)
{
    open(recipeWithSteps({QStringLiteral("Cook 0 minutes.")}));
    // A time of zero still gets a card, unlike a step without a time, but the timer has nothing to
    // count down and must stay stopped.
    EXPECT_EQ(timeText(), QStringLiteral("00:00"));
    screen->timerCard()->toggleButton()->click();
    EXPECT_FALSE(screen->timers()->timerFor(0)->running);
    EXPECT_EQ(screen->timers()->ticker(), nullptr);
}

TEST_F(CookModeTest, HugeNumberIsNoTimerButTheStepShows)
{
    open(recipeWithSteps({QStringLiteral("Leave for 99999999999999999999 hours.")}));
    // The number has 20 digits and does not fit into 64 bits, so it must be dropped as a time
    // instead of wrapping round to some other duration.
    EXPECT_EQ(screen->timerCard(), nullptr);
    // Searches for all labels of that name, as exactly one page may exist for a recipe with a
    // single step.
    const auto texts = screen->findChildren<QLabel*>(QStringLiteral("cookStepText"));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts.front()->text(), QStringLiteral("Leave for 99999999999999999999 hours."));
}

TEST_F(CookModeTest, ButtonsKeysAndProgressFollowTheStep)
{
    open(recipeWithSteps({QStringLiteral("One."), QStringLiteral("Two."), QStringLiteral("Three.")}));
    EXPECT_FALSE(screen->previousButton()->isEnabled());
    // Progress counts the shown step as reached: index 0 of 3 gives 1/3, and the last step gives
    // exactly 1.
    EXPECT_DOUBLE_EQ(screen->progress()->value(), 1.0 / 3);
    EXPECT_EQ(screen->progress()->barHeight(), 6);
    EXPECT_EQ(screen->nextButton()->text(), QStringLiteral("Next step"));
    EXPECT_EQ(screen->nextButton()->height(), 60);

    // One index on each side of the valid range, which is 0 to 2 here.
    screen->go(-1);
    screen->go(3);
    EXPECT_EQ(screen->step(), 0) << "indexes outside the steps do nothing";

    QTest::keyClick(screen->nextButton(), Qt::Key_Right);
    EXPECT_EQ(screen->step(), 1);
    QTest::keyClick(screen->nextButton(), Qt::Key_PageDown);
    EXPECT_EQ(screen->step(), 2);
    EXPECT_DOUBLE_EQ(screen->progress()->value(), 1.0);
    EXPECT_EQ(screen->nextButton()->text(), QStringLiteral("Finish"));
    // Two keys back from index 2 lead to 0, each of them moving one step.
    QTest::keyClick(screen->nextButton(), Qt::Key_Left);
    QTest::keyClick(screen->nextButton(), Qt::Key_PageUp);
    EXPECT_EQ(screen->step(), 0);
    // The button is disabled on the first step, and Qt ignores click() on a disabled button.
    screen->previousButton()->click();
    EXPECT_EQ(screen->step(), 0);

    // A sideways drag turns the page.
    QWidget* page = screen->findChild<QStackedWidget*>(QStringLiteral("cookPages"))->currentWidget();
    // A scroll area receives mouse and wheel input on its viewport, so the events are sent there
    // and not to the page itself.
    QWidget* viewport = qobject_cast<QAbstractScrollArea*>(page)->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(300, 100));
    // The pointer moves 150 px left and only 10 px down, so it counts as sideways and leads
    // forward.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(150, 110));
    EXPECT_EQ(screen->step(), 1);
    // So does a sideways trackpad swipe, and a short one does not.
    const auto swipe = [&](int dx) {
        // Looked up for each swipe, because a successful one makes another page current.
        QWidget* shown = screen->findChild<QStackedWidget*>(QStringLiteral("cookPages"))->currentWidget();
        QWidget* target = qobject_cast<QAbstractScrollArea*>(shown)->viewport();
        // The pixel delta carries the distance of a trackpad, and the angle delta is set to twice
        // that. The vertical parts are 0, so nothing asks the page to scroll.
        QWheelEvent wheel(QPointF(100, 100), target->mapToGlobal(QPointF(100, 100)), QPoint(dx, 0), QPoint(dx * 2, 0),
                          Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
        QApplication::sendEvent(target, &wheel);
    };
    // Negative distances lead forward and positive ones back: -20 stays on index 1, -50 goes on to
    // 2, and 80 returns to 1.
    swipe(-20);
    EXPECT_EQ(screen->step(), 1);
    swipe(-50);
    EXPECT_EQ(screen->step(), 2);
    swipe(80);
    EXPECT_EQ(screen->step(), 1);

    screen->go(2);
    // On the last step the button reads "Finish" and closes the screen; the guarded pointer shows
    // whether the screen was deleted as well.
    QPointer<CookModeScreen> guard = screen;
    screen->nextButton()->click();
    QApplication::processEvents();
    // A deletion left for the event loop is carried out here, before the pointer is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.navigator->top(), nullptr) << "Finish closes the screen";
    EXPECT_TRUE(guard.isNull());
}

TEST_F(CookModeTest, LongNameStaysOnOneLine)
{
    open(recipeWithSteps(kSteps));
    // Made narrow only after opening, so the title has to be shortened again when the width
    // changes.
    window.window->resize(400, 800);
    QApplication::processEvents();
    const auto* title = screen->appBar()->findChild<QLabel*>(QStringLiteral("pageTitle"));
    ASSERT_NE(title, nullptr);
    // U+2026 is the single ellipsis character, not three dots. The shortened text must fit the
    // label, while the accessible name keeps the recipe's full name for a screen reader.
    EXPECT_TRUE(screen->title().endsWith(QChar(0x2026))) << screen->title().toStdString();
    EXPECT_LE(title->fontMetrics().horizontalAdvance(screen->title()), title->width());
    EXPECT_EQ(title->accessibleName(), QStringLiteral("Creamy Tuscan Chicken with Sun-Dried Tomatoes and Spinach"));
}

TEST_F(CookModeTest, NoStepsSaysSo)
{
    open(recipeWithSteps({}));
    const auto* text = screen->findChild<QLabel*>(QStringLiteral("cookNoSteps"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("This recipe has no directions."));
    // With no steps there is nothing to divide by, so the progress must be a plain 0.
    EXPECT_EQ(screen->progress()->value(), 0);
}

// Start and Pause each show their glyph, and the button keeps its width as one turns into the
// other, so that the time beside it stays where it is; at twice the text size too.
TEST_F(CookModeTest, StartAndPauseKeepTheButtonsWidthAndEachHasItsGlyph)
{
    for (const double scale : {1.0, 2.0}) {
        // Set before the screen is opened, so that it is built and measured at this text size.
        applyTheme(*qApp, buildTheme(false, scale));
        open(recipeWithSteps(kSteps));
        screen->go(1);
        QApplication::processEvents();
        QPushButton* toggle = screen->timerCard()->toggleButton();
        ASSERT_EQ(toggle->text(), QStringLiteral("Start"));
        // Width, time position and glyph are recorded in the Start state and serve as the
        // reference for both clicks below.
        const int width = toggle->width();
        const QRect time = screen->timerCard()->timeLabel()->geometry();
        // Icons cannot be compared directly, so each is drawn to an image at the button's own icon
        // size.
        const QImage start = toggle->icon().pixmap(toggle->iconSize()).toImage();
        ASSERT_FALSE(start.isNull());

        toggle->click();
        QApplication::processEvents();
        EXPECT_EQ(toggle->text(), QStringLiteral("Pause"));
        const QImage pause = toggle->icon().pixmap(toggle->iconSize()).toImage();
        EXPECT_FALSE(pause.isNull()) << scale;
        EXPECT_NE(pause, start) << "the pause glyph, not the play one";
        EXPECT_EQ(toggle->width(), width) << scale;
        // A constant width alone could hide a label that is cut off, so the wanted width is
        // checked too.
        EXPECT_GE(toggle->width(), toggle->sizeHint().width()) << "the label fits";
        EXPECT_EQ(screen->timerCard()->timeLabel()->geometry(), time) << scale;

        // Back from Pause to Start: the width has to hold in this direction as well.
        toggle->click();
        QApplication::processEvents();
        EXPECT_EQ(toggle->text(), QStringLiteral("Start"));
        EXPECT_EQ(toggle->width(), width) << scale;
        // Leaves the screen before the next round, which opens a new one in the same window.
        screen->back();
        QApplication::processEvents();
    }
    // The theme belongs to the application and not to this test, so the default scale is put back
    // for whatever runs next.
    applyTheme(*qApp, buildTheme(false));
}

TEST_F(CookModeTest, Pictures)
{
    for (const double scale : {1.0, 2.0}) {
        applyTheme(*qApp, buildTheme(false, scale));
        for (const int width : {1200, 600}) {
            // Each size gets a window of its own, which goes at the end of the round; the window
            // of the fixture stays as it is.
            NavigatorWindow shown({width, 800});
            // Cooks for 8 while the recipe is written for 4, so the pictures show a case where the
            // servings differ.
            auto* cook = new CookModeScreen(recipeWithSteps(kSteps), 8);
            shown.navigator->push(cook);
            QApplication::processEvents();
            // Starts the 2-second timer of step 4, then the 20-minute one of step 2, and stays on
            // step 2. The first picture thus shows a running card together with a chip for the
            // other step.
            cook->go(3);
            cook->timers()->toggle(3);
            cook->go(1);
            cook->timers()->toggle(1);
            cook->timers()->tick();
            // Waits a little longer than the slide takes; a picture taken earlier would catch two
            // pages halfway.
            QTest::qWait(CookModeScreen::slideMs + 80); // the page has slid in
            const QString suffix = QStringLiteral("_%1_%2x").arg(width).arg(int(scale));
            saveScreen(shown.window.get(), QStringLiteral("cook_mode_running") + suffix);
            // The second tick uses up the 2 seconds, so going to step 4 shows its card as "Done"
            // while the long timer is still running.
            cook->timers()->tick();
            cook->go(3);
            QTest::qWait(CookModeScreen::slideMs + 80);
            saveScreen(shown.window.get(), QStringLiteral("cook_mode_done") + suffix);
            BottomSheet* sheet = cook->showIngredients();
            saveScreen(shown.window.get(), QStringLiteral("cook_mode_ingredients") + suffix);
            sheet->dismiss();
        }
    }
    applyTheme(*qApp, buildTheme(false));
}

} // namespace

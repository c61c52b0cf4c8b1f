// The achievements page: the streak lines, the rows the state gives and how each row's
// state is written.
#include "data/app_state/achievement.h"
#include "ui/common/page/kept_page.h"
#include "ui/common/page/page_body.h"
#include "ui/geometry_snapshot.h"
#include "ui/kept_widgets.h"
#include "ui/progress/achievement_card.h"
#include "ui/progress/achievements_screen.h"
#include "ui/progress_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <utility>

namespace {

// Drives the achievements page through the app state: a test logs food or edits the profile, lets
// the page settle and reads the streak lines and cards back through `screen`, which must be set
// first. Cards are addressed by index, so row order matters: seven fixed rows, then five more when
// the goal is to lose weight. Later tests use the page kept for a window, closed and reopened
// without being rebuilt, and compare it with a fresh one. The last test checks the wording of a
// card's state with no page at all.
class AchievementsTest : public ProgressTest {
protected:
    AchievementsScreen* screen = nullptr;

    struct Shown {
        QString title;
        QString state;
        double progress;
        bool filledTrophy;
    };

    void openAchievements(int width = 600) { screen = open(new AchievementsScreen, width); }
    QString streak() const { return named(screen, "streakText")->text(); }
    QString total() const { return named(screen, "totalLoggedText")->text(); }
    QList<Shown> shown() const
    {
        // The list holds copied values, so it does not follow the page: call shown() again after a
        // change has settled.
        QList<Shown> cards;
        for (AchievementCard* card : cards_()) {
            cards.append({card->achievement().title, AchievementCard::stateText(card->achievement()),
                          card->achievement().progress, card->icon() == MaterialIcon::trophyFilled});
        }
        return cards;
    }
    QList<AchievementCard*> cards_() const
    {
        return screen->findChildren<AchievementCard*>(QStringLiteral("achievementCard"));
    }
    QStringList titles() const
    {
        QStringList t;
        for (const Shown& s : shown())
            t.append(s.title);
        return t;
    }
    void eatOn(const QString& day) { eat(day, MealType::lunch, QStringLiteral("Soup"), {.kcal = 300}); }
};

TEST_F(AchievementsTest, WithNothingLoggedEveryCountIsZero)
{
    // With this goal there is no weight to lose, so the five weight rows are left out.
    state->updateProfile([](Profile& p) { p.goal = Goal::maintain; });
    openAchievements();
    EXPECT_EQ(streak(), QStringLiteral("0 days in a row"));
    EXPECT_EQ(total(), QStringLiteral("0 days logged in total. Missing a day never takes anything away."));
    const QList<Shown> cards = shown();
    ASSERT_EQ(cards.size(), 7); // maintain: only the fixed rows
    for (const Shown& s : cards) {
        EXPECT_EQ(s.state, QStringLiteral("0%")) << s.title.toStdString();
        EXPECT_FALSE(s.filledTrophy);
    }
    EXPECT_EQ(cards.first().title, QStringLiteral("7 Days Logged"));
}

TEST_F(AchievementsTest, TheStreakSaysDayForOneAndFollowsNewEntries)
{
    // Today is 2025-03-05 on the fixture's clock, so this is yesterday.
    eatOn(QStringLiteral("2025-03-04"));
    openAchievements();
    EXPECT_EQ(streak(), QStringLiteral("1 day in a row")); // today has nothing yet: not broken
    EXPECT_EQ(total(), QStringLiteral("1 days logged in total. Missing a day never takes anything away."));

    eatOn(QStringLiteral("2025-03-05"));
    // The 2nd and 3rd stay empty, which cuts this day off from the run of the 4th and 5th: streak
    // 2, total 3. The first card's share is 3 / 7 = 0.4286, written 43%.
    eatOn(QStringLiteral("2025-03-01")); // after a gap: counted in the total only
    settle();
    EXPECT_EQ(streak(), QStringLiteral("2 days in a row"));
    EXPECT_TRUE(total().startsWith(QStringLiteral("3 days logged")));
    EXPECT_EQ(shown().first().state, QStringLiteral("43%")); // 3 of 7 days
}

TEST_F(AchievementsTest, TheWeightRowsFollowTheUnitsAndTheGoal)
{
    state->updateProfile([](Profile& p) {
        p.goal = Goal::lose;
        p.startWeightKg = 80;
        p.currentWeightKg = 79; // 1 kg of the first 2 kg
        p.goalWeightKg = 70;
    });
    openAchievements(1200);
    QList<Shown> cards = shown();
    ASSERT_EQ(cards.size(), 12);
    // mid(7) skips the fixed rows, leaving the weight rows in the order the page shows them.
    EXPECT_EQ(titles().mid(7), (QStringList{QStringLiteral("First 2 kg Progress"), QStringLiteral("5 kg Progress"),
                                            QStringLiteral("10 kg Progress"), QStringLiteral("Halfway to Goal"),
                                            QStringLiteral("Goal Reached")}));
    // 80 − 79 is 1 kg of the 2 kg asked for, so the share is 0.5.
    EXPECT_EQ(cards[7].state, QStringLiteral("50%"));
    EXPECT_DOUBLE_EQ(cards[7].progress, 0.5);
    saveScreen(window->window.get(), QStringLiteral("achievements_1200"));

    // The imperial milestones are round figures of their own and not converted ones: 2 kg would be
    // about 4.4 lb, yet the row asks for 5.
    state->updateProfile([](Profile& p) { p.units = UnitSystem::imperial; });
    settle();
    EXPECT_EQ(titles().mid(7, 3), (QStringList{QStringLiteral("First 5 lb Progress"), QStringLiteral("10 lb Progress"),
                                               QStringLiteral("20 lb Progress")}));

    state->updateProfile([](Profile& p) {
        p.units = UnitSystem::metric;
        // The plain sum would be (80 − 81) / 2 = −0.5; a gain has to read 0% and not a negative
        // share.
        p.currentWeightKg = 81; // above the start: no progress
    });
    settle();
    EXPECT_EQ(shown()[7].state, QStringLiteral("0%"));
}

TEST_F(AchievementsTest, ThePercentageIsRoundedWhileEarnedComesFromTheFlag)
{
    // From 80 kg towards the first 2 kg; 80 − 78.01 is 1.98999… in binary, yet 1.99 was moved.
    const struct {
        // Shares of the 2 kg: 78.01 gives 1.99 / 2 = 99.5%, rounded up to 100%; 78.005 gives
        // 99.75%, also 100%; 78.02 gives 99%. None of these is earned, so a card can say 100% and
        // still show the outlined trophy. Only the full 2 kg, at 78, turns it to "Earned".
        double currentKg;
        const char* state;
        bool earned;
    } cases[] = {{78.01, "100%", false}, {78.005, "100%", false}, {78.02, "99%", false}, {78, "Earned", true}};
    state->updateProfile([](Profile& p) {
        p.goal = Goal::lose;
        p.startWeightKg = 80;
        p.goalWeightKg = 50;
    });
    openAchievements();
    for (const auto& c : cases) {
        // The page stays open through all the cases, so each one also shows that the card follows
        // a new weight.
        state->updateProfile([&c](Profile& p) { p.currentWeightKg = c.currentKg; });
        settle();
        const Shown first = shown()[7];
        EXPECT_EQ(first.state, QString::fromLatin1(c.state)) << c.currentKg;
        EXPECT_EQ(first.filledTrophy, c.earned) << c.currentKg;
    }
    saveScreen(window->window.get(), QStringLiteral("achievements_600"));
}

TEST_F(AchievementsTest, ANewDayLoggedShowsInTheCardsThereWere)
{
    eatOn(QStringLiteral("2025-03-04"));
    openAchievements();
    // These pointers are compared with the cards found after the change: an equal list means the
    // same widgets in the same order, updated in place and not rebuilt.
    const QList<AchievementCard*> cards = cards_();
    ASSERT_FALSE(cards.isEmpty());
    // A QPointer turns null if its card is deleted, so the assertion below can tell that before
    // the card is read.
    const QPointer<AchievementCard> first = cards.first();
    const WidgetSnapshot before(screen);
    eatOn(QStringLiteral("2025-03-05"));
    settle();
    EXPECT_EQ(streak(), QStringLiteral("2 days in a row"));
    EXPECT_EQ(cards_(), cards);
    ASSERT_TRUE(first);
    EXPECT_EQ(AchievementCard::stateText(first->achievement()), QStringLiteral("29%")); // 2 of 7 days
    // Nothing below the page was destroyed or created either, which the list of cards alone would
    // not show.
    EXPECT_EQ(before.gone(), 0);
    EXPECT_EQ(before.made(), 0);
}

TEST_F(AchievementsTest, EachCardReadsItsTitleThenItsDescriptionAndState)
{
    eatOn(QStringLiteral("2025-03-04"));
    state->updateProfile([](Profile& p) {
        p.goal = Goal::lose;
        p.startWeightKg = 80;
        // 80 − 78 reaches the 2 kg exactly, so card 7 reads "Earned" in place of a percentage.
        // Card 0 has one day of seven, 1 / 7 = 14.3%, written 14%.
        p.currentWeightKg = 78; // the first 2 kg earned
        p.goalWeightKg = 70;
    });
    openAchievements();
    // One node a card: the trophy is decorative, and the texts, bar and state are painted.
    const struct {
        int card;
        const char* name;
        const char* description;
    } cases[] = {{0, "7 Days Logged", "Log food on 7 different days. 14%"},
                 {7, "First 2 kg Progress", "2 kg lost since you started. Earned"}};
    const QList<AchievementCard*> cards = cards_();
    ASSERT_EQ(cards.size(), 12);
    for (const auto& c : cases) {
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(cards[c.card]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->role(), QAccessible::StaticText);
        // With no child nodes, what the card paints reaches a screen reader through its name and
        // description alone; the state therefore has to be part of the description.
        EXPECT_EQ(card->childCount(), 0);
        EXPECT_EQ(card->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(card->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
    // A change of the state reads anew.
    eatOn(QStringLiteral("2025-03-05"));
    settle();
    // The same card is asked again, now at 2 / 7 = 28.6%: the description must be made from the
    // current achievement and not from the one first shown.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(cards[0])->text(QAccessible::Description),
              QStringLiteral("Log food on 7 different days. 29%"));
}

// The page as the Progress tab and the More hub open it: the window's one, kept across opens.
class KeptAchievementsTest : public AchievementsTest {
protected:
    void SetUp() override
    {
        AchievementsTest::SetUp();
        // Takes the place of the window the base fixture works with. It is low enough for the
        // cards to overflow it, which the scrolling checks need.
        window = std::make_unique<NavigatorWindow>(QSize(600, 500));
    }
    // Pushed as a link pushes it, with no turn of the event loop after.
    AchievementsScreen* openKept()
    {
        // Whether this is the waiting page or a fresh one depends on whether the kept page is
        // already open. `screen` is set here so that the readers look at the page just pushed.
        screen = keptPage<AchievementsScreen>(window->window.get());
        window->navigator->push(screen);
        return screen;
    }
    QScrollBar* scrollBar() const { return qobject_cast<PageBody*>(screen->body())->verticalScrollBar(); }
    QString firstCardReads() const
    {
        return QAccessible::queryAccessibleInterface(cards_().first())->text(QAccessible::Description);
    }
};

TEST_F(KeptAchievementsTest, ClosedItWaitsHiddenAndOpensAgainAsAFreshPage)
{
    eatOn(QStringLiteral("2025-03-04"));
    const QPointer<AchievementsScreen> first = openKept();
    settle();
    EXPECT_EQ(streak(), QStringLiteral("1 day in a row"));
    scrollBar()->setValue(scrollBar()->maximum());
    // Without a real scroll offset here, the later checks for 0 would pass even if the page kept
    // its old position.
    ASSERT_GT(scrollBar()->value(), 0);
    QTest::keyClick(screen->body(), Qt::Key_Escape);
    settle();
    ASSERT_TRUE(first);
    EXPECT_EQ(window->navigator->depth(), 0);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(first->isPushed());

    // Closed, it follows no change; open again, it shows them in its first frame.
    eatOn(today);
    settle();
    // The hidden page still has its old text although the state now holds two days in a row.
    EXPECT_EQ(streak(), QStringLiteral("1 day in a row"));
    // The same object comes back. The checks up to the next settle() run before any event is
    // handled, so they see what the first frame will show.
    EXPECT_EQ(openKept(), first);
    EXPECT_EQ(streak(), QStringLiteral("2 days in a row"));
    EXPECT_TRUE(total().startsWith(QStringLiteral("2 days logged")));
    EXPECT_EQ(firstCardReads(), QStringLiteral("Log food on 7 different days. 29%"));
    EXPECT_EQ(scrollBar()->value(), 0);
    settle();
    // Checked a second time because layout work done in the event loop could still move the view.
    EXPECT_EQ(scrollBar()->value(), 0);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isPushed());
    EXPECT_TRUE(named<QWidget>(screen, "pageBack")->isVisible());
    // The focus has to be inside the page for keys such as Escape to reach it.
    EXPECT_TRUE(screen->isAncestorOf(QApplication::focusWidget()));
    // Open, it follows the state as any page does; Back closes it again.
    eatOn(QStringLiteral("2025-03-03"));
    settle();
    EXPECT_EQ(streak(), QStringLiteral("3 days in a row"));
    QTest::mouseClick(named<QWidget>(screen, "pageBack"), Qt::LeftButton);
    settle();
    EXPECT_EQ(window->navigator->depth(), 0);
    EXPECT_TRUE(first);
}

TEST_F(KeptAchievementsTest, AskedForWhileOpenAFreshPageIsGivenThatGoesWhenClosed)
{
    const QPointer<AchievementsScreen> kept = openKept();
    settle();
    // The kept page is on the stack already and cannot be pushed twice, hence a separate one,
    // which is not registered as kept.
    const QPointer<AchievementsScreen> second = keptPage<AchievementsScreen>(window->window.get());
    ASSERT_TRUE(second);
    EXPECT_NE(second, kept);
    EXPECT_FALSE(KeptPages::isKept(second));
    window->navigator->push(second);
    settle();
    EXPECT_EQ(window->navigator->depth(), 2);
    window->navigator->popToRoot();
    settle();
    // Both pages were popped together, but only the extra one is destroyed; the kept one goes back
    // to waiting.
    EXPECT_FALSE(second);
    EXPECT_TRUE(kept);
    // Outside any window's Navigator there is nothing to keep it: the caller owns a fresh one.
    const std::unique_ptr<AchievementsScreen> loose(keptPage<AchievementsScreen>(nullptr));
    EXPECT_FALSE(KeptPages::isKept(loose.get()));
    // The kept page goes with its window.
    window.reset();
    EXPECT_FALSE(kept);
}

TEST_F(KeptAchievementsTest, BuiltAheadItIsLaidOutForTheWindowAndOpensAsLaidOut)
{
    eatOn(QStringLiteral("2025-03-04"));
    ASSERT_TRUE(buildKeptPageAhead<AchievementsScreen>(*window->navigator));
    EXPECT_FALSE(buildKeptPageAhead<AchievementsScreen>(*window->navigator)); // one a window
    // A page built ahead waits as a direct child of the navigator. It was never pushed through
    // openKept(), so `screen` has to be set by hand.
    screen = window->navigator->findChild<AchievementsScreen*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->geometry(), window->navigator->rect());
    // The result tells whether a layout was needed: false while the size still fits, true once
    // after the resize below, then false again.
    EXPECT_FALSE(KeptPages::layOutAgain(*window->navigator)); // laid out for this size
    const int narrowCard = cards_().first()->width();
    ASSERT_GT(narrowCard, 0);

    // A change while it waits is shown when it opens; a new window size is laid out again.
    eatOn(today);
    window->window->resize(1000, 500);
    settle();
    // The resize renews only the geometry; the texts stay old until the page is opened.
    EXPECT_EQ(streak(), QStringLiteral("1 day in a row"));
    EXPECT_TRUE(KeptPages::layOutAgain(*window->navigator));
    EXPECT_FALSE(KeptPages::layOutAgain(*window->navigator));
    EXPECT_EQ(screen->geometry(), window->navigator->rect());
    EXPECT_GT(cards_().first()->width(), narrowCard);
    // Taken after the new layout and before opening, so that any widget moved by the opening is
    // found by expectNoneMoved().
    const GeometrySnapshot ahead(screen->body());

    EXPECT_EQ(openKept(), window->navigator->findChild<AchievementsScreen*>());
    EXPECT_EQ(streak(), QStringLiteral("2 days in a row"));
    settle();
    ahead.expectNoneMoved();

    // It looks as a page built afresh over the same state (the pointer away from the window: a
    // fresh page's back button, shown before it is laid out, can take a hover meant for the
    // corner of the window).
    QCursor::setPos(window->window->geometry().bottomRight() + QPoint(500, 500));
    const QImage kept = window->window->grab().toImage();
    kept.save(screenPath(QStringLiteral("achievements_kept_1000")));
    // The kept page is closed first, so that the fresh one stands over the same root and the two
    // pictures differ only in how the page was made.
    window->navigator->popToRoot();
    window->navigator->push(new AchievementsScreen);
    settle();
    const QImage fresh = window->window->grab().toImage();
    fresh.save(screenPath(QStringLiteral("achievements_fresh_1000")));
    EXPECT_TRUE(kept == fresh);
}

TEST(AchievementStateText, RoundsTheShareAndKeepsItWithinZeroToHundred)
{
    struct Case {
        bool earned;
        double progress;
        const char* text;
    };
    // A half is rounded up: 0.005 is 0.5% and becomes 1%, while 0.004 stays at 0%. Shares outside
    // 0 to 1 are cut off, so 1.7 reads 100% and −0.2 reads 0%. The flag alone decides on "Earned":
    // it wins over a share of 0.3, and 1.7 without it is still a percentage.
    const Case cases[] = {{false, 0, "0%"},       {false, 0.004, "0%"}, {false, 0.005, "1%"}, {false, 0.5, "50%"},
                          {false, 0.995, "100%"}, {false, 1.7, "100%"}, {false, -0.2, "0%"},  {true, 0.3, "Earned"}};
    for (const Case& c : cases) {
        const Achievement a{.title = {}, .description = {}, .earned = c.earned, .progress = c.progress};
        EXPECT_EQ(AchievementCard::stateText(a), QString::fromLatin1(c.text)) << c.progress;
    }
}

} // namespace

// The achievements page: the streak lines, the rows the state gives and how each row's
// state is written.
#include "data/app_state/achievement.h"
#include "kept_widgets.h"
#include "progress_fixture.h"
#include "ui/progress/achievement_card.h"
#include "ui/progress/achievements_screen.h"

#include <QAccessible>
#include <QPointer>

#include <utility>

namespace {

// Exercises the achievements page through its widgets: a test changes the profile or logs food in
// the state, lets the page settle, then reads back the labels and cards. The fixture keeps the
// opened page in one pointer, and the helpers look widgets up under it, so the page has to be
// opened before they are called. Cards are addressed by position: seven fixed rows come first, and
// a goal of losing weight adds five more from index 7. The last test needs no page and checks the
// wording of a state directly.
class AchievementsTest : public ProgressTest {
protected:
    AchievementsScreen* screen = nullptr;

    // Values copied out of a card at one moment. They do not follow later changes, so a test calls
    // shown() again after settle().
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
        QList<Shown> cards;
        for (AchievementCard* card : cards_()) {
            // The text comes from the achievement and the trophy from the card's own icon, so a
            // test can catch the two disagreeing.
            cards.append({card->achievement().title, AchievementCard::stateText(card->achievement()),
                          card->achievement().progress, card->icon() == MaterialIcon::trophyFilled});
        }
        return cards;
    }
    // Finds the cards by type and object name. Tests index into this list, so its order has to
    // match the order of the rows.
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
    state->updateProfile([](Profile& p) { p.goal = Goal::maintain; });
    openAchievements();
    EXPECT_EQ(streak(), QStringLiteral("0 days in a row"));
    EXPECT_EQ(total(), QStringLiteral("0 days logged in total. Missing a day never takes anything away."));
    const QList<Shown> cards = shown();
    // An assertion that ends the test here, since cards.first() below needs a non-empty list.
    ASSERT_EQ(cards.size(), 7); // maintain: only the fixed rows
    for (const Shown& s : cards) {
        EXPECT_EQ(s.state, QStringLiteral("0%")) << s.title.toStdString();
        EXPECT_FALSE(s.filledTrophy);
    }
    EXPECT_EQ(cards.first().title, QStringLiteral("7 Days Logged"));
}

TEST_F(AchievementsTest, TheStreakSaysDayForOneAndFollowsNewEntries)
{
    eatOn(QStringLiteral("2025-03-04"));
    openAchievements();
    EXPECT_EQ(streak(), QStringLiteral("1 day in a row")); // today has nothing yet: not broken
    EXPECT_EQ(total(), QStringLiteral("1 days logged in total. Missing a day never takes anything away."));

    eatOn(QStringLiteral("2025-03-05"));
    eatOn(QStringLiteral("2025-03-01")); // after a gap: counted in the total only
    settle();
    EXPECT_EQ(streak(), QStringLiteral("2 days in a row"));
    EXPECT_TRUE(total().startsWith(QStringLiteral("3 days logged")));
    // 3 / 7 is 0.4286, which is written as 43%. The day outside the streak counts here as well.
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
    // mid(7) skips the fixed rows, leaving the three weight steps and the two goal rows.
    EXPECT_EQ(titles().mid(7), (QStringList{QStringLiteral("First 2 kg Progress"), QStringLiteral("5 kg Progress"),
                                            QStringLiteral("10 kg Progress"), QStringLiteral("Halfway to Goal"),
                                            QStringLiteral("Goal Reached")}));
    EXPECT_EQ(cards[7].state, QStringLiteral("50%"));
    EXPECT_DOUBLE_EQ(cards[7].progress, 0.5);
    saveScreen(window->window.get(), QStringLiteral("achievements_1200"));

    state->updateProfile([](Profile& p) { p.units = UnitSystem::imperial; });
    settle();
    // Only the three step rows are compared, as their titles carry the unit.
    EXPECT_EQ(titles().mid(7, 3), (QStringList{QStringLiteral("First 5 lb Progress"), QStringLiteral("10 lb Progress"),
                                               QStringLiteral("20 lb Progress")}));

    state->updateProfile([](Profile& p) {
        p.units = UnitSystem::metric;
        p.currentWeightKg = 81; // above the start: no progress
    });
    settle();
    // 80 − 81 gives −1 kg, which must read as 0% and not as a negative share.
    EXPECT_EQ(shown()[7].state, QStringLiteral("0%"));
}

TEST_F(AchievementsTest, ThePercentageIsRoundedWhileEarnedComesFromTheFlag)
{
    // From 80 kg towards the first 2 kg; 80 − 78.01 is 1.98999… in binary, yet 1.99 was moved.
    const struct {
        double currentKg;
        const char* state;
        // Expected from the icon, apart from the text: at 78.005 kg the share is 1.995 / 2 =
        // 0.9975, so the text says 100% while the trophy stays unfilled. Only 78 kg completes the
        // 2 kg.
        bool earned;
    } cases[] = {{78.01, "100%", false}, {78.005, "100%", false}, {78.02, "99%", false}, {78, "Earned", true}};
    state->updateProfile([](Profile& p) {
        p.goal = Goal::lose;
        p.startWeightKg = 80;
        p.goalWeightKg = 50;
    });
    openAchievements();
    for (const auto& c : cases) {
        state->updateProfile([&c](Profile& p) { p.currentWeightKg = c.currentKg; });
        settle();
        // Index 7 is the first weight row. It is read again on each pass because the weight has
        // just changed.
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
    const QList<AchievementCard*> cards = cards_();
    ASSERT_FALSE(cards.isEmpty());
    // Turns null if the card is destroyed. The plain pointers in the list cannot tell that, and a
    // new card could even get the same address.
    const QPointer<AchievementCard> first = cards.first();
    // Taken once the page is open and before the new entry, so its counts cover just the update.
    const WidgetSnapshot before(screen);
    eatOn(QStringLiteral("2025-03-05"));
    settle();
    EXPECT_EQ(streak(), QStringLiteral("2 days in a row"));
    // Compares pointers, not contents: the same card objects have to remain, in the same order.
    EXPECT_EQ(cards_(), cards);
    ASSERT_TRUE(first);
    EXPECT_EQ(AchievementCard::stateText(first->achievement()), QStringLiteral("29%")); // 2 of 7 days
    EXPECT_EQ(before.gone(), 0);
    EXPECT_EQ(before.made(), 0);
}

TEST_F(AchievementsTest, EachCardReadsItsTitleThenItsDescriptionAndState)
{
    eatOn(QStringLiteral("2025-03-04"));
    state->updateProfile([](Profile& p) {
        p.goal = Goal::lose;
        p.startWeightKg = 80;
        p.currentWeightKg = 78; // the first 2 kg earned
        p.goalWeightKg = 70;
    });
    openAchievements();
    // One node a card: the trophy is decorative, and the texts, bar and state are painted.
    const struct {
        // Position in cards_(), which is why the count of 12 is asserted before the loop indexes
        // up to 7.
        int card;
        const char* name;
        const char* description;
    } cases[] = {{0, "7 Days Logged", "Log food on 7 different days. 14%"},
                 {7, "First 2 kg Progress", "2 kg lost since you started. Earned"}};
    const QList<AchievementCard*> cards = cards_();
    ASSERT_EQ(cards.size(), 12);
    for (const auto& c : cases) {
        // Qt's accessibility cache owns the interface, so the test must not delete it.
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(cards[c.card]);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->role(), QAccessible::StaticText);
        EXPECT_EQ(card->childCount(), 0);
        EXPECT_EQ(card->text(QAccessible::Name), QString::fromUtf8(c.name));
        EXPECT_EQ(card->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
    // A change of the state reads anew.
    eatOn(QStringLiteral("2025-03-05"));
    settle();
    // The interface is queried again and the text has to follow the state: 1 of 7 days read 14%, 2
    // of 7 read 29%.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(cards[0])->text(QAccessible::Description),
              QStringLiteral("Log food on 7 different days. 29%"));
}

TEST(AchievementStateText, RoundsTheShareAndKeepsItWithinZeroToHundred)
{
    struct Case {
        bool earned;
        double progress;
        const char* text;
    };
    // Halves round up: 0.005 is 0.5% and gives 1%, while 0.004 gives 0%. Shares outside the range
    // are clamped, so 1.7 reads 100% and −0.2 reads 0%. The earned flag wins over the share, as
    // 0.3 still reads Earned.
    const Case cases[] = {{false, 0, "0%"},       {false, 0.004, "0%"}, {false, 0.005, "1%"}, {false, 0.5, "50%"},
                          {false, 0.995, "100%"}, {false, 1.7, "100%"}, {false, -0.2, "0%"},  {true, 0.3, "Earned"}};
    for (const Case& c : cases) {
        const Achievement a{.title = {}, .description = {}, .earned = c.earned, .progress = c.progress};
        EXPECT_EQ(AchievementCard::stateText(a), QString::fromLatin1(c.text)) << c.progress;
    }
}

} // namespace

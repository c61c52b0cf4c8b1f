// The achievements page: the streak lines, the rows the state gives and how each row's
// state is written.
#include "data/app_state/achievement.h"
#include "kept_widgets.h"
#include "progress_fixture.h"
#include "ui/common/linear_progress.h"
#include "ui/progress/achievement_cards.h"
#include "ui/progress/achievements_screen.h"
#include "ui/progress/icon_row_card.h"

#include <QAccessible>
#include <QPointer>

#include <utility>

namespace {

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
        QList<Shown> cards;
        for (IconRowCard* card : screen->findChildren<IconRowCard*>(QStringLiteral("achievementCard"))) {
            cards.append({named(card, "achievementTitle")->text(), named(card, "achievementState")->text(),
                          named<LinearProgress>(card, "achievementProgress")->value(),
                          card->icon() == MaterialIcon::trophyFilled});
        }
        return cards;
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
    EXPECT_EQ(titles().mid(7), (QStringList{QStringLiteral("First 2 kg Progress"), QStringLiteral("5 kg Progress"),
                                            QStringLiteral("10 kg Progress"), QStringLiteral("Halfway to Goal"),
                                            QStringLiteral("Goal Reached")}));
    EXPECT_EQ(cards[7].state, QStringLiteral("50%"));
    EXPECT_DOUBLE_EQ(cards[7].progress, 0.5);
    saveScreen(window->window.get(), QStringLiteral("achievements_1200"));

    state->updateProfile([](Profile& p) { p.units = UnitSystem::imperial; });
    settle();
    EXPECT_EQ(titles().mid(7, 3), (QStringList{QStringLiteral("First 5 lb Progress"), QStringLiteral("10 lb Progress"),
                                               QStringLiteral("20 lb Progress")}));

    state->updateProfile([](Profile& p) {
        p.units = UnitSystem::metric;
        p.currentWeightKg = 81; // above the start: no progress
    });
    settle();
    EXPECT_EQ(shown()[7].state, QStringLiteral("0%"));
}

TEST_F(AchievementsTest, ThePercentageIsRoundedWhileEarnedComesFromTheFlag)
{
    // From 80 kg towards the first 2 kg; 80 − 78.01 is 1.98999… in binary, yet 1.99 was moved.
    const struct {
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
    const QList<IconRowCard*> cards = screen->findChildren<IconRowCard*>(QStringLiteral("achievementCard"));
    ASSERT_FALSE(cards.isEmpty());
    const QPointer<IconRowCard> first = cards.first();
    const WidgetSnapshot before(screen);
    eatOn(QStringLiteral("2025-03-05"));
    settle();
    EXPECT_EQ(streak(), QStringLiteral("2 days in a row"));
    EXPECT_EQ(screen->findChildren<IconRowCard*>(QStringLiteral("achievementCard")), cards);
    EXPECT_EQ(named(first, "achievementState")->text(), QStringLiteral("29%")); // 2 of 7 days
    EXPECT_EQ(before.gone(), 0);
    EXPECT_EQ(before.made(), 0);
}

TEST_F(AchievementsTest, EachCardReadsItsTextsItsBarAndItsStateInOrder)
{
    eatOn(QStringLiteral("2025-03-04"));
    openAchievements();
    // The trophy is drawn by the card and decorative: no node of its own.
    QAccessibleInterface* card =
        QAccessible::queryAccessibleInterface(screen->findChildren<IconRowCard*>(QStringLiteral("achievementCard"))[0]);
    ASSERT_NE(card, nullptr);
    QList<std::pair<QAccessible::Role, QString>> read;
    for (int i = 0; i < card->childCount(); ++i)
        read.append({card->child(i)->role(), card->child(i)->text(QAccessible::Name)});
    const QList<std::pair<QAccessible::Role, QString>> expected{
        {QAccessible::StaticText, QStringLiteral("7 Days Logged")},
        {QAccessible::StaticText, QStringLiteral("Log food on 7 different days.")},
        {QAccessible::ProgressBar, QStringLiteral("7 Days Logged progress")},
        {QAccessible::StaticText, QStringLiteral("14%")}};
    EXPECT_EQ(read, expected);
}

TEST(AchievementStateText, RoundsTheShareAndKeepsItWithinZeroToHundred)
{
    struct Case {
        bool earned;
        double progress;
        const char* text;
    };
    const Case cases[] = {{false, 0, "0%"},       {false, 0.004, "0%"}, {false, 0.005, "1%"}, {false, 0.5, "50%"},
                          {false, 0.995, "100%"}, {false, 1.7, "100%"}, {false, -0.2, "0%"},  {true, 0.3, "Earned"}};
    for (const Case& c : cases) {
        const Achievement a{.title = {}, .description = {}, .earned = c.earned, .progress = c.progress};
        EXPECT_EQ(AchievementCards::stateText(a), QString::fromLatin1(c.text)) << c.progress;
    }
}

} // namespace

// The goal page: the goal weight it accepts for each goal, and Maintain.
#include "settings_pages_fixture.h"

#include "ui/common/control/weight_field.h"
#include "ui/settings/goal_page.h"

#include <QTest>

namespace {

using GoalPageTest = SettingsPagesTest;

// Checks which goal weights can be saved for losing and gaining at a current weight of 80 kg. Each
// case opens a new page, picks a goal card, which reveals the weight field, types a value and
// saves. A refused save shows a message and leaves the profile alone; an accepted one stores both
// goal and weight.
TEST_F(GoalPageTest, GoalWeightMustBeReadableAndOnTheGoalsSide)
{
    const QString check = QStringLiteral("Please check your goal weight.");
    const QString lose = QStringLiteral("For weight loss, your goal weight should be below your current weight. To "
                                        "hold your weight, choose Maintain Weight.");
    const QString gain = QStringLiteral("For weight gain, your goal weight should be above your current weight.");
    // Readability and the range of 30 to 350 kg, both ends included, come before the side: 350.1
    // is above 80 but still gets the general message. The current weight itself counts as the
    // wrong side for both goals.
    const struct {
        Goal goal;
        const char* kg;
        QString message;
    } cases[] = {
        {Goal::lose, "80", lose},     {Goal::lose, "79.9", {}}, {Goal::lose, "", check},  {Goal::lose, "29.9", check},
        {Goal::lose, "30", {}},       {Goal::gain, "80", gain}, {Goal::gain, "80.1", {}}, {Goal::gain, "350", {}},
        {Goal::gain, "350.1", check}, {Goal::gain, "", check},  {Goal::gain, "79", gain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(enumName(c.goal).toStdString() + " " + c.kg);
        // Accepted cases store their goal, so each turn goes back to Maintain, which also makes
        // the weight field start hidden.
        state->profile.goal = Goal::maintain;
        state->profile.currentWeightKg = 80;
        state->profile.goalWeightKg = 80;
        EditPage* page = push(makeGoalPage());
        auto* weight = child<WeightField>(page, "goalWeightField");
        EXPECT_FALSE(weight->isVisible());
        QTest::mouseClick(card(page, QStringLiteral("goalCard_") + enumName(c.goal)), Qt::LeftButton);
        EXPECT_TRUE(weight->isVisible());
        EXPECT_EQ(captionOf(weight), QStringLiteral("Current weight: 80 kg"));
        type(weight->numField(), QString::fromLatin1(c.kg));
        if (!c.message.isEmpty()) {
            save(page);
            EXPECT_EQ(page->error(), c.message);
            EXPECT_EQ(state->profile.goal, Goal::maintain);
            // A refused page is still open and has to be closed before the next case pushes its
            // own.
            page->back();
            settle();
            continue;
        }
        EXPECT_TRUE(saveKeepingTargets(page));
        EXPECT_EQ(state->profile.goal, c.goal);
        EXPECT_DOUBLE_EQ(state->profile.goalWeightKg, QString::fromLatin1(c.kg).toDouble());
    }
}

// Choosing Maintain overwrites the goal weight in the draft, so a weight typed or stored earlier
// doesn't come back when another goal is picked.
TEST_F(GoalPageTest, MaintainSetsTheGoalWeightToTheCurrentWeight)
{
    state->profile.currentWeightKg = 82;
    state->profile.goalWeightKg = 70;
    EditPage* page = push(makeGoalPage());
    auto* weight = child<WeightField>(page, "goalWeightField");
    EXPECT_TRUE(card(page, QStringLiteral("goalCard_lose"))->isSelected());
    QTest::mouseClick(card(page, QStringLiteral("goalCard_maintain")), Qt::LeftButton);
    EXPECT_FALSE(weight->isVisible());
    EXPECT_TRUE(card(page, QStringLiteral("goalCard_maintain"))->isSelected());

    QTest::mouseClick(card(page, QStringLiteral("goalCard_lose")), Qt::LeftButton);
    // The stored 70 has given way to the current 82. As 82 is not below 82, the next save is
    // refused.
    EXPECT_EQ(weight->numField()->text(), QStringLiteral("82"));
    save(page);
    EXPECT_TRUE(page->error().startsWith(QStringLiteral("For weight loss")));
    type(weight->numField(), QStringLiteral("75"));
    EXPECT_FALSE(page->error().isEmpty()); // typing leaves the message
    QTest::mouseClick(card(page, QStringLiteral("goalCard_maintain")), Qt::LeftButton);
    EXPECT_TRUE(page->error().isEmpty());
    EXPECT_TRUE(saveKeepingTargets(page));
    EXPECT_EQ(state->profile.goal, Goal::maintain);
    // Neither the 75 typed before Maintain was chosen again nor the original 70 survives.
    EXPECT_DOUBLE_EQ(state->profile.goalWeightKg, 82);
}

} // namespace

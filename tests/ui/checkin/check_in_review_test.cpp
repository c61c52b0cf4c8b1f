// The check-in's review: what each decision stores and says, "Customize", the goal card and
// the food-log way out.
#include "ui/check_in_fixture.h"

#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/settings/activity_chooser.h"
#include "ui/settings/targets_editor.h"

#include <QLabel>

namespace {

class CheckInReviewTest : public CheckInTest {
protected:
    // The value of the review's row `label`, or nothing when the row is not shown.
    std::optional<QString> row(const QString& label) const
    {
        // The whole window is searched and the first row with the label wins. The optional tells a
        // row that is absent from one whose value is empty, which the goal tests depend on.
        for (const LabelValueRow* r : window()->findChildren<LabelValueRow*>())
            if (r->labelView()->text() == label)
                return r->value();
        return std::nullopt;
    }
    QString progressTitle() const
    {
        auto* card = find<SectionCard>(QStringLiteral("checkInProgressCard"));
        // A missing card gives a null string, so a comparison with an expected title fails instead
        // of crashing.
        return card ? card->title() : QString();
    }
};

// One row of the table: the button to press, the decision it must store, whether the
// recommendation has to differ from the current targets, and the toast as UTF-8.
struct DecisionCase {
    const char* button;
    CheckInDecision decision;
    bool suggestsChange;
    const char* toast;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecisionCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const DecisionCase& c, std::ostream* out)
{
    *out << c.button;
}

// One state per decision: a decision stores targets, a weighing and a check-in, and the next
// check-in's recommendation is weighed against them.
class CheckInDecisionTest : public CheckInReviewTest, public testing::WithParamInterface<DecisionCase> {};

TEST_P(CheckInDecisionTest, StoresTheCheckInAndSaysSo)
{
    const DecisionCase& c = GetParam();
    // Starting from the suggested targets keeps the recommendation unchanged even at 79 kg.
    // Raising the activity to extreme is then the one difference that makes it suggest a change,
    // and the assertion on rec.changed confirms both setups before anything is clicked.
    targetsAsSuggested();
    open();
    type(QStringLiteral("checkInWeight"), QStringLiteral("79"));
    next();
    // The activity chooser belongs to the step reached by next(), so the choice has to be made
    // before walking on.
    if (c.suggestsChange)
        find<ActivityChooser>(QStringLiteral("checkInActivity"))->card(ActivityLevel::extreme)->click();
    walkTo(4);
    // The targets and the recommendation are captured before the decision is clicked, because the
    // click stores new values that a later calculation would start from.
    const Targets before = state->targets();
    const Recommendation rec = recommendationNow();
    ASSERT_EQ(rec.changed, c.suggestsChange);
    EXPECT_TRUE(find(QString::fromLatin1(c.button)));
    // Accept and Finish exclude each other: the first appears only with a suggested change, the
    // second only without one.
    EXPECT_EQ(find(QStringLiteral("checkInAccept")) != nullptr, c.suggestsChange);
    EXPECT_EQ(find(QStringLiteral("checkInFinish")) != nullptr, !c.suggestsChange);
    const qsizetype checkIns = state->checkIns.size();
    click(QString::fromLatin1(c.button));

    EXPECT_FALSE(flow()); // the page closed
    ASSERT_EQ(state->checkIns.size(), checkIns + 1);
    const CheckIn& saved = *state->checkIns.last();
    EXPECT_EQ(saved.decision, c.decision);
    EXPECT_EQ(saved.date, today);
    EXPECT_EQ(saved.kg, 79);
    EXPECT_EQ(saved.adherence, Adherence::mostly);
    EXPECT_EQ(saved.before, before);
    EXPECT_EQ(saved.suggested, rec.targets);
    // Only accepting moves the targets to the suggestion. Keeping them and finishing without a
    // change both leave what was in force before.
    EXPECT_EQ(saved.after, c.decision == CheckInDecision::accepted ? rec.targets : before);
    EXPECT_EQ(state->targets(), saved.after);
    EXPECT_EQ(state->profile.currentWeightKg, 79);
    // The answers are stored whatever becomes of the targets: with "checkInKeep" the profile takes
    // the extreme activity although the old targets stay.
    EXPECT_EQ(state->profile.activity, c.suggestsChange ? ActivityLevel::extreme : ActivityLevel::light);
    EXPECT_EQ(state->profile.lastCheckIn, today);
    EXPECT_EQ(state->profile.nextCheckIn, QStringLiteral("2025-03-12"));
    ASSERT_FALSE(state->weights.isEmpty());
    EXPECT_EQ(state->weights.last()->date, today);
    EXPECT_EQ(state->weights.last()->kg, 79);
    EXPECT_EQ(toastShown(), QString::fromUtf8(c.toast));
}

INSTANTIATE_TEST_SUITE_P(EachDecision, CheckInDecisionTest,
                         testing::Values(DecisionCase{"checkInAccept", CheckInDecision::accepted, true,
                                                      "Targets Recalculated. Next check-in: Wed, Mar 12."},
                                         DecisionCase{"checkInKeep", CheckInDecision::kept, true,
                                                      "Targets Maintained. Next check-in: Wed, Mar 12."},
                                         DecisionCase{"checkInFinish", CheckInDecision::noChange, false,
                                                      "No Change Required. Next check-in: Wed, Mar 12."}),
                         [](const testing::TestParamInfo<DecisionCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name and wants each name to be unique; the button names
                             // meet both rules.
                             return std::string(info.param.button);
                         });

TEST_F(CheckInReviewTest, ManualCheckInsEndTheToastWithTheInvitation)
{
    // An interval of 0 means no schedule, so the finished check-in leaves nextCheckIn empty and
    // the toast has no date to name.
    state->updateProfile([](Profile& p) { p.checkInDays = 0; });
    targetsAsSuggested();
    open();
    walkTo(4);
    click(QStringLiteral("checkInFinish"));
    EXPECT_EQ(toastShown(), QStringLiteral("No Change Required. Start your next check-in whenever you like."));
    EXPECT_FALSE(state->profile.nextCheckIn);
}

// The editor is opened twice, once to leave it and once to save. Only the second visit may close
// the check-in and change the state.
TEST_F(CheckInReviewTest, CustomizeStoresOnlyWhenTheEditorSaves)
{
    targetsAsSuggested();
    open();
    walkTo(4);
    // Read while the review is showing, so that the editor's starting kcal can be compared with
    // the recommendation it was opened from.
    const Recommendation rec = recommendationNow();
    click(QStringLiteral("checkInCustomize"));
    auto* editor = qobject_cast<TargetsEditor*>(nav->navigator->top());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->title(), QStringLiteral("Customize Targets"));
    EXPECT_EQ(editor->valuesInForce().kcal, rec.targets.kcal);
    // Leaving the editor keeps the review and stores nothing.
    click(editor->findChild<QWidget*>(QStringLiteral("pageBack")));
    EXPECT_EQ(nav->navigator->top(), flow());
    EXPECT_EQ(step(), 4);
    EXPECT_TRUE(state->checkIns.isEmpty());

    click(QStringLiteral("checkInCustomize"));
    // The editor is fetched again because the first one left the navigator with the back click;
    // its pointer must not be used any more.
    editor = qobject_cast<TargetsEditor*>(nav->navigator->top());
    ASSERT_TRUE(editor);
    auto* kcal = editor->field(QStringLiteral("kcal"));
    ASSERT_TRUE(kcal);
    // Selecting the text makes the typed digits replace the old number; without it "1900" would be
    // inserted into the value already there.
    kcal->lineEdit()->selectAll();
    QTest::keyClicks(kcal->lineEdit(), QStringLiteral("1900"));
    auto* save = editor->findChild<QPushButton*>(QStringLiteral("targetsSave"));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->text(), QStringLiteral("Use these targets"));
    click(save);
    EXPECT_FALSE(flow());
    ASSERT_EQ(state->checkIns.size(), 1);
    // The decision is stored as customized, and the typed 1,900 kcal must reach both the
    // check-in's "after" targets and the state's.
    EXPECT_EQ(state->checkIns.last()->decision, CheckInDecision::customized);
    EXPECT_EQ(state->checkIns.last()->after.kcal, 1900);
    EXPECT_EQ(state->targets().kcal, 1900);
    EXPECT_EQ(toastShown(), QStringLiteral("Targets Customized. Next check-in: Wed, Mar 12."));
}

TEST_F(CheckInReviewTest, AReachedGoalOffersMaintenance)
{
    open();
    // The entered 69 kg is below the 70 kg goal, which brings up the goal card. The progress rows
    // use this new weight before it is stored: 80 − 69 = 11 kg lost, and 1 kg lies between 69 and
    // 70.
    type(QStringLiteral("checkInWeight"), QStringLiteral("69"));
    walkTo(4);
    EXPECT_EQ(progressTitle(), QStringLiteral("Weight-loss progress"));
    EXPECT_EQ(row(QStringLiteral("Goal weight")), QStringLiteral("70 kg"));
    EXPECT_EQ(row(QStringLiteral("Total lost")), QStringLiteral("11 kg"));
    EXPECT_EQ(row(QStringLiteral("Remaining")), QStringLiteral("1 kg"));
    auto* goal = find<SectionCard>(QStringLiteral("checkInGoalCard"));
    ASSERT_TRUE(goal);
    EXPECT_EQ(goal->title(), QStringLiteral("You reached your goal weight"));
    auto* toMaintain = find<QPushButton>(QStringLiteral("checkInToMaintenance"));
    EXPECT_EQ(toMaintain->text(), QStringLiteral("Switch to Maintenance"));
    click(toMaintain);
    settle();
    // Under maintenance the title drops "loss", and the goal rows and the goal card disappear from
    // the page that is already open.
    EXPECT_EQ(progressTitle(), QStringLiteral("Weight progress"));
    EXPECT_FALSE(row(QStringLiteral("Goal weight")));
    EXPECT_FALSE(row(QStringLiteral("Remaining")));
    EXPECT_FALSE(find(QStringLiteral("checkInGoalCard")));
    EXPECT_EQ(flow()->answers().copy.goal, Goal::maintain);
    // The switch takes the weight just entered as the new goal weight, 69 instead of 70. Both
    // changes live in the flow's answers until a decision is clicked.
    EXPECT_EQ(flow()->answers().copy.goalWeightKg, 69);
    EXPECT_EQ(state->profile.goal, Goal::lose); // the copy only
    EXPECT_TRUE(state->checkIns.isEmpty());
}

TEST_F(CheckInReviewTest, TheReviewFollowsTheStateAndShowsReasonsAndNotes)
{
    // Intake on 5 of the last 7 days, and a 14-day interval reaching back further.
    for (int back = 0; back < 5; ++back)
        eat(Day::addDays(today, -back), 1850);
    // Ten days back is outside a 7-day period but inside a 14-day one, so this single meal tells
    // the two intervals apart.
    eat(Day::addDays(today, -10), 1000);
    // A target this high makes the recommendation a lower one. Together with the answer "not" on
    // the adherence step, that lower target is held back and rec.kept is true.
    state->setTargets(state->targets().copyWith({}, {.kcal = 3200}));
    open();
    walkTo(2);
    chooseAdherence("not");
    walkTo(4);
    EXPECT_EQ(row(QStringLiteral("Logged intake (review period)")), QStringLiteral("1,850 kcal/day on 5 of 7 days"));
    const Recommendation rec = recommendationNow();
    EXPECT_TRUE(rec.kept);
    QStringList reasons;
    for (const QLabel* l : findAll<QLabel>(QStringLiteral("checkInReason")))
        reasons.append(l->text());
    QStringList expected;
    for (const QString& r : rec.reasons)
        expected.append(QStringLiteral("• ") + r);
    // The labels must match the recommendation's reasons in text, number and order, each with a
    // bullet in front.
    EXPECT_EQ(reasons, expected);
    EXPECT_EQ(findAll<InfoBanner>(QStringLiteral("checkInNote")).size(), rec.notes.size());
    EXPECT_TRUE(find(QStringLiteral("checkInReviewLog")));

    // The average is over the logged days only: (5 × 1,850 + 1,000) ÷ 6.
    state->updateProfile([](Profile& p) { p.checkInDays = 14; });
    settle();
    // The review is still open when the interval changes, so the row has to refresh in place.
    // 10,250 ÷ 6 = 1,708.3, shown as 1,708; dividing by all 14 days would give about 732.
    EXPECT_EQ(row(QStringLiteral("Logged intake (review period)")), QStringLiteral("1,708 kcal/day on 6 of 14 days"));
}

TEST_F(CheckInReviewTest, Pictures)
{
    for (const int width : {1200, 600}) {
        open({width, 1000});
        // 69 kg reaches the goal, so the last step has a goal card to picture. Both values are
        // typed on the first step, before the loop walks on.
        type(QStringLiteral("checkInWeight"), QStringLiteral("69"));
        type(QStringLiteral("checkInWaist"), QStringLiteral("88"));
        for (int at = 0; at < CheckInFlow::stepCount; ++at) {
            walkTo(at);
            const QString name = QStringLiteral("check_in_step%1_%2").arg(at).arg(width);
            saveScreen(nav->window.get(), name);
        }
        // The review in full, taller than the window.
        nav->window->resize(width, 2000);
        // The layout has to adapt to the new height before the picture is taken.
        settle();
        saveScreen(nav->window.get(), QStringLiteral("check_in_review_full_%1").arg(width));
        // These checks make sure that the pictures really contain reasons, notes and the goal
        // card.
        EXPECT_FALSE(findAll<QLabel>(QStringLiteral("checkInReason")).isEmpty());
        EXPECT_FALSE(findAll<InfoBanner>(QStringLiteral("checkInNote")).isEmpty());
        EXPECT_TRUE(find(QStringLiteral("checkInGoalCard")));
    }
}

} // namespace

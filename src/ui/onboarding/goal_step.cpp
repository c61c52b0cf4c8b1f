/*
 * Asks for the goal and, unless it is to maintain, the weight to reach. A chosen card writes to
 * the draft and redraws through the flow, while an edited weight goes into the draft without a
 * redraw.
 */
#include "ui/onboarding/goal_step.h"

#include "core/units.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/weight_field.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/settings/editor_column.h"

#include <QVBoxLayout>

namespace {

QString goalSubtitle(Goal goal)
{
    switch (goal) {
    case Goal::lose:
        return GoalStep::tr("A moderate calorie deficit, with protein kept up.");
    case Goal::maintain:
        return GoalStep::tr("Eat at your estimated maintenance level.");
    case Goal::gain:
        break;
    }
    return GoalStep::tr("A modest calorie surplus to support gradual gain.");
}

} // namespace

GoalStep::GoalStep(OnboardingFlow& flow, QWidget* parent) : OnboardingStep(parent), flow_(flow)
{
    const Profile& profile = flow_.draft().profile;
    addLead(tr("What would you like to work toward? You can change your goal whenever you like."));
    // This order must match the values of Goal, because refresh() and card() use the position in
    // cards_ as the goal.
    for (const Goal goal : {Goal::lose, Goal::maintain, Goal::gain})
        cards_.push_back(addRadioCard(column(), label(goal), goalSubtitle(goal), [this, goal] {
            OnboardingDraft& draft = flow_.draft();
            draft.profile.goal = goal;
            draft.customKcal.reset(); // the new goal's suggestion is offered
            // A warning raised under the previous goal may no longer apply.
            flow_.clearWarning();
            flow_.redraw();
        }));
    goalWeight_ = new WeightField(tr("Goal weight"), profile.goalWeightKg, profile.units,
                                  tr("Current weight: %1").arg(Fmt::weight(profile.units, profile.startWeightKg)));
    goalWeight_->setObjectName(QStringLiteral("goalWeightField"));
    // An emptied field is stored as 0, which goalCheck() rejects as below 30 when the goal is to
    // lose or gain.
    connect(goalWeight_, &WeightField::changed, this,
            [this](std::optional<double> kg) { flow_.draft().profile.goalWeightKg = kg.value_or(0); });
    column()->addWidget(goalWeight_);
    refresh();
}

void GoalStep::refresh()
{
    const Profile& profile = flow_.draft().profile;
    for (size_t i = 0; i < cards_.size(); ++i)
        cards_[i]->setSelected(Goal(i) == profile.goal);
    goalWeight_->setMeasurement(profile.goalWeightKg, profile.units);
    // Hidden, the field keeps its weight in the draft until the flow replaces it on leaving the
    // step.
    goalWeight_->setVisible(profile.goal != Goal::maintain);
}

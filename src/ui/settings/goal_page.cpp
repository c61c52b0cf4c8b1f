/*
 * Builds the goal page: a radio card for each goal above a weight field, both writing to the
 * page's draft. goalContent returns the view with a refresh function, and it is refresh that marks
 * the card of the draft's goal and shows or hides the weight. goalProblem judges the draft and
 * gives a message for a goal weight that is out of range or on the wrong side of the current
 * weight.
 */
#include "ui/settings/goal_page.h"

#include "core/units.h"
#include "domain/models/profile.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/measurement_conversion.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/weight_field.h"
#include "ui/common/list_card/gap.h"
#include "ui/settings/edit_page.h"
#include "ui/settings/editor_column.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <vector>

namespace {

// The cards are made in this order, and refresh pairs cards[i] with goals[i].
constexpr Goal goals[] = {Goal::lose, Goal::maintain, Goal::gain};

std::optional<QString> goalProblem(const Profile& draft)
{
    if (draft.goal == Goal::maintain)
        return std::nullopt;
    // An emptied or mistyped field must not store a goal of 0 kg.
    if (draft.goalWeightKg < 30 || draft.goalWeightKg > 350)
        return QCoreApplication::translate("GoalPage", "Please check your goal weight.");
    // Equality counts as a problem too: choosing Maintain at 80 kg sets the goal weight to 80, so
    // switching to Lose afterwards needs a figure below 80 first.
    if (draft.goal == Goal::lose && draft.goalWeightKg >= draft.currentWeightKg)
        return QCoreApplication::translate(
            "GoalPage", "For weight loss, your goal weight should be below your current weight. To hold your "
                        "weight, choose Maintain Weight.");
    if (draft.goal == Goal::gain && draft.goalWeightKg <= draft.currentWeightKg)
        return QCoreApplication::translate("GoalPage",
                                           "For weight gain, your goal weight should be above your current weight.");
    return std::nullopt;
}

EditPage::Content goalContent(Profile& draft, std::function<void()> onChanged)
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("goalContent"));
    QVBoxLayout* column = editorColumn(view);

    // Made before the cards because their handlers capture the field, but added to the column
    // after them so that it sits below. The gap is inside the box, so hiding the box takes the gap
    // along.
    auto* weightBox = new QWidget;
    auto* weightColumn = new QVBoxLayout(weightBox);
    weightColumn->setContentsMargins(0, 0, 0, 0);
    weightColumn->setSpacing(0);
    weightColumn->addWidget(new Gap(12, weightBox));
    auto* weight =
        new WeightField(QCoreApplication::translate("GoalPage", "Goal weight"), draft.goalWeightKg, draft.units,
                        QCoreApplication::translate("GoalPage", "Current weight: %1")
                            .arg(Fmt::weight(draft.units, draft.currentWeightKg)),
                        weightBox);
    weight->setObjectName(QStringLiteral("goalWeightField"));
    // A field without a value stores 0, which is below goalProblem's lower bound of 30. `draft` is
    // held by reference here and in the cards, so it must outlive the view.
    QObject::connect(weight, &WeightField::changed, weight,
                     [&draft](std::optional<double> kg) { draft.goalWeightKg = kg.value_or(0); });
    weightColumn->addWidget(weight);

    std::vector<ChoiceCard*> cards;
    for (const Goal goal : goals) {
        ChoiceCard* card = addRadioCard(column, label(goal), {}, [&draft, onChanged, weight, goal] {
            draft.goal = goal;
            if (goal == Goal::maintain) {
                draft.goalWeightKg = draft.currentWeightKg;
                // The field shows the new goal weight when another goal brings it back.
                weight->numField()->setText(MeasurementConversion::weightText(draft.goalWeightKg, draft.units));
            }
            onChanged();
        });
        card->setObjectName(QStringLiteral("goalCard_") + enumName(goal));
        cards.push_back(card);
    }
    column->addWidget(weightBox);

    auto refresh = [&draft, cards, weightBox] {
        for (size_t i = 0; i < cards.size(); ++i)
            cards[i]->setSelected(goals[i] == draft.goal);
        weightBox->setVisible(draft.goal != Goal::maintain);
    };
    refresh();
    return {view, refresh};
}

} // namespace

EditPage* makeGoalPage()
{
    return withName(new EditPage(QCoreApplication::translate("GoalPage", "Goal"), goalContent, goalProblem, true),
                    "goalPage");
}

/*
 * Builds four settings pages, each from a content function that receives the page's draft and an
 * onChanged callback. A content function returns the editor widget together with a function that
 * shows the draft again, which may be empty. The callbacks hold the draft by reference, so the
 * draft must outlive the widgets. The carbohydrate page also supplies a check that can return a
 * message about the draft.
 */
#include "ui/settings/plan_pages.h"

#include "domain/models/profile.h"
#include "domain/nutrients.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/list_card/gap.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/settings/activity_chooser.h"
#include "ui/settings/edit_page.h"
#include "ui/settings/editor_column.h"
#include "ui/settings/low_carb_chooser.h"
#include "ui/settings/meals_per_day_editor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {

EditPage::Content activityContent(Profile& draft, std::function<void()> onChanged)
{
    // The callback keeps its own copy of onChanged, because the parameter is gone once this
    // function returns. The draft is written first, so onChanged already sees the new level.
    auto* chooser = new ActivityChooser(draft.activity, [&draft, onChanged](ActivityLevel level) {
        draft.activity = level;
        onChanged();
    });
    return {chooser, [chooser, &draft] { chooser->setValue(draft.activity); }};
}

std::optional<QString> carbTargetProblem(const Profile& draft)
{
    // The custom amount counts only while the custom level is chosen; with another level, a
    // leftover 5 g does not matter. Both 10 and 300 g are accepted.
    if (draft.lowCarb == LowCarbLevel::custom && (draft.customNet < 10 || draft.customNet > 300))
        return QCoreApplication::translate("PlanPages", "Choose a custom target between 10 and 300 g.");
    return std::nullopt;
}

EditPage::Content carbTargetContent(Profile& draft, std::function<void()> onChanged)
{
    // The chooser reports its target field's keystrokes too; typing must leave a shown
    // message in place, as in any text field. Only a new level is a choice.
    auto level = std::make_shared<LowCarbLevel>(draft.lowCarb);
    auto* chooser = new LowCarbChooser(draft, [&draft, onChanged, level] {
        // Typing 5 and then 50 into the target field leaves the level at custom, so both reports
        // end here.
        if (draft.lowCarb == *level)
            return;
        *level = draft.lowCarb;
        // The level is remembered before this call, so a report that arrives while onChanged runs
        // is not taken for another new choice.
        onChanged();
    });
    return {chooser, [chooser] { chooser->refresh(); }};
}

// The order here is the order of the cards on the page, and refresh below pairs cards and policies
// by index.
constexpr SugarAlcoholPolicy policies[] = {SugarAlcoholPolicy::none, SugarAlcoholPolicy::erythritolOnly,
                                           SugarAlcoholPolicy::erythritolPlusHalf};

EditPage::Content netCarbContent(Profile& draft, std::function<void()> onChanged)
{
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("netCarbContent"));
    QVBoxLayout* column = editorColumn(view);
    column->addWidget(textLabel(
        QCoreApplication::translate("PlanPages",
                                    "Net carbs = total carbohydrates \u2212 fibre. Sugar alcohols are absorbed "
                                    "to different degrees, so they are only subtracted if you choose to. This "
                                    "applies to custom foods where you enter sugar alcohols."),
        TdTextRole::bodyMedium, {.wrap = true}, view));
    column->addWidget(new Gap(12, view));
    std::vector<ChoiceCard*> cards;
    for (const SugarAlcoholPolicy policy : policies) {
        // The policy is captured by value, as the loop variable changes with each round.
        ChoiceCard* card = addRadioCard(column, label(policy), description(policy), [&draft, onChanged, policy] {
            draft.sugarAlcohol = policy;
            onChanged();
        });
        card->setObjectName(QStringLiteral("policyCard_") + enumName(policy));
        cards.push_back(card);
    }
    // Takes a copy of the card list, since the local one ends with this function. Comparing every
    // card with the draft also clears the card chosen before.
    auto refresh = [&draft, cards] {
        for (size_t i = 0; i < cards.size(); ++i)
            cards[i]->setSelected(policies[i] == draft.sugarAlcohol);
    };
    // The cards are built without being told the current policy, so this first call marks the
    // stored one.
    refresh();
    return {view, refresh};
}

EditPage::Content mealsContent(Profile& draft, std::function<void()> onChanged)
{
    // The editor shows its own changes.
    return {new MealsPerDayEditor(draft, std::move(onChanged)), {}};
}

} // namespace

EditPage* makeActivityPage()
{
    return withName(new EditPage(QCoreApplication::translate("PlanPages", "Activity Level"), activityContent, {}, true),
                    "activityPage");
}

EditPage* makeCarbTargetPage()
{
    // Unlike the other pages here, this one passes a check, because the custom amount is typed
    // freely and can be out of range.
    return withName(new EditPage(QCoreApplication::translate("PlanPages", "Carbohydrate Target"), carbTargetContent,
                                 carbTargetProblem, true),
                    "carbTargetPage");
}

EditPage* makeNetCarbPage()
{
    return withName(new EditPage(QCoreApplication::translate("PlanPages", "Net Carb Calculation"), netCarbContent),
                    "netCarbPage");
}

EditPage* makeMealsPerDayPage()
{
    return withName(new EditPage(QCoreApplication::translate("PlanPages", "Meals Per Day"), mealsContent),
                    "mealsPerDayPage");
}

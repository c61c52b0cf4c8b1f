/*
 * Builds setup steps that consist of a lead paragraph and one editor working on the flow's draft.
 * An editor reports a change through a callback that ends in flow.redraw(); where the report
 * carries values, the callback writes them to the draft first. EditorStep keeps a closure that
 * shows its editor again from the draft, and refresh() runs it. The callbacks hold the flow by
 * reference, so the flow must outlive the steps.
 */
#include "ui/onboarding/profile_editor_steps.h"

#include "ui/common/text_icon/text_label.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/onboarding/onboarding_step.h"
#include "ui/settings/activity_chooser.h"
#include "ui/settings/check_in_frequency_chooser.h"
#include "ui/settings/food_prefs_editor.h"
#include "ui/settings/low_carb_chooser.h"
#include "ui/settings/meals_per_day_editor.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace {

// A lead paragraph and an editor, refreshed by `show`.
class EditorStep : public OnboardingStep {
public:
    explicit EditorStep(const QString& lead) { addLead(lead); }

    // Puts the editor into the column and returns it, so that the caller can name it. `show` is
    // bound to the editor in a closure without parameters, which lets EditorStep hold editors of
    // different types without being a template. There is one slot: a second call would replace the
    // refresh of the first editor. `show` is not run here, so the editor has to be constructed
    // with the current answers.
    template <typename Editor>
    Editor* add(Editor* editor, std::function<void(Editor&)> show)
    {
        column()->addWidget(editor);
        show_ = [editor, show = std::move(show)] { show(*editor); };
        return editor;
    }
    void refresh() override
    {
        // Empty when no editor came through add(), as in makeMealsStep(); calling an empty
        // std::function would throw.
        if (show_)
            show_();
    }

private:
    std::function<void()> show_;
};

// Gives the member refresh() the form of a free function, which add() can take as its `show`.
template <typename Editor>
void refreshEditor(Editor& editor)
{
    editor.refresh();
}

// The profile editors that edit the working copy in place and report without arguments.
template <typename Editor>
OnboardingStep* profileEditorStep(OnboardingFlow& flow, const QString& lead, const QString& objectName)
{
    auto* step = new EditorStep(lead);
    // The profile is already changed when the editor reports, so the callback only redraws. The
    // std::function type is spelled out because add() deduces Editor from both arguments, and a
    // plain function or a lambda would not match there.
    auto* editor = step->add(new Editor(flow.draft().profile, [&flow] { flow.redraw(); }),
                             std::function<void(Editor&)>(refreshEditor<Editor>));
    editor->setObjectName(objectName);
    return step;
}

} // namespace

// ActivityChooser reports the chosen level instead of editing the profile, so this step is wired
// by hand rather than through profileEditorStep().
OnboardingStep* makeActivityStep(OnboardingFlow& flow)
{
    auto* step =
        new EditorStep(OnboardingFlow::tr("Choose the description closest to a normal week. This is used to "
                                          "estimate how much energy you use each day, and you can change it at "
                                          "any time."));
    auto* chooser = step->add(new ActivityChooser(flow.draft().profile.activity,
                                                  [&flow](ActivityLevel level) {
                                                      // Has to come before redraw(): the show function
                                                      // below reads the level back from the draft.
                                                      flow.draft().profile.activity = level;
                                                      flow.redraw();
                                                  }),
                              std::function<void(ActivityChooser&)>(
                                  [&flow](ActivityChooser& c) { c.setValue(flow.draft().profile.activity); }));
    chooser->setObjectName(QStringLiteral("activityChooser"));
    return step;
}

OnboardingStep* makeMealsStep(OnboardingFlow& flow)
{
    auto* step = new EditorStep(OnboardingFlow::tr("Your daily targets are shared across these meals. You can skip any "
                                                   "meal on any day without causing problems."));
    // The heading stands above the lead on this page.
    auto* layout = qobject_cast<QVBoxLayout*>(step->layout());
    // Position 0 is in front of the lead that the constructor added, which gives heading, lead,
    // editor. The layout is taken from step->layout() because column() is protected.
    layout->insertWidget(0, textLabel(OnboardingFlow::tr("How many meals do you normally eat each day?"),
                                      TdTextRole::titleLarge, {.wrap = true}));
    // The editor shows its own changes; the step has nothing else to bring up to date.
    auto* editor = new MealsPerDayEditor(flow.draft().profile, [&flow] { flow.redraw(); });
    editor->setObjectName(QStringLiteral("mealsEditor"));
    layout->addWidget(editor);
    return step;
}

OnboardingStep* makeFoodPrefsStep(OnboardingFlow& flow)
{
    return profileEditorStep<FoodPrefsEditor>(
        flow,
        OnboardingFlow::tr("Recipe suggestions and \"What Can I Eat?\" respect these choices. Allergies are treated "
                           "separately from dislikes and are never suggested."),
        QStringLiteral("foodPrefsEditor"));
}

OnboardingStep* makeLowCarbStep(OnboardingFlow& flow)
{
    return profileEditorStep<LowCarbChooser>(
        flow,
        OnboardingFlow::tr("Choose how low you want your carbohydrates to be. Low "
                           "carb does not have to mean keto; pick the level you can "
                           "keep up."),
        QStringLiteral("lowCarbChooser"));
}

OnboardingStep* makeCheckInStep(OnboardingFlow& flow)
{
    OnboardingDraft& draft = flow.draft();
    auto* step = new EditorStep(OnboardingFlow::tr("Your needs change as your weight and activity change. A progress "
                                                   "check-in reviews your trend and suggests updated targets. Nothing "
                                                   "changes unless you approve it."));
    auto* chooser = step->add(new CheckInFrequencyChooser(draft.profile.checkInDays, draft.customDays,
                                                          [&flow](int days, int customDays) {
                                                              // The interval belongs to the profile, while the
                                                              // custom number is kept beside it in the draft. Both
                                                              // are stored before redraw(), so that setValue()
                                                              // below receives a matching pair.
                                                              flow.draft().profile.checkInDays = days;
                                                              flow.draft().customDays = customDays;
                                                              flow.redraw();
                                                          }),
                              std::function<void(CheckInFrequencyChooser&)>([&flow](CheckInFrequencyChooser& c) {
                                  c.setValue(flow.draft().profile.checkInDays, flow.draft().customDays);
                              }));
    chooser->setObjectName(QStringLiteral("checkInChooser"));
    return step;
}

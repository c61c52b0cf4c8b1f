/*
 * Leads the user through the setup pages, all of which edit one shared draft. next() checks the
 * current page, completes the values that depend on it and shows the following page; on the last
 * page it hands the profile and targets to the app state instead. Pages are built anew each time
 * they are shown, so they take their contents from the draft, and a change on a page returns to it
 * through redraw().
 */
#include "ui/onboarding/onboarding_flow.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/behaviour/submit_on_enter.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/onboarding/body_style_step.h"
#include "ui/onboarding/calories_step.h"
#include "ui/onboarding/goal_step.h"
#include "ui/onboarding/personal_step.h"
#include "ui/onboarding/profile_editor_steps.h"
#include "ui/onboarding/review_step.h"
#include "ui/onboarding/start_step.h"
#include "ui/onboarding/welcome_step.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <array>

// The array holds the source texts and tr() looks them up on each call. A step out of range is
// clamped: -1 gives the first title and 12 the last.
QString onboardingStepTitle(int step)
{
    static const std::array<const char*, onboardingStepCount> titles{
        QT_TRANSLATE_NOOP("OnboardingFlow", "Welcome"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Personal Information"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Current Body Style"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Goal"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Activity Level"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Meals Per Day"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Food Preferences"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Low-Carb Preference"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Your Calories & Macros"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Progress Check-Ins"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Review"),
        QT_TRANSLATE_NOOP("OnboardingFlow", "Start")};
    return OnboardingFlow::tr(titles[size_t(std::clamp(step, 0, onboardingStepCount - 1))]);
}

OnboardingFlow::OnboardingFlow(QWidget* parent) : StepFrame(true, parent)
{
    setObjectName(QStringLiteral("onboardingFlow"));
    connect(this, &StepFrame::mainPressed, this, &OnboardingFlow::next);
    connect(this, &StepFrame::backPressed, this, &OnboardingFlow::stepBack);
    // Enter takes the same path as the main button, checks included.
    submitOnEnter(this, [this] { next(); });
    showStepAt(0);
}

// Null when there is no body or it is not an OnboardingStep, so callers have to test it.
OnboardingStep* OnboardingFlow::currentStep() const
{
    return qobject_cast<OnboardingStep*>(stepBody());
}

EnergyEstimate OnboardingFlow::energy()
{
    return draftEnergy(StateAccess::appRead(), draft_);
}

Targets OnboardingFlow::chosen()
{
    return draftChosen(StateAccess::appRead(), draft_);
}

void OnboardingFlow::next()
{
    if (started_)
        return; // a second press before the root swapped the views
    const int at = step();
    if (const std::optional<QString> message = onboardingCheck(at, draft_)) {
        // The first step's warning is about its one check box, which it then describes.
        QWidget* about = at == 0 && stepBody() ? stepBody()->findChild<QWidget*>(QStringLiteral("ackCard")) : nullptr;
        setWarning(*message, about);
        return;
    }
    AppState& state = StateAccess::appRead();
    if (at == 1) {
        // The check above has already accepted the age, so it parses here. An age of 40 on 15 June
        // 2025 becomes 15 June 1985.
        draft_.profile.birthDate = birthDateForAge(parseNumber(draft_.age).value_or(0), state.now());
        draft_.profile.firstName = draft_.name.trimmed();
    }
    // The weight field is hidden for this goal and may hold an old value or 0, so the goal weight
    // is set to the start weight.
    if (at == 3 && draft_.profile.goal == Goal::maintain)
        draft_.profile.goalWeightKg = draft_.profile.startWeightKg;
    if (at == onboardingStepCount - 1) {
        // Set before the state is told, so that another press during or after that call does
        // nothing.
        started_ = true;
        draft_.profile.disclaimer = true;
        const Targets targets = chosen();
        // The root shows the shell when this notifies.
        state.completeOnboarding(draft_.profile, targets);
        return;
    }
    // CaloriesStep fills its field from this text when it is built, so it must be ready before the
    // next page is shown. A typed target wins over the suggestion.
    if (at == 7)
        draft_.kcal = Fmt::g(draft_.customKcal.value_or(energy().target));
    showStepAt(at + 1);
}

void OnboardingFlow::stepBack()
{
    if (step() > 0)
        showStepAt(step() - 1);
}

void OnboardingFlow::jump(int to)
{
    // Read before showStepAt() replaces the page whose position this is.
    const int scrolled = pageBody() ? pageBody()->verticalScrollBar()->value() : 0;
    showStepAt(to);
    // The new page gets its height from its layout, which is laid out on the event loop: once
    // that is done its scroll range holds the place.
    QPointer<PageBody> body = pageBody();
    // The guarded pointer covers a page that is replaced before the timer fires, and passing this
    // as context drops the call if the flow itself is gone.
    QTimer::singleShot(0, this, [body, scrolled] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (body)
            body->verticalScrollBar()->setValue(scrolled);
    });
}

void OnboardingFlow::clearWarning()
{
    setWarning({});
}

// Refreshes the page on show only; others read the draft when they are built.
void OnboardingFlow::redraw()
{
    if (OnboardingStep* page = currentStep())
        page->refresh();
}

void OnboardingFlow::showStepAt(int to)
{
    // A warning belongs to the page that raised it, so it goes with every change of page.
    setWarning({});
    if (to == 0)
        setMainButton(tr("Get started"));
    else if (to == onboardingStepCount - 1)
        setMainButton(tr("Start"), MaterialIcon::check);
    else
        setMainButton(tr("Next"));
    // The new page is built before showStep() runs, so during its constructor currentStep() does
    // not yet return it.
    showStep(to, onboardingStepCount, onboardingStepTitle(to), buildStep(to));
}

// Returns a new page without a parent. Position 11 and anything unlisted give the last page.
OnboardingStep* OnboardingFlow::buildStep(int at)
{
    switch (at) {
    case 0:
        return new WelcomeStep(*this);
    case 1:
        return new PersonalStep(*this);
    case 2:
        return new BodyStyleStep(*this);
    case 3:
        return new GoalStep(*this);
    case 4:
        return makeActivityStep(*this);
    case 5:
        return makeMealsStep(*this);
    case 6:
        return makeFoodPrefsStep(*this);
    case 7:
        return makeLowCarbStep(*this);
    case 8:
        return new CaloriesStep(*this);
    case 9:
        return makeCheckInStep(*this);
    case 10:
        return new ReviewStep(*this);
    default:
        return new StartStep(*this);
    }
}

/*
 * Runs the check-in as five numbered steps over one CheckInAnswers. The constructor fills the
 * answers from the stored profile and the last week's figures; the steps then edit them through
 * answers(). Moves between steps go through showStepAt(), which builds the step's widget anew, so
 * whatever must survive a move has to be in the answers. The review ends in finish(), directly or
 * by way of the targets editor, and finished_ lets that happen once.
 */
#include "ui/checkin/check_in_flow.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/range_stats.h"
#include "domain/recalibration/recommendation.h"
#include "ui/checkin/check_in_review.h"
#include "ui/checkin/check_in_steps.h"
#include "ui/common/behaviour/submit_on_enter.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/plain_tool_tip.h"
#include "ui/settings/targets_editor.h"
#include "ui/theme/theme.h"

#include <QPointer>
#include <QPushButton>

#include <array>
#include <cmath>

namespace {

// Limits in kilograms, whatever units the profile shows. Both ends are accepted: 30 and 350 pass,
// 29.9 and 350.1 do not.
constexpr double minWeightKg = 30;
constexpr double maxWeightKg = 350;

bool outOfRange(double kg)
{
    return kg < minWeightKg || kg > maxWeightKg;
}

// Has to be given the profile as it stands after the save, because the next check-in's date is
// taken from it. A date that is absent or not a valid day key gives the open-ended sentence
// instead.
QString toastText(CheckInDecision decision, const Profile& stored)
{
    const QString next = stored.nextCheckIn && Day::isValidKey(*stored.nextCheckIn)
                             ? CheckInFlow::tr("Next check-in: %1.").arg(Day::medium(*stored.nextCheckIn))
                             : CheckInFlow::tr("Start your next check-in whenever you like.");
    return CheckInFlow::tr("%1. %2", "what was decided, then when the next check-in is").arg(label(decision), next);
}

} // namespace

QString checkInStepTitle(int step)
{
    // The table holds untranslated text marked for extraction, and tr() translates it at each
    // call, so a static table does not freeze the language.
    static const std::array<const char*, CheckInFlow::stepCount> titles{
        QT_TRANSLATE_NOOP("CheckInFlow", "Measurements"), QT_TRANSLATE_NOOP("CheckInFlow", "Activity"),
        QT_TRANSLATE_NOOP("CheckInFlow", "Your Plan"), QT_TRANSLATE_NOOP("CheckInFlow", "Body Shape"),
        QT_TRANSLATE_NOOP("CheckInFlow", "Your Updated Targets")};
    // Clamping keeps the index inside the table: -1 gives the first title and 7 gives the last.
    return CheckInFlow::tr(titles[size_t(std::clamp(step, 0, CheckInFlow::stepCount - 1))]);
}

std::optional<QString> checkInPlanMessage(const CheckInAnswers& answers)
{
    if (!answers.adherence)
        return CheckInFlow::tr("Please choose how closely you have been following your plan.");
    // The goal weight is not checked for maintenance, where the plan needs no target to move
    // toward. When losing or gaining, an emptied field's 0 is below 30 and is caught here.
    if (answers.copy.goal != Goal::maintain && outOfRange(answers.copy.goalWeightKg))
        return CheckInFlow::tr("Please check your goal weight.");
    return std::nullopt;
}

CheckInFlow::CheckInFlow(QWidget* parent) : StepFrame(false, parent)
{
    setObjectName(QStringLiteral("checkInFlow"));
    AppState& state = StateAccess::appRead();
    // Going through JSON gives a separate profile, so edits in the steps leave the stored one
    // alone until finish().
    answers_.copy = Profile::fromJson(state.profile.toJson());
    const QString today = state.today();
    // Today and the six days before it make a seven-day window. With no exercise days the field
    // stays blank rather than showing 0; average steps are rounded to a whole number, so 8432.6 is
    // offered as 8433.
    const RangeStats week = state.stats(Day::addDays(today, -6), today);
    if (week.exerciseDays > 0)
        answers_.exerciseDays = QString::number(week.exerciseDays);
    if (week.avgSteps)
        answers_.steps = QString::number(std::llround(*week.avgSteps));
    // Shows the profile's body style as a starting point. stylePicked stays false, so finish()
    // does not record it as an answer of this check-in.
    answers_.body = answers_.copy.currentBody;

    auto* skip = new QPushButton(tr("Skip"));
    // showStepAt() finds the button by this name, so the two strings must stay the same.
    skip->setObjectName(QStringLiteral("checkInSkip"));
    TdTheme::setComponent(skip, TdComponent::textButton);
    connect(skip, &QPushButton::clicked, this, &CheckInFlow::skip);
    addExtraButton(skip);

    // The arrow above and Back below do different things, and their names say which.
    backArrow()->setAccessibleName(tr("Leave check-in"));
    setPlainToolTip(backArrow(), tr("Leave check-in"));
    backButton()->setAccessibleName(tr("Back to previous step"));

    connect(this, &StepFrame::mainPressed, this, &CheckInFlow::next);
    connect(this, &StepFrame::backPressed, this, &CheckInFlow::stepBack);
    submitOnEnter(this, [this] { next(); });
    // Comes last because showing a step sets the visibility of the Skip button, which must have
    // been added by then.
    showStepAt(0);
}

// Step 0 requires a weight in range and step 2 an acceptable plan; the other steps move on
// unchecked. When a check fails, the warning is set and the step stays as it is, with its fields.
void CheckInFlow::next()
{
    const int at = step();
    // Enter calls this on the review too, where a decision button has to be used instead.
    if (at >= reviewStep)
        return;
    std::optional<QString> message;
    if (at == 0 && outOfRange(answers_.copy.currentWeightKg))
        message = tr("Please enter your current weight.");
    else if (at == 2)
        message = checkInPlanMessage(answers_);
    if (message) {
        setWarning(*message);
        return;
    }
    showStepAt(at + 1);
}

void CheckInFlow::stepBack()
{
    if (step() > 0)
        showStepAt(step() - 1);
}

void CheckInFlow::skip()
{
    // Drops a picture chosen earlier on this step, so that finish() stores no body style for a
    // skipped step.
    answers_.stylePicked = false;
    showStepAt(reviewStep);
}

void CheckInFlow::clearWarning()
{
    setWarning({});
}

void CheckInFlow::redraw()
{
    if (finished_)
        return; // closing; the stored check-in changed the state
    showStepAt(step());
}

void CheckInFlow::backToMeasurements()
{
    showStepAt(0);
}

void CheckInFlow::finish(const Recommendation& recommendation, const Targets& chosen, CheckInDecision decision)
{
    if (finished_)
        return;
    // Set before saving, since the save changes the state and the review answers a state change
    // with redraw(), which must find this set. It also stops a second decision from storing
    // another check-in.
    finished_ = true;
    AppState& state = StateAccess::appRead();
    AppState::CheckInMeasures measures;
    measures.waist = answers_.waist;
    // The fields' ranges only warn, but a number past what it measures is kept as none.
    measures.bodyFat = parseNumberIn(answers_.bodyFat, NumberLimits::percent);
    measures.exerciseDays = parseNumberIn(answers_.exerciseDays, NumberLimits::daysPerWeek);
    // An empty or out-of-range entry leaves the steps unset; a valid one is rounded to a whole
    // number.
    if (const std::optional<double> steps = parseNumberIn(answers_.steps, NumberLimits::dailySteps))
        measures.steps = int(std::round(*steps));
    if (answers_.stylePicked)
        measures.body = answers_.body;
    state.saveCheckIn(answers_.copy, recommendation, chosen, decision, answers_.adherence, measures);
    // The page is going: the message belongs to the window.
    const QPointer<QWidget> host = window();
    // Built after the save, so that it names the new date, and before back(), after which the code
    // uses no member of this page. The QPointer turns null if the window is destroyed in the
    // meantime.
    const QString message = toastText(decision, state.profile);
    back();
    if (host)
        toast(host, message);
}

void CheckInFlow::customize(const Recommendation& recommendation)
{
    Navigator* navigator = Navigator::of(this);
    if (!navigator || finished_)
        return;
    TargetsEditor::Fields fields;
    fields.current = recommendation.targets;
    // The editor opens with the suggestion as both the starting values and the recommended ones to
    // compare with.
    fields.recommended = recommendation.targets.copyWith({});
    fields.title = tr("Customize Targets");
    fields.saveLabel = tr("Use these targets");
    // The estimate's floor becomes the editor's lower limit for calories.
    fields.minKcal = recommendation.estimate.floor;
    // The recommendation is captured by value because the reference comes from a button on the
    // review, and that step may be rebuilt while the editor is open. If the editor returns no
    // targets, the review simply stays.
    navigator->push<Targets>(new TargetsEditor(fields),
                             guarded(this, [this, recommendation](std::optional<Targets> targets) {
                                 if (targets && isPushed())
                                     finish(recommendation, *targets, CheckInDecision::customized);
                             }));
}

// Changes the working copy alone. Setting the goal weight to the current one leaves no distance to
// cover, and redrawing the review asks for a recommendation based on the new goal.
void CheckInFlow::switchToMaintenance()
{
    answers_.copy.goal = Goal::maintain;
    answers_.copy.goalWeightKg = answers_.copy.currentWeightKg;
    redraw();
}

void CheckInFlow::showStepAt(int to)
{
    // Clears a warning left from the step being left, so it does not appear over the next one.
    setWarning({});
    setMainButton(to == 3 ? tr("Review targets") : tr("Next"));
    if (QPushButton* skip = findChild<QPushButton*>(QStringLiteral("checkInSkip")))
        skip->setVisible(to == 3);
    // Hides the bar on the review, which brings its own decision buttons and its own way back.
    setButtonBarVisible(to < reviewStep);
    showStep(to, stepCount, tr("Check-In · %1").arg(checkInStepTitle(to)), buildStep(to));
}

QWidget* CheckInFlow::buildStep(int at)
{
    switch (at) {
    case 0:
        return makeMeasureStep(*this);
    case 1:
        return makeActivityStep(*this);
    case 2:
        return makePlanStep(*this);
    case 3:
        return makeShapeStep(*this);
    // Step 4, the review, lands here; its recommendation is worked out each time the widget is
    // built.
    default:
        return makeReviewStep(*this);
    }
}

/*
 * Builds the last step of the check-in: progress so far, suggested targets with their reasons, an
 * optional offer to move to maintenance, and the decision buttons. The recommendation is computed
 * from the flow's working copy, not from the stored profile, each time the step is built. Building
 * it stores nothing; the buttons call back into the flow, which saves or moves. A state change
 * while the step exists makes the flow build it again, so the cards need no updating of their own.
 */
#include "ui/checkin/check_in_review.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/range_stats.h"
#include "domain/calc/trend_calculator.h"
#include "domain/recalibration/recommendation.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/common/control/tonal_button.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/nutrition/targets_comparison.h"
#include "ui/common/page/shell_nav.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

QVBoxLayout* reviewColumn(QWidget* box, int spacing)
{
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// Small print for estimates and the closing disclaimer. It wraps, so a long sentence does not
// force the page wider.
QLabel* mutedSmall(const QString& text)
{
    QLabel* label = textLabel(text, TdTextRole::bodySmall, {.wrap = true});
    TdTheme::setTextTone(label, TdTextTone::muted);
    return label;
}

QString progressTitle(Goal goal)
{
    switch (goal) {
    case Goal::lose:
        return QCoreApplication::translate("CheckInReview", "Weight-loss progress");
    case Goal::gain:
        return QCoreApplication::translate("CheckInReview", "Weight-gain progress");
    case Goal::maintain:
        break;
    }
    return QCoreApplication::translate("CheckInReview", "Weight progress");
}

// Mixes two sources on purpose: the starting weight is the stored profile's, while the current
// weight, goal and units come from the working copy and so reflect what was just entered. The
// trend and the intake figures come from the app state.
QWidget* progressCard(AppState& state, const Profile& copy)
{
    const UnitSystem units = copy.units;
    const Profile& stored = state.profile;
    const WeightTrend trend = state.trend();
    const RangeStats period = state.reviewPeriodStats();
    // With a maintenance goal the goal weight and the remaining distance are left out.
    const bool towardGoal = copy.goal != Goal::maintain;

    auto* box = new QWidget;
    QVBoxLayout* rows = reviewColumn(box, 0);
    auto add = [rows](const QString& label, const QString& value) { rows->addWidget(new LabelValueRow(label, value)); };
    add(QCoreApplication::translate("CheckInReview", "Starting weight"), Fmt::weight(units, stored.startWeightKg));
    add(QCoreApplication::translate("CheckInReview", "Current weight"), Fmt::weight(units, copy.currentWeightKg));
    if (towardGoal)
        add(QCoreApplication::translate("CheckInReview", "Goal weight"), Fmt::weight(units, copy.goalWeightKg));
    // The sign picks the label and the amount is shown without it. From 90 kg to 84.5 kg the
    // difference is -5.5, giving "Total lost" and 5.5 kg. No change at all also takes the "lost"
    // label, with an amount of zero.
    const double moved = copy.currentWeightKg - stored.startWeightKg;
    add(moved > 0 ? QCoreApplication::translate("CheckInReview", "Total gained")
                  : QCoreApplication::translate("CheckInReview", "Total lost"),
        Fmt::weight(units, std::abs(moved)));
    // A plain distance, the same for losing and gaining: at 84.5 kg with a goal of 80 kg, 4.5 kg
    // remain.
    if (towardGoal)
        add(QCoreApplication::translate("CheckInReview", "Remaining"),
            Fmt::weight(units, std::abs(copy.goalWeightKg - copy.currentWeightKg)));
    // A missing value means there is no weekly figure to show. A change of exactly 0 is a result
    // and is shown as one.
    const std::optional<double> weekly = TrendCalculator::weeklyChange(trend);
    add(QCoreApplication::translate("CheckInReview", "Average weekly change"),
        weekly ? QCoreApplication::translate("CheckInReview", "%1/week").arg(Fmt::weightDelta(units, *weekly))
               : QCoreApplication::translate("CheckInReview", "Not enough data"));
    // The slope is a weekly rate, scaled here to 30 days: -0.35 kg a week gives -0.35 × 30 / 7 =
    // -1.5 kg. The multiplication comes first and in floating point; 30 / 7 by itself would be
    // integer division and give 4.
    add(QCoreApplication::translate("CheckInReview", "30-day trend"),
        trend.slope30 ? QCoreApplication::translate("CheckInReview", "%1 over 30 days")
                            .arg(Fmt::weightDelta(units, *trend.slope30 * 30 / 7))
                      : QCoreApplication::translate("CheckInReview", "Not enough data"));
    // The day counts stand beside the average so that a reader can judge how much logging is
    // behind it. With no logged day there is no average to show, and the text says so.
    add(QCoreApplication::translate("CheckInReview", "Logged intake (review period)"),
        period.loggedDays > 0 ? QCoreApplication::translate("CheckInReview", "%1 kcal/day on %2 of %3 days")
                                    .arg(Fmt::thousands(period.avg.kcal()), QString::number(period.loggedDays),
                                         QString::number(period.days))
                              : QCoreApplication::translate("CheckInReview", "No food logged"));
    auto* card = new SectionCard(box, progressTitle(copy.goal));
    card->setObjectName(QStringLiteral("checkInProgressCard"));
    return card;
}

// Compares the targets in force with the suggested ones, then explains the suggestion. Reasons are
// bullets in the text, while notes are set apart as banners.
QWidget* targetsCard(const Targets& current, const Recommendation& rec)
{
    auto* box = new QWidget;
    QVBoxLayout* column = reviewColumn(box, 8);
    column->addWidget(new TargetsComparison(current, rec.targets,
                                            QCoreApplication::translate("CheckInReview", "Current"),
                                            QCoreApplication::translate("CheckInReview", "Suggested")));
    column->addSpacing(8); // the table's last row and "Why" read as one line otherwise
    column->addWidget(textLabel(QCoreApplication::translate("CheckInReview", "Why"), TdTextRole::titleSmall));
    for (const QString& reason : rec.reasons)
        column->addWidget(textLabel(QStringLiteral("• ") + reason, TdTextRole::bodyMedium,
                                    {.wrap = true, .objectName = QStringLiteral("checkInReason")}));
    // The low-floor flag belongs to the whole recommendation, so every note's banner gets the same
    // setting, whichever note it concerns.
    for (const QString& note : rec.notes) {
        auto* banner = new InfoBanner(note, MaterialIcon::info, rec.lowFloor);
        banner->setObjectName(QStringLiteral("checkInNote"));
        column->addWidget(banner);
    }
    // These figures come from the recommendation's own estimate, so they match the targets shown
    // above them.
    const EnergyEstimate& e = rec.estimate;
    column->addWidget(mutedSmall(
        QCoreApplication::translate("CheckInReview", "Estimated maintenance: %1 kcal (BMI %2, BMR %3 kcal). "
                                                     "These are estimates; your low-carb level was not changed.")
            .arg(Fmt::thousands(e.tdee), Fmt::d1(e.bmi), Fmt::thousands(e.bmr))));
    auto* card = new SectionCard(box, QCoreApplication::translate("CheckInReview", "Your updated targets"));
    card->setObjectName(QStringLiteral("checkInTargetsCard"));
    return card;
}

// Made when the goal is reached or near. Reaching it takes precedence if both flags are set, and
// it changes the heading, the text and the button's label; the button does the same thing either
// way.
QWidget* goalCard(CheckInFlow& flow, const Recommendation& rec)
{
    auto* box = new QWidget;
    QVBoxLayout* column = reviewColumn(box, 12);
    const bool reached = rec.reachedGoal;
    column->addWidget(textLabel(
        reached ? QCoreApplication::translate("CheckInReview", "You can switch to weight maintenance. New maintenance "
                                                               "targets will be calculated for you to review.")
                : QCoreApplication::translate("CheckInReview", "When you are ready, you can move to weight maintenance "
                                                               "instead of continuing toward a lower weight."),
        TdTextRole::bodyMedium, {.wrap = true}));
    QPushButton* toMaintain =
        makeTonalButton(reached ? QCoreApplication::translate("CheckInReview", "Switch to Maintenance")
                                : QCoreApplication::translate("CheckInReview", "Review maintenance targets"));
    toMaintain->setObjectName(QStringLiteral("checkInToMaintenance"));
    // The flow is captured by reference, which holds because the step is shown inside it. With the
    // box as context, the connection ends when the card is destroyed. A click stores nothing: it
    // changes the working copy and redraws the review for maintenance.
    QObject::connect(toMaintain, &QPushButton::clicked, box, [&flow] { flow.switchToMaintenance(); });
    column->addWidget(toMaintain, 0, Qt::AlignLeft);
    auto* card =
        new SectionCard(box, reached ? QCoreApplication::translate("CheckInReview", "You reached your goal weight")
                                     : QCoreApplication::translate("CheckInReview", "Approaching your goal"));
    card->setObjectName(QStringLiteral("checkInGoalCard"));
    return card;
}

// The caller picks the look, so that one filled button marks the main choice and outlined ones the
// alternatives.
QPushButton* decisionButton(const QString& label, TdComponent look, const char* name)
{
    auto* button = new QPushButton(label);
    button->setObjectName(QString::fromLatin1(name));
    TdTheme::setComponent(button, look);
    return button;
}

} // namespace

QWidget* makeReviewStep(CheckInFlow& flow)
{
    auto* step = new QWidget;
    QVBoxLayout* column = reviewColumn(step, 16);
    // The callback is tied to this step's widget rather than to the flow, so the earlier steps,
    // which hold half-typed fields, are not rebuilt on its account.
    AppState& state = StateAccess::app(step, [&flow] { flow.redraw(); });
    const CheckInAnswers& answers = flow.answers();
    // Taken once here and used both for the comparison and for the decisions that keep things as
    // they are, so what gets saved is what was on display.
    const Targets current = state.targets();
    // Uses the answers gathered so far, including how closely the plan was followed. Going back
    // and changing one gives a new recommendation on return.
    const Recommendation rec = state.recommendFor(answers.copy, answers.adherence);

    column->addWidget(progressCard(state, answers.copy));
    column->addWidget(targetsCard(current, rec));
    // This flag is part of the recommendation and is not the user's decision of the same name. The
    // button leads to the meals tab and records no decision.
    if (rec.kept) {
        QPushButton* log = decisionButton(QCoreApplication::translate("CheckInReview", "Review My Food Log"),
                                          TdComponent::outlinedButton, "checkInReviewLog");
        QObject::connect(log, &QPushButton::clicked, step, [step] { ShellNav::to(step, mealsTab); });
        column->addWidget(log, 0, Qt::AlignLeft);
    }
    if (rec.reachedGoal || rec.approachingGoal)
        column->addWidget(goalCard(flow, rec));

    auto* decisions = new QWidget;
    QVBoxLayout* buttons = reviewColumn(decisions, 8);
    // The handler's type is left open because each lambda has a type of its own. The step is the
    // context, so the handlers go when the step is replaced.
    auto addDecision = [&](const QString& label, TdComponent look, const char* name, auto onClick) {
        QPushButton* button = decisionButton(label, look, name);
        QObject::connect(button, &QPushButton::clicked, step, onClick);
        buttons->addWidget(button);
    };
    // With a changed recommendation there are three answers: take it, edit it or stay with the
    // current targets. The handlers copy the recommendation, since the local one is gone by the
    // time a button is clicked.
    if (rec.changed) {
        addDecision(QCoreApplication::translate("CheckInReview", "Accept New Targets"), TdComponent::filledButton,
                    "checkInAccept", [&flow, rec] { flow.finish(rec, rec.targets, CheckInDecision::accepted); });
        // Nothing is saved at this point: the flow opens the targets editor and finishes once that
        // returns targets.
        addDecision(QCoreApplication::translate("CheckInReview", "Customize"), TdComponent::outlinedButton,
                    "checkInCustomize", [&flow, rec] { flow.customize(rec); });
        // The recommendation is still passed along with the current targets, so the stored
        // check-in can show what was suggested and turned down.
        addDecision(QCoreApplication::translate("CheckInReview", "Keep Current Targets"), TdComponent::outlinedButton,
                    "checkInKeep", [&flow, rec, current] { flow.finish(rec, current, CheckInDecision::kept); });
    } else {
        // With nothing to accept, finishing saves the current targets under noChange, so the
        // check-in is still recorded. Customizing stays possible for someone who wants other
        // targets anyway.
        addDecision(QCoreApplication::translate("CheckInReview", "Finish Check-In"), TdComponent::filledButton,
                    "checkInFinish", [&flow, rec, current] { flow.finish(rec, current, CheckInDecision::noChange); });
        addDecision(QCoreApplication::translate("CheckInReview", "Customize"), TdComponent::outlinedButton,
                    "checkInCustomize", [&flow, rec] { flow.customize(rec); });
    }
    column->addWidget(decisions);

    QPushButton* back = decisionButton(QCoreApplication::translate("CheckInReview", "Back to measurements"),
                                       TdComponent::textButton, "checkInBackToMeasurements");
    // Returns to the first step with the answers intact, so one figure can be corrected without
    // entering the rest again.
    QObject::connect(back, &QPushButton::clicked, step, [&flow] { flow.backToMeasurements(); });
    column->addWidget(back, 0, Qt::AlignLeft);
    QLabel* promise = mutedSmall(
        QCoreApplication::translate("CheckInReview", "Tandelo cannot promise a particular rate of weight change. You "
                                                     "always make the final decision."));
    promise->setAlignment(Qt::AlignHCenter);
    column->addWidget(promise);
    return step;
}

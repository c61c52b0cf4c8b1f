/*
 * Presents the energy estimate and lets the user keep the suggested calorie target or type
 * another. Typing and the suggestion button both change the draft and then ask the flow to redraw,
 * which comes back to refresh(). That recomputes the estimate and the chosen targets and updates
 * the caption, the button, the low-intake banner and the five macro lines. The text in the calorie
 * field is not touched there, so whoever changes the number must also set the text.
 */
#include "ui/onboarding/calories_step.h"

#include "core/units.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/label_value_row.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/nutrition/energy_breakdown.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QWidget* columnOf(const QList<QWidget*>& views, int spacing)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* view : views)
        layout->addWidget(view);
    return box;
}

// Reads the mark that draftChosen() puts on the targets. A number less than 1 kcal from the
// suggestion gets no mark and still counts as suggested.
bool kcalSetByHand(const Targets& targets)
{
    return targets.custom.contains(QStringLiteral("kcal"));
}

} // namespace

// With 150 g at 4 kcal per gram and a target of 2000 kcal, the share is 150 * 4 / 2000 * 100 = 30.
// The test on kcal avoids a division by zero.
QString macroLineText(double grams, double kcalPerGram, double kcal)
{
    const QString text = CaloriesStep::tr("%1 g").arg(Fmt::g(grams));
    if (kcalPerGram > 0) {
        return CaloriesStep::tr("%1  \u00b7  %2", "grams and their share of the energy")
            .arg(text, Fmt::pct(kcal > 0 ? grams * kcalPerGram / kcal * 100 : 0));
    }
    return text;
}

// With a floor of 1200, a target of 1150 gets the text about maintenance, while a target of
// exactly 1200 gets the one about being raised to that level.
QString floorWarningText(double floor, double target)
{
    if (target < floor) {
        return CaloriesStep::tr("The calculation came out below %1 kcal, so the suggestion was raised to your "
                                "estimated maintenance, %2 kcal. For a personalised plan please speak with a "
                                "registered dietitian or doctor.")
            .arg(Fmt::thousands(floor), Fmt::thousands(target));
    }
    return CaloriesStep::tr("The calculation came out below %1 kcal, so the suggestion was raised to that level. For "
                            "a personalised plan please speak with a registered dietitian or doctor.")
        .arg(Fmt::thousands(floor));
}

CaloriesStep::CaloriesStep(OnboardingFlow& flow, QWidget* parent) : OnboardingStep(parent), flow_(flow)
{
    const EnergyEstimate estimate = flow_.energy();
    addLead(tr("Here is what we estimate from your information. These are estimates, not exact measurements, and "
               "they will be reviewed at your progress check-ins."));
    column()->addWidget(new SectionCard(
        new EnergyBreakdown(estimate, flow_.draft().profile.goal, tr("Mifflin-St Jeor")), tr("Energy estimate")));
    // Decided once, as nothing edited on this page changes the profile behind the estimate.
    // Without the banner floorBanner_ stays null, so callers of floorBanner() must allow for that.
    if (estimate.floored) {
        floorBanner_ = new InfoBanner(floorWarningText(estimate.floor, estimate.target), MaterialIcon::warning, true);
        floorBanner_->setObjectName(QStringLiteral("floorWarning"));
        column()->addWidget(floorBanner_);
    }

    kcal_ = new NumField(tr("Calorie target"));
    kcal_->setObjectName(QStringLiteral("kcalField"));
    kcal_->setSuffix(tr("kcal"));
    // These limits match the range that onboardingCheck() accepts for this step; change them
    // together.
    kcal_->setMin(800);
    kcal_->setMax(6000);
    kcal_->setText(flow_.draft().kcal);
    connect(kcal_, &NumField::edited, this, [this](const QString& text) {
        OnboardingDraft& draft = flow_.draft();
        draft.kcal = text;
        // The text is kept as typed beside the parsed number, so a rebuilt page shows what the
        // user wrote.
        draft.customKcal = parseNumber(text);
        flow_.redraw();
    });
    suggested_ = new QPushButton(tr("Use suggested target"));
    suggested_->setObjectName(QStringLiteral("useSuggested"));
    TdTheme::setComponent(suggested_, TdComponent::textButton);
    setButtonGlyph(suggested_, MaterialIcon::history, 18, &TdColorScheme::primary);
    connect(suggested_, &QPushButton::clicked, this, [this] {
        OnboardingDraft& draft = flow_.draft();
        // Dropping the typed number makes the flow's chosen targets fall back to the
        // recommendation, and the redraw then hides this button.
        draft.customKcal.reset();
        draft.kcal = Fmt::g(flow_.energy().target);
        kcal_->setText(draft.kcal);
        flow_.redraw();
    });
    lowBanner_ = new InfoBanner(tr("This is lower than the app will suggest. Very low calorie intakes should only be "
                                   "followed with professional guidance."),
                                MaterialIcon::warning, true);
    lowBanner_->setObjectName(QStringLiteral("lowKcalWarning"));
    auto* target = columnOf({kcal_, suggested_, lowBanner_}, 8);
    // Works only once the button is in the layout, which columnOf() has seen to.
    qobject_cast<QVBoxLayout*>(target->layout())->setAlignment(suggested_, Qt::AlignLeft);
    column()->addWidget(new SectionCard(target, tr("Your daily calorie target")));

    const std::array<QString, 5> labels{tr("Protein"), tr("Fat"), tr("Total carbohydrates"), tr("Fibre"),
                                        tr("Net carbohydrates")};
    QList<QWidget*> lines;
    for (size_t i = 0; i < labels.size(); ++i) {
        macros_[i] = new LabelValueRow(labels[i], {});
        lines.append(macros_[i]);
    }
    QLabel* note = textLabel(tr("Net carbs = total carbohydrates \u2212 fibre. You can fine-tune every value later in "
                                "Settings."),
                             TdTextRole::bodySmall, {.wrap = true});
    TdTheme::setTextTone(note, TdTextTone::muted);
    lines.append(note);
    column()->addWidget(new SectionCard(columnOf(lines, 0), tr("Daily macro targets")));
    refresh();
}

void CaloriesStep::refresh()
{
    const EnergyEstimate estimate = flow_.energy();
    const Targets chosen = flow_.chosen();
    const bool byHand = kcalSetByHand(chosen);
    kcal_->setCaption(byHand ? tr("Customized \u00b7 suggested %1 kcal").arg(Fmt::thousands(estimate.target))
                             : tr("Suggested value. You can adjust it."));
    suggested_->setVisible(byHand);
    // Tests the typed number, or the suggestion when there is none. At a floor of 1200, 1199 shows
    // the banner and 1200 does not.
    lowBanner_->setVisible(flow_.draft().customKcal.value_or(estimate.target) < estimate.floor);

    macros_[0]->setValue(macroLineText(chosen.protein, 4, chosen.kcal));
    macros_[1]->setValue(macroLineText(chosen.fat, 9, chosen.kcal));
    macros_[2]->setValue(macroLineText(chosen.carbs, 4, chosen.kcal));
    // Fibre and net carbs are parts of the total carbohydrates, so a factor of 0 leaves out a
    // share that would count them twice.
    macros_[3]->setValue(macroLineText(chosen.fibre, 0, chosen.kcal));
    macros_[4]->setValue(macroLineText(chosen.netCarbs, 0, chosen.kcal));
}

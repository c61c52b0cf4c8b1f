/*
 * Turns the draft and the chosen targets into rows of label, value and step number, then draws
 * each row as a line with an Edit button. The wording is done by small text functions that
 * reviewRows() gathers without making a widget; reviewLine() makes the widgets and sends a click
 * to flow.jump(). The page reads the answers once, in its constructor, and has no refresh() of its
 * own, so changed answers need a new page.
 */
#include "ui/onboarding/review_step.h"

#include "core/units.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString dot = QStringLiteral(" \u00b7 ");

QString personalText(const OnboardingDraft& draft)
{
    const Profile& p = draft.profile;
    // Trimmed before the test, so a name of spaces alone reads as "No name".
    const QString name = draft.name.trimmed();
    return QStringList{name.isEmpty() ? ReviewStep::tr("No name") : name, ReviewStep::tr("%1 years").arg(draft.age),
                       p.sex == Sex::male ? ReviewStep::tr("Male") : ReviewStep::tr("Female"),
                       Fmt::height(p.units, p.heightCm), Fmt::weight(p.units, p.startWeightKg)}
        .join(dot);
}

QString goalText(const Profile& p)
{
    // Keeping the weight has no goal weight to show, so goalWeightKg is not read in this case.
    if (p.goal == Goal::maintain)
        return label(Goal::maintain);
    return ReviewStep::tr("%1 \u00b7 goal %2").arg(label(p.goal), Fmt::weight(p.units, p.goalWeightKg));
}

QString mealsText(const Profile& p)
{
    // Each combination is a whole phrase, which a translation can word freely. One meal with
    // snacks gives "1 meal per day plus snacks"; 3 without snacks gives "3 meals per day".
    const bool one = p.mealsPerDay == 1;
    const QString text = p.snacks ? (one ? ReviewStep::tr("%1 meal per day plus snacks")
                                         : ReviewStep::tr("%1 meals per day plus snacks"))
                                  : (one ? ReviewStep::tr("%1 meal per day") : ReviewStep::tr("%1 meals per day"));
    return text.arg(p.mealsPerDay);
}

QString foodPrefsText(const Profile& p)
{
    // All allergies form one part behind the diet preferences, so commas separate them while dots
    // separate the parts. With neither preferences nor allergies the result is an empty string.
    QStringList parts;
    for (const DietPref pref : p.dietPrefs)
        parts.append(label(pref));
    if (!p.allergies.isEmpty()) {
        QStringList allergies;
        for (const QString& allergy : p.allergies)
            allergies.append(allergenLabel(allergy));
        parts.append(ReviewStep::tr("Allergies: %1").arg(allergies.join(QStringLiteral(", "))));
    }
    return parts.join(dot);
}

QString lowCarbText(const Profile& p)
{
    // The custom level is shown with its own amount of net carbs; the others are told by their
    // label alone.
    if (p.lowCarb == LowCarbLevel::custom)
        return ReviewStep::tr("Custom \u00b7 %1 g net carbs").arg(Fmt::g(p.customNet));
    return label(p.lowCarb);
}

QString targetsText(const Targets& t)
{
    return ReviewStep::tr("%1 kcal \u00b7 protein %2 g \u00b7 fat %3 g \u00b7 net carbs %4 g")
        .arg(Fmt::thousands(t.kcal), Fmt::g(t.protein), Fmt::g(t.fat), Fmt::g(t.netCarbs));
}

QString checkInText(int days)
{
    // 0 stands for no interval at all; a value of 7 gives "Every 7 days".
    if (days == 0)
        return ReviewStep::tr("Manual check-ins only");
    return ReviewStep::tr("Every %1 days").arg(days);
}

QWidget* reviewLine(const ReviewRow& row, OnboardingFlow& flow)
{
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 6, 0, 6);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    QLabel* label = textLabel(row.label, TdTextRole::bodySmall, {.wrap = true});
    TdTheme::setTextTone(label, TdTextTone::muted);
    texts->addWidget(label);
    texts->addWidget(
        textLabel(row.value, TdTextRole::titleSmall, {.wrap = true, .objectName = QStringLiteral("reviewValue")}));
    layout->addLayout(texts, 1);
    auto* edit = new QPushButton(ReviewStep::tr("Edit"));
    edit->setObjectName(QStringLiteral("edit_%1").arg(row.step));
    // The buttons all read "Edit", so the spoken name adds the row, as in "Edit Goal".
    edit->setAccessibleName(ReviewStep::tr("Edit %1").arg(row.label));
    TdTheme::setComponent(edit, TdComponent::textButton);
    // Copied because the button outlives `row`: the constructor loops over a temporary vector that
    // is gone after the loop.
    const int step = row.step;
    QObject::connect(edit, &QPushButton::clicked, &flow, [&flow, step] { flow.jump(step); });
    layout->addWidget(edit, 0, Qt::AlignVCenter);
    return line;
}

} // namespace

// The step numbers go to jump() unchanged, so they have to follow the order of the flow's steps,
// from 1 for the personal step to 9 for the check-ins. A step inserted between them means
// renumbering the rows after it.
std::vector<ReviewRow> reviewRows(const OnboardingDraft& draft, const Targets& chosen)
{
    const Profile& p = draft.profile;
    return {
        {ReviewStep::tr("Personal"), personalText(draft), 1},
        {ReviewStep::tr("Body style"), p.startBody ? label(*p.startBody) : ReviewStep::tr("Not selected"), 2},
        {ReviewStep::tr("Goal"), goalText(p), 3},
        {ReviewStep::tr("Activity level"), label(p.activity), 4},
        {ReviewStep::tr("Meals"), mealsText(p), 5},
        {ReviewStep::tr("Food preferences"), foodPrefsText(p), 6},
        {ReviewStep::tr("Low-carb level"), lowCarbText(p), 7},
        {ReviewStep::tr("Daily targets"), targetsText(chosen), 8},
        {ReviewStep::tr("Progress check-ins"), checkInText(p.checkInDays), 9},
    };
}

ReviewStep::ReviewStep(OnboardingFlow& flow, QWidget* parent) : OnboardingStep(parent)
{
    addLead(tr("Check everything looks right. You can edit any of it now or later in Settings."));
    auto* rows = new QWidget;
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    // The lines bring margins of 6 above and below, which already keeps neighbouring texts at
    // least 12 apart.
    layout->setSpacing(0);
    for (const ReviewRow& row : reviewRows(flow.draft(), flow.chosen()))
        layout->addWidget(reviewLine(row, flow));
    column()->addWidget(new SectionCard(rows));
}

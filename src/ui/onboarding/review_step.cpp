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
    const QString name = draft.name.trimmed();
    return QStringList{name.isEmpty() ? QStringLiteral("No name") : name, draft.age + QStringLiteral(" years"),
                       p.sex == Sex::male ? QStringLiteral("Male") : QStringLiteral("Female"),
                       Fmt::height(p.units, p.heightCm), Fmt::weight(p.units, p.startWeightKg)}
        .join(dot);
}

QString goalText(const Profile& p)
{
    if (p.goal == Goal::maintain)
        return label(Goal::maintain);
    return label(p.goal) + QStringLiteral(" \u00b7 goal ") + Fmt::weight(p.units, p.goalWeightKg);
}

QString mealsText(const Profile& p)
{
    QString text = QString::number(p.mealsPerDay) + QStringLiteral(" meal");
    if (p.mealsPerDay != 1)
        text += QLatin1Char('s');
    text += QStringLiteral(" per day");
    if (p.snacks)
        text += QStringLiteral(" plus snacks");
    return text;
}

QString foodPrefsText(const Profile& p)
{
    QStringList parts;
    for (const DietPref pref : p.dietPrefs)
        parts.append(label(pref));
    if (!p.allergies.isEmpty()) {
        QStringList allergies;
        for (const QString& allergy : p.allergies)
            allergies.append(allergenLabel(allergy));
        parts.append(QStringLiteral("Allergies: ") + allergies.join(QStringLiteral(", ")));
    }
    return parts.join(dot);
}

QString lowCarbText(const Profile& p)
{
    if (p.lowCarb == LowCarbLevel::custom)
        return QStringLiteral("Custom \u00b7 ") + Fmt::g(p.customNet) + QStringLiteral(" g net carbs");
    return label(p.lowCarb);
}

QString targetsText(const Targets& t)
{
    return Fmt::thousands(t.kcal) + QStringLiteral(" kcal \u00b7 protein ") + Fmt::g(t.protein) +
           QStringLiteral(" g \u00b7 fat ") + Fmt::g(t.fat) + QStringLiteral(" g \u00b7 net carbs ") +
           Fmt::g(t.netCarbs) + QStringLiteral(" g");
}

QString checkInText(int days)
{
    if (days == 0)
        return QStringLiteral("Manual check-ins only");
    return QStringLiteral("Every %1 days").arg(days);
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
    auto* edit = new QPushButton(QObject::tr("Edit"));
    edit->setObjectName(QStringLiteral("edit_%1").arg(row.step));
    edit->setAccessibleName(QObject::tr("Edit %1").arg(row.label));
    TdTheme::setComponent(edit, TdComponent::textButton);
    const int step = row.step;
    QObject::connect(edit, &QPushButton::clicked, &flow, [&flow, step] { flow.jump(step); });
    layout->addWidget(edit, 0, Qt::AlignVCenter);
    return line;
}

} // namespace

std::vector<ReviewRow> reviewRows(const OnboardingDraft& draft, const Targets& chosen)
{
    const Profile& p = draft.profile;
    return {
        {QStringLiteral("Personal"), personalText(draft), 1},
        {QStringLiteral("Body style"), p.startBody ? label(*p.startBody) : QStringLiteral("Not selected"), 2},
        {QStringLiteral("Goal"), goalText(p), 3},
        {QStringLiteral("Activity level"), label(p.activity), 4},
        {QStringLiteral("Meals"), mealsText(p), 5},
        {QStringLiteral("Food preferences"), foodPrefsText(p), 6},
        {QStringLiteral("Low-carb level"), lowCarbText(p), 7},
        {QStringLiteral("Daily targets"), targetsText(chosen), 8},
        {QStringLiteral("Progress check-ins"), checkInText(p.checkInDays), 9},
    };
}

ReviewStep::ReviewStep(OnboardingFlow& flow, QWidget* parent) : OnboardingStep(parent)
{
    addLead(tr("Check everything looks right. You can edit any of it now or later in Settings."));
    auto* rows = new QWidget;
    auto* layout = new QVBoxLayout(rows);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const ReviewRow& row : reviewRows(flow.draft(), flow.chosen()))
        layout->addWidget(reviewLine(row, flow));
    column()->addWidget(new SectionCard(rows));
}

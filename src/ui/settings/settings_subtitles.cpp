#include "ui/settings/settings_subtitles.h"

#include "core/units.h"
#include "domain/nutrients.h"

#include <QObject>
#include <QStringList>

#include <cmath>

namespace {

// "1 meal", "2 meals"
QString counted(qsizetype count, const QString& one, const QString& many)
{
    return QString::number(count) + (count == 1 ? one : many);
}

} // namespace

namespace SettingsSubtitles {

QString personalInfo(const Profile& profile, const QDate& today)
{
    const QString name = profile.firstName.isEmpty() ? QObject::tr("No name") : profile.firstName;
    return name + QObject::tr(" · age ") + QString::number(profile.ageOn(today)) + QStringLiteral(" · ") +
           Fmt::height(profile.units, profile.heightCm) + QStringLiteral(" · ") +
           Fmt::weight(profile.units, profile.currentWeightKg);
}

QString bodyStyle(const Profile& profile)
{
    return profile.currentBody ? label(*profile.currentBody) : QObject::tr("Not selected");
}

QString goal(const Profile& profile)
{
    if (profile.goal == Goal::maintain)
        return QObject::tr("Maintain Weight");
    return label(profile.goal) + QObject::tr(" · goal ") + Fmt::weight(profile.units, profile.goalWeightKg);
}

QString targets(const Targets& targets)
{
    return Fmt::thousands(targets.kcal) + QObject::tr(" kcal · P ") + Fmt::g(targets.protein) + QObject::tr(" g · F ") +
           Fmt::g(targets.fat) + QObject::tr(" g · Net ") + Fmt::g(targets.netCarbs) + QObject::tr(" g") +
           (targets.isCustomized() ? QObject::tr(" · customized") : QString());
}

QString carbTarget(const Profile& profile)
{
    if (profile.lowCarb == LowCarbLevel::custom)
        return QObject::tr("Custom · ") + Fmt::g(profile.customNet) + QObject::tr(" g net carbs");
    return label(profile.lowCarb) + QStringLiteral(" · ") + description(profile.lowCarb);
}

QString mealsPerDay(const Profile& profile, const MealSplit& split)
{
    QStringList shares;
    for (const MealSplit::Entry& entry : split.entries())
        shares << label(entry.first) + QLatin1Char(' ') + QString::number(std::lround(entry.second)) + QLatin1Char('%');
    return counted(profile.mealsPerDay, QObject::tr(" meal"), QObject::tr(" meals")) +
           (profile.snacks ? QObject::tr(" plus snacks") : QString()) + QStringLiteral(" · ") +
           shares.join(QStringLiteral(", "));
}

QString foodPrefs(const Profile& profile)
{
    QStringList parts;
    for (DietPref pref : profile.dietPrefs)
        parts << label(pref);
    if (!profile.allergies.isEmpty())
        parts << counted(profile.allergies.size(), QObject::tr(" allergy"), QObject::tr(" allergies"));
    return parts.join(QStringLiteral(" · "));
}

QString exerciseAdjust(const Profile& profile)
{
    if (profile.exerciseAdjustPct == 0)
        return QObject::tr("Do not add exercise calories");
    return QObject::tr("Add ") + Fmt::pct(profile.exerciseAdjustPct) + QObject::tr(" of exercise calories");
}

QString checkIn(const Profile& profile)
{
    // Zero or less schedules no check-in.
    if (profile.checkInDays <= 0)
        return QObject::tr("Manual check-ins only");
    return QObject::tr("Every ") + QString::number(profile.checkInDays) + QObject::tr(" days");
}

QString units(const Profile& profile)
{
    return profile.units == UnitSystem::metric ? QObject::tr("Metric (kg, cm, mL)")
                                               : QObject::tr("Imperial (lb, ft/in, oz)");
}

QString reminders(const OrderedMap<Reminder>& reminders)
{
    qsizetype on = 0;
    for (const auto& entry : reminders)
        on += entry.second.enabled ? 1 : 0;
    if (on == 0)
        return QObject::tr("All reminders off");
    return counted(on, QObject::tr(" reminder on"), QObject::tr(" reminders on"));
}

QString textSize(const Profile& profile)
{
    return Fmt::pct(profile.textScale * 100) + QObject::tr(" text") +
           (profile.highContrast ? QObject::tr(" · high contrast") : QString());
}

} // namespace SettingsSubtitles

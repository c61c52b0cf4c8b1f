/*
 * Turns saved settings into one-line texts for display. The functions read only their arguments
 * and keep nothing, so a caller has to ask again after a change. Fixed words go through one
 * translation context, while measures and numbers mostly go through Fmt, some of it in the
 * profile's own unit system. Where a part is optional, the basic text is made first and then set
 * into a wider pattern, which leaves the word order to the translation.
 */
#include "ui/settings/settings_subtitles.h"

#include "core/units.h"
#include "domain/nutrients.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <cmath>

namespace SettingsSubtitles {

// The day is passed in instead of being read from the clock here, so the age shown follows the
// caller's idea of today.
QString personalInfo(const Profile& profile, const QDate& today)
{
    const QString name =
        profile.firstName.isEmpty() ? QCoreApplication::translate("SettingsSubtitles", "No name") : profile.firstName;
    // All four values go into one arg() call, which replaces the places in a single pass. With
    // chained calls, a first name that contains "%2" would be taken for a place to fill.
    return QCoreApplication::translate("SettingsSubtitles", "%1 · age %2 · %3 · %4")
        .arg(name, QString::number(profile.ageOn(today)), Fmt::height(profile.units, profile.heightCm),
             Fmt::weight(profile.units, profile.currentWeightKg));
}

QString bodyStyle(const Profile& profile)
{
    return profile.currentBody ? label(*profile.currentBody)
                               : QCoreApplication::translate("SettingsSubtitles", "Not selected");
}

// Maintaining has no weight to reach, so the goal weight is left out even though the profile still
// has the field.
QString goal(const Profile& profile)
{
    if (profile.goal == Goal::maintain)
        return QCoreApplication::translate("SettingsSubtitles", "Maintain Weight");
    return QCoreApplication::translate("SettingsSubtitles", "%1 · goal %2")
        .arg(label(profile.goal), Fmt::weight(profile.units, profile.goalWeightKg));
}

QString targets(const Targets& targets)
{
    const QString figures =
        QCoreApplication::translate("SettingsSubtitles", "%1 kcal · P %2 g · F %3 g · Net %4 g")
            .arg(Fmt::thousands(targets.kcal), Fmt::g(targets.protein), Fmt::g(targets.fat), Fmt::g(targets.netCarbs));
    // The mark appears as soon as the targets count as customized; it does not say which figure
    // was changed.
    if (!targets.isCustomized())
        return figures;
    return QCoreApplication::translate("SettingsSubtitles", "%1 · customized").arg(figures);
}

QString carbTarget(const Profile& profile)
{
    // A custom level is described by the user's own grams of net carbs; the other levels bring
    // their own description.
    if (profile.lowCarb == LowCarbLevel::custom)
        return QCoreApplication::translate("SettingsSubtitles", "Custom · %1 g net carbs")
            .arg(Fmt::g(profile.customNet));
    // The third argument tells translators which "%1 · %2" this is. The same pattern in the same
    // context also joins meals and shares below, and without the note the two would share one
    // translation.
    return QCoreApplication::translate("SettingsSubtitles", "%1 · %2", "a carb level and its description")
        .arg(label(profile.lowCarb), description(profile.lowCarb));
}

QString mealsPerDay(const Profile& profile, const MealSplit& split)
{
    QStringList shares;
    // Each share is rounded by itself, so the line need not add up to 100: three shares of 33.3
    // read 33%, 33%, 33%.
    for (const MealSplit::Entry& entry : split.entries())
        shares << QCoreApplication::translate("SettingsSubtitles", "%1 %2%", "a meal and its share of the day")
                      .arg(label(entry.first), QString::number(std::lround(entry.second)));
    // The count comes from the profile and the shares from the split, so both arguments must
    // describe the same plan. Snacks are not counted as a meal: three meals with snacks read "3
    // meals plus snacks".
    const int count = profile.mealsPerDay;
    QString meals = count == 1 ? QCoreApplication::translate("SettingsSubtitles", "1 meal")
                               : QCoreApplication::translate("SettingsSubtitles", "%1 meals").arg(count);
    if (profile.snacks)
        meals = QCoreApplication::translate("SettingsSubtitles", "%1 plus snacks").arg(meals);
    return QCoreApplication::translate("SettingsSubtitles", "%1 · %2", "the meals and their shares")
        .arg(meals, shares.join(QStringLiteral(", ")));
}

// Diet preferences are named one by one, but allergies are only counted, which keeps the line
// short. With neither, the result is an empty string.
QString foodPrefs(const Profile& profile)
{
    QStringList parts;
    for (DietPref pref : profile.dietPrefs)
        parts << label(pref);
    const qsizetype allergies = profile.allergies.size();
    if (allergies == 1)
        parts << QCoreApplication::translate("SettingsSubtitles", "1 allergy");
    else if (allergies > 1)
        parts << QCoreApplication::translate("SettingsSubtitles", "%1 allergies").arg(allergies);
    return parts.join(QStringLiteral(" · "));
}

QString exerciseAdjust(const Profile& profile)
{
    // Zero gets a sentence of its own, since "Add 0%" would read like a setting that does
    // something.
    if (profile.exerciseAdjustPct == 0)
        return QCoreApplication::translate("SettingsSubtitles", "Do not add exercise calories");
    return QCoreApplication::translate("SettingsSubtitles", "Add %1 of exercise calories")
        .arg(Fmt::pct(profile.exerciseAdjustPct));
}

QString checkIn(const Profile& profile)
{
    // Zero or less schedules no check-in.
    if (profile.checkInDays <= 0)
        return QCoreApplication::translate("SettingsSubtitles", "Manual check-ins only");
    return QCoreApplication::translate("SettingsSubtitles", "Every %1 days").arg(profile.checkInDays);
}

QString units(const Profile& profile)
{
    return profile.units == UnitSystem::metric
               ? QCoreApplication::translate("SettingsSubtitles", "Metric (kg, cm, mL)")
               : QCoreApplication::translate("SettingsSubtitles", "Imperial (lb, ft/in, oz)");
}

// Counts the enabled reminders, not the saved ones: three entries with one enabled give "1
// reminder on". An empty map gives the same text as one in which everything is disabled.
QString reminders(const OrderedMap<Reminder>& reminders)
{
    qsizetype on = 0;
    for (const auto& entry : reminders)
        on += entry.second.enabled ? 1 : 0;
    if (on == 0)
        return QCoreApplication::translate("SettingsSubtitles", "All reminders off");
    if (on == 1)
        return QCoreApplication::translate("SettingsSubtitles", "1 reminder on");
    return QCoreApplication::translate("SettingsSubtitles", "%1 reminders on").arg(on);
}

QString textSize(const Profile& profile)
{
    // The scale is a factor, so 1.1 becomes 110 before it is formatted as a percentage.
    const QString size =
        QCoreApplication::translate("SettingsSubtitles", "%1 text").arg(Fmt::pct(profile.textScale * 100));
    if (!profile.highContrast)
        return size;
    return QCoreApplication::translate("SettingsSubtitles", "%1 · high contrast").arg(size);
}

} // namespace SettingsSubtitles

#pragma once
// The subtitles of the Settings list: each row's saved value as one line of text.

#include "data/app_state/ordered_map.h"
#include "domain/models/profile.h"
#include "domain/models/reminder.h"
#include "domain/models/targets.h"

#include <QDate>
#include <QString>

namespace SettingsSubtitles {

QString personalInfo(const Profile& profile, const QDate& today); // "No name · age 40 · 165 cm · 80 kg"
QString bodyStyle(const Profile& profile);                        // "Average" or "Not selected"
QString goal(const Profile& profile);                             // "Lose Weight · goal 70 kg"
QString targets(const Targets& targets);                          // "1,850 kcal · P 144 g · F 112 g · Net 60 g"
QString carbTarget(const Profile& profile);
QString mealsPerDay(const Profile& profile, const MealSplit& split); // "3 meals · Breakfast 30%, ..."
QString foodPrefs(const Profile& profile);                           // "Standard Low Carb · 2 allergies"
QString exerciseAdjust(const Profile& profile);
QString checkIn(const Profile& profile); // "Every 7 days" or "Manual check-ins only"
QString units(const Profile& profile);
QString reminders(const OrderedMap<Reminder>& reminders); // "2 reminders on" or "All reminders off"
QString textSize(const Profile& profile);                 // "110% text · high contrast"

} // namespace SettingsSubtitles

/*
 * Supplies the wording that NotificationService::scheduleAll puts into each notification. The link
 * to a reminder kind is position alone: the loop index over reminderKinds also picks the entry
 * here.
 */
#pragma once
// The notification title and body of each reminder kind, in the order of reminderKinds; the
// texts are translated as "Reminders" where they are shown.

#include "data/app_state/reminder_tables.h"

struct ReminderText {
    // The untranslated source text, which serves as the lookup key at run time.
    const char* title;
    const char* body;
};

// The size follows reminderKinds, so an extra entry does not compile, but a missing one leaves
// null pointers at the end and a swapped pair goes unnoticed.
inline constexpr std::array<ReminderText, reminderKinds.size()> reminderTexts{{
    {QT_TRANSLATE_NOOP("Reminders", "Breakfast"),
     QT_TRANSLATE_NOOP("Reminders", "A reminder to log breakfast when you're ready.")},
    {QT_TRANSLATE_NOOP("Reminders", "Lunch"),
     QT_TRANSLATE_NOOP("Reminders", "A reminder to log lunch when you're ready.")},
    {QT_TRANSLATE_NOOP("Reminders", "Dinner"),
     QT_TRANSLATE_NOOP("Reminders", "A reminder to log dinner when you're ready.")},
    {QT_TRANSLATE_NOOP("Reminders", "Water"), QT_TRANSLATE_NOOP("Reminders", "Time for a glass of water?")},
    {QT_TRANSLATE_NOOP("Reminders", "Exercise"),
     QT_TRANSLATE_NOOP("Reminders", "A reminder for the activity you planned.")},
    {QT_TRANSLATE_NOOP("Reminders", "Daily log"),
     QT_TRANSLATE_NOOP("Reminders", "Take a moment to complete today's log.")},
    {QT_TRANSLATE_NOOP("Reminders", "Weekly weigh-in"),
     QT_TRANSLATE_NOOP("Reminders", "Your weekly weigh-in reminder.")},
    {QT_TRANSLATE_NOOP("Reminders", "Progress check-in"),
     QT_TRANSLATE_NOOP("Reminders", "It's time for your progress check-in.")},
}};

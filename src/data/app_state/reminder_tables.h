#pragma once
// The eight reminder kinds, always in this order, with their setting labels and default times.

#include <QString>

#include <array>

struct ReminderKind {
    const char* kind;
    const char* label;
    int hour;
    int minute;
};

inline constexpr std::array<ReminderKind, 8> reminderKinds{{
    {"breakfast", QT_TRANSLATE_NOOP("Reminders", "Breakfast Reminder"), 8, 0},
    {"lunch", QT_TRANSLATE_NOOP("Reminders", "Lunch Reminder"), 12, 30},
    {"dinner", QT_TRANSLATE_NOOP("Reminders", "Dinner Reminder"), 18, 30},
    {"water", QT_TRANSLATE_NOOP("Reminders", "Water Reminder"), 14, 0},
    {"exercise", QT_TRANSLATE_NOOP("Reminders", "Exercise Reminder"), 17, 0},
    {"logging", QT_TRANSLATE_NOOP("Reminders", "Daily Logging Reminder"), 20, 30},
    {"weighin", QT_TRANSLATE_NOOP("Reminders", "Weekly Weigh-In Reminder"), 7, 30},
    {"checkin", QT_TRANSLATE_NOOP("Reminders", "Progress Check-In Reminder"), 9, 0},
}};

// The setting label of a kind ("Water Reminder"), or the kind itself when unknown.
QString reminderLabel(const QString& kind);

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
    {"breakfast", "Breakfast Reminder", 8, 0},
    {"lunch", "Lunch Reminder", 12, 30},
    {"dinner", "Dinner Reminder", 18, 30},
    {"water", "Water Reminder", 14, 0},
    {"exercise", "Exercise Reminder", 17, 0},
    {"logging", "Daily Logging Reminder", 20, 30},
    {"weighin", "Weekly Weigh-In Reminder", 7, 30},
    {"checkin", "Progress Check-In Reminder", 9, 0},
}};

// The setting label of a kind ("Water Reminder"), or the kind itself when unknown.
QString reminderLabel(const QString& kind);

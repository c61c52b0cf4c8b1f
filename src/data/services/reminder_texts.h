#pragma once
// The notification title and body of each reminder kind, in the order of reminderKinds.

#include "data/app_state/reminder_tables.h"

struct ReminderText {
    const char* title;
    const char* body;
};

inline constexpr std::array<ReminderText, reminderKinds.size()> reminderTexts{{
    {"Breakfast", "A reminder to log breakfast when you're ready."},
    {"Lunch", "A reminder to log lunch when you're ready."},
    {"Dinner", "A reminder to log dinner when you're ready."},
    {"Water", "Time for a glass of water?"},
    {"Exercise", "A reminder for the activity you planned."},
    {"Daily log", "Take a moment to complete today's log."},
    {"Weekly weigh-in", "Your weekly weigh-in reminder."},
    {"Progress check-in", "It's time for your progress check-in."},
}};

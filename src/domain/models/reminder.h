#pragma once
// One reminder setting of the profile document. The kinds are "breakfast", "lunch", "dinner",
// "water", "exercise", "logging", "weighin" and "checkin"; the reminder service schedules them.

#include "core/json_read.h"

#include <QString>

struct Reminder {
    QString kind;
    bool enabled = false;
    int hour = 8;   // 0 to 23
    int minute = 0; // 0 to 59

    template <typename J>
    static Reminder fromJson(const J& json);
    Json toJson() const;

    bool operator==(const Reminder&) const = default;
};

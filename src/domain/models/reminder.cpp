#include "domain/models/reminder.h"

#include <algorithm>

template <typename J>
Reminder Reminder::fromJson(const J& j)
{
    json::requireObject(j, "reminder");
    Reminder r;
    r.kind = json::requiredText(j, "kind");
    r.enabled = json::boolOr(j, "on", false);
    // A stored time outside the clock (a hand-edited 25 or -1) would give no valid moment to
    // schedule and a nonsense time label; keep it on the clock instead.
    r.hour = std::clamp(json::intOr(j, "h", 8), 0, 23);
    r.minute = std::clamp(json::intOr(j, "m", 0), 0, 59);
    return r;
}

Json Reminder::toJson() const
{
    Json j = Json::object();
    j["kind"] = json::text(kind);
    j["on"] = enabled;
    j["h"] = hour;
    j["m"] = minute;
    return j;
}

template Reminder Reminder::fromJson(const Json&);
template Reminder Reminder::fromJson(const json::Object&);

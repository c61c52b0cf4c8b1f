/*
 * Converts a check-in to JSON and back. toJson() and fromJson() are mirror images that share the
 * same short keys, so a key has to change in both at once.
 */
#include "domain/models/check_in.h"

#include "domain/models/model_read.h"

using namespace model;

namespace {

// Writes an absent value as null, so that its key still appears in the record.
Json numberOrNull(const std::optional<double>& value)
{
    return value ? json::number(*value) : Json(nullptr);
}

// The same for an optional enum, which is stored by name and not by number.
template <typename E>
Json nameOrNull(const std::optional<E>& value)
{
    return value ? json::text(enumName(*value)) : Json(nullptr);
}

} // namespace

template <typename J>
CheckIn CheckIn::fromJson(const J& j)
{
    json::requireObject(j, "check-in");
    CheckIn c;
    c.id = json::requiredText(j, "id");
    c.date = json::requiredDayKey(j, "date");
    c.kg = json::requiredNumber(j, "kg");
    // The last argument of each `_enum` call equals that member's initial value in the header;
    // keep the two in step.
    c.activity = _enum(j, "activity", ActivityLevel::light);
    c.goal = _enum(j, "goal", Goal::lose);
    c.goalKg = json::requiredNumber(j, "goalKg");
    c.before = Targets::fromJson(json::requiredObject(j, "before"));
    c.suggested = Targets::fromJson(json::requiredObject(j, "suggested"));
    c.after = Targets::fromJson(json::requiredObject(j, "after"));
    c.decision = _enum(j, "decision", CheckInDecision::kept);
    c.reasons = _sl(j, "reasons");
    c.notes = _sl(j, "notes");
    c.waist = _d(j, "waist");
    // Some stored keys are shorter than their members: "bf", "exDays" and "weekly". Renaming a
    // member must leave its key alone, or stored records no longer match.
    c.bodyFat = _d(j, "bf");
    c.exerciseDays = _d(j, "exDays");
    c.steps = json::optionalInt(j, "steps");
    c.adherence = _optEnum(j, "adherence", Adherence::mostly);
    c.body = _optEnum(j, "body", BodyStyle::average);
    c.bmi = _d(j, "bmi");
    c.tdee = _d(j, "tdee");
    c.weeklyChange = _d(j, "weekly");
    return c;
}

Json CheckIn::toJson() const
{
    Json j = Json::object();
    j["id"] = json::text(id);
    j["date"] = json::text(date);
    j["kg"] = json::number(kg);
    j["activity"] = json::text(enumName(activity));
    j["goal"] = json::text(enumName(goal));
    j["goalKg"] = json::number(goalKg);
    j["before"] = before.toJson();
    j["suggested"] = suggested.toJson();
    j["after"] = after.toJson();
    j["decision"] = json::text(enumName(decision));
    j["reasons"] = json::textArray(reasons);
    j["notes"] = json::textArray(notes);
    j["waist"] = numberOrNull(waist);
    j["bf"] = numberOrNull(bodyFat);
    j["exDays"] = numberOrNull(exerciseDays);
    // `steps` holds an int, so it is written directly and not through numberOrNull(), which takes
    // a double.
    j["steps"] = steps ? Json(*steps) : Json(nullptr);
    j["adherence"] = nameOrNull(adherence);
    j["body"] = nameOrNull(body);
    j["bmi"] = numberOrNull(bmi);
    j["tdee"] = numberOrNull(tdee);
    j["weekly"] = numberOrNull(weeklyChange);
    return j;
}

// The template is defined in this .cpp, so other sources can link only to the forms instantiated
// here. Another JSON type needs its own line.
template CheckIn CheckIn::fromJson(const Json&);
template CheckIn CheckIn::fromJson(const json::Object&);

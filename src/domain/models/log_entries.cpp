/*
 * Reads and writes the water, weight and exercise records, each through a fromJson and toJson pair
 * that must agree on the same short keys. A reader first requires an object, then takes the
 * required fields and leaves optional ones unset when their key is missing. The writers omit unset
 * optionals, so absence survives a round trip.
 */
#include "domain/models/log_entries.h"

#include "domain/models/model_read.h"

using namespace model;

template <typename J>
WaterEntry WaterEntry::fromJson(const J& j)
{
    json::requireObject(j, "water entry");
    WaterEntry e;
    e.id = json::requiredText(j, "id");
    e.date = json::requiredDayKey(j, "date");
    e.ml = json::requiredNumber(j, "ml");
    return e;
}

Json WaterEntry::toJson() const
{
    Json j = Json::object();
    j["id"] = json::text(id);
    j["date"] = json::text(date);
    j["ml"] = json::number(ml);
    return j;
}

template <typename J>
WeightEntry WeightEntry::fromJson(const J& j)
{
    json::requireObject(j, "weight entry");
    WeightEntry e;
    e.id = json::requiredText(j, "id");
    e.date = json::requiredDayKey(j, "date");
    e.kg = json::requiredNumber(j, "kg");
    e.waist = _d(j, "waist");
    // Waist and body fat stay unset when missing, so a weighing without them cannot be mistaken
    // for a measured 0.
    e.bodyFat = _d(j, "bf");
    e.notes = json::optionalText(j, "notes");
    return e;
}

Json WeightEntry::toJson() const
{
    Json j = Json::object();
    j["id"] = json::text(id);
    j["date"] = json::text(date);
    j["kg"] = json::number(kg);
    if (waist)
        j["waist"] = json::number(*waist);
    if (bodyFat)
        j["bf"] = json::number(*bodyFat);
    if (notes)
        j["notes"] = json::text(*notes);
    return j;
}

template <typename J>
ExerciseEntry ExerciseEntry::fromJson(const J& j)
{
    json::requireObject(j, "exercise entry");
    ExerciseEntry e;
    e.id = json::requiredText(j, "id");
    e.date = json::requiredDayKey(j, "date");
    e.type = json::requiredText(j, "type");
    e.minutes = json::requiredNumber(j, "min");
    // A missing or unknown intensity reads as moderate, whereas the numbers around it are
    // required.
    e.intensity = _enum(j, "int", Intensity::moderate);
    e.kg = json::requiredNumber(j, "kg");
    e.met = json::requiredNumber(j, "met");
    // The stored energy is taken as it stands, not worked out again from minutes, MET and weight,
    // so a later change of body weight leaves old sessions as they were.
    e.kcal = json::requiredNumber(j, "kcal");
    e.km = _d(j, "km");
    e.heartRate = json::optionalInt(j, "hr");
    e.notes = json::optionalText(j, "notes");
    return e;
}

Json ExerciseEntry::toJson() const
{
    Json j = Json::object();
    j["id"] = json::text(id);
    j["date"] = json::text(date);
    j["type"] = json::text(type);
    j["min"] = json::number(minutes);
    j["int"] = json::text(enumName(intensity));
    j["kg"] = json::number(kg);
    j["met"] = json::number(met);
    j["kcal"] = json::number(kcal);
    if (km)
        j["km"] = json::number(*km);
    if (heartRate)
        j["hr"] = *heartRate;
    if (notes)
        j["notes"] = json::text(*notes);
    return j;
}

// Both forms of input are instantiated, a Json value and an object read in place; a third would
// need its own line.
template WaterEntry WaterEntry::fromJson(const Json&);
template WaterEntry WaterEntry::fromJson(const json::Object&);
template WeightEntry WeightEntry::fromJson(const Json&);
template WeightEntry WeightEntry::fromJson(const json::Object&);
template ExerciseEntry ExerciseEntry::fromJson(const Json&);
template ExerciseEntry ExerciseEntry::fromJson(const json::Object&);

/*
 * Holds the profile's logic: the meal split, the age on a day, the meals in use and the JSON form.
 * Reading starts from a default Profile and replaces its fields one by one, with a fallback for
 * each missing key, so an incomplete stored profile still loads; small helpers deal with the
 * split, the diet preferences and the birth date. Writing puts out every key, with null for unset
 * optionals, which reading takes as absent again.
 */
#include "domain/models/profile.h"

#include "domain/models/model_read.h"

#include <algorithm>

// Overwrites the meal's entry in place or appends a new one, so a meal set twice keeps its first
// position and appears once. Percentages are not checked or brought to a sum of 100 here.
void MealSplit::set(MealType meal, double percent)
{
    for (Entry& e : entries_) {
        if (e.first == meal) {
            e.second = percent;
            return;
        }
    }
    entries_.append({meal, percent});
}

std::optional<double> MealSplit::get(MealType meal) const
{
    for (const Entry& e : entries_) {
        if (e.first == meal)
            return e.second;
    }
    // Having no entry is kept apart from a stored 0 percent.
    return std::nullopt;
}

int Profile::ageOn(const QDate& date) const
{
    const QDate birth = Day::parse(birthDate);
    int age = date.year() - birth.year();
    // The year difference is one too high until the birthday is reached: born 15 June 1990, it
    // gives 34 - 1 = 33 on 14 June 2024 and 34 a day later. Someone born on 29 February turns a
    // year older on 1 March in common years.
    if (date.month() < birth.month() || (date.month() == birth.month() && date.day() < birth.day()))
        --age;
    // A date before the birth would give a negative age; it becomes 0.
    return std::clamp(age, 0, 130);
}

QList<MealType> Profile::activeMeals() const
{
    QList<MealType> meals;
    switch (mealsPerDay) {
    case 1:
        meals = {MealType::dinner};
        break;
    case 2:
        meals = {MealType::lunch, MealType::dinner};
        break;
    // Every count other than 1 or 2 means three main meals, including 0 or 5 from a stored
    // profile, since reading does not limit the range.
    default:
        meals = {MealType::breakfast, MealType::lunch, MealType::dinner};
        break;
    }
    // Snacks come on top of mealsPerDay and always last, so 2 meals with snacks give lunch,
    // dinner, snack.
    if (snacks)
        meals.append(MealType::snack);
    return meals;
}

namespace {

using model::_d;
using model::_enum;
using model::_sl;

template <typename J>
MealSplit readMealSplit(const J& j)
{
    MealSplit split;
    const auto* v = json::find(j, "mealSplit");
    // Without a stored split the result is empty, so get() finds no percentage for any meal.
    if (!v)
        return split;
    json::forEachMember(json::requireObject(*v, "mealSplit"), [&split](const QString& key, const auto& percent) {
        if (!json::isNumber(percent))
            throw JsonReadError(QStringLiteral("mealSplit"), QStringLiteral("expected a number for each meal"));
        // An unknown meal name counts as dinner. As set() overwrites and does not add, whichever
        // member is visited last decides dinner's percentage.
        const MealType meal = enumFromName<MealType>(key).value_or(MealType::dinner);
        split.set(meal, json::asNumber(percent));
    });
    return split;
}

template <typename J>
QList<DietPref> readDietPrefs(const J& j)
{
    QList<DietPref> prefs;
    for (const QString& name : _sl(j, "dietPrefs")) {
        const DietPref pref = enumFromName<DietPref>(name).value_or(DietPref::standard);
        // Unknown names all become standard, so duplicates can arise here even from distinct
        // texts: keto, foo, bar gives keto, standard. The order of first appearance is kept.
        if (!prefs.contains(pref))
            prefs.append(pref);
    }
    return prefs;
}

// A birth date that is text but no real day reads as missing, so that a stored
// profile always yields an age; a non-text value still fails like any wrong type.
template <typename J>
QString readBirthDate(const J& j, const QString& fallback)
{
    const std::optional<QString> text = json::optionalText(j, "birthDate");
    return text && Day::isValidKey(*text) ? *text : fallback;
}

// Gives an explicit null for an unset text, so the key is present in the profile either way.
Json textOrNull(const std::optional<QString>& value)
{
    return value ? json::text(*value) : Json(nullptr);
}

} // namespace

template <typename J>
Profile Profile::fromJson(const J& j)
{
    json::requireObject(j, "profile");
    Profile p;
    p.firstName = json::textOr(j, "firstName", p.firstName);
    p.birthDate = readBirthDate(j, p.birthDate);
    p.sex = _enum(j, "sex", Sex::female);
    p.heightCm = _d(j, "heightCm").value_or(p.heightCm);
    p.startWeightKg = _d(j, "startWeightKg").value_or(p.startWeightKg);
    // Falls back to the start weight read just above, so that line must stay first: a stored start
    // of 82 kg with no current weight gives 82 for both.
    p.currentWeightKg = _d(j, "currentWeightKg").value_or(p.startWeightKg);
    p.goalWeightKg = _d(j, "goalWeightKg").value_or(p.goalWeightKg);
    p.units = _enum(j, "units", UnitSystem::metric);
    p.goal = _enum(j, "goal", Goal::lose);
    p.activity = _enum(j, "activity", ActivityLevel::light);
    p.mealsPerDay = json::intOr(j, "mealsPerDay", 3);
    p.snacks = json::boolOr(j, "snacks", false);
    p.mealSplit = readMealSplit(j);
    p.mealSplitCustom = json::boolOr(j, "mealSplitCustom", false);
    p.dietPrefs = readDietPrefs(j); // missing gives none, not the new profile's { standard }
    p.likes = _sl(j, "likes");
    p.dislikes = _sl(j, "dislikes");
    p.allergies = _sl(j, "allergies");
    p.avoid = _sl(j, "avoid");
    p.lowCarb = _enum(j, "lowCarb", LowCarbLevel::low);
    p.customNet = _d(j, "customNet").value_or(80);
    // Unset stays unset here; average applies only when a value is stored that names no body
    // style.
    p.startBody = model::_optEnum(j, "startBody", BodyStyle::average);
    p.currentBody = model::_optEnum(j, "currentBody", BodyStyle::average);
    p.bodyDate = json::optionalText(j, "bodyDate");
    p.startDate = json::textOr(j, "startDate", p.startDate);
    p.startBmi = _d(j, "startBmi").value_or(0);
    // A null, as toJson writes for unset targets, is not found here and leaves them unset; any
    // other value must be an object.
    if (const auto* t = json::find(j, "startTargets"))
        p.startTargets = Targets::fromJson(json::requireObject(*t, "startTargets"));
    p.checkInDays = json::intOr(j, "checkInDays", 7);
    p.lastCheckIn = json::optionalText(j, "lastCheckIn");
    p.nextCheckIn = json::optionalText(j, "nextCheckIn");
    p.exerciseAdjustPct = _d(j, "exerciseAdjustPct").value_or(0);
    p.waterGoalMl = _d(j, "waterGoalMl").value_or(2500);
    p.sugarAlcohol = _enum(j, "sugarAlcohol", SugarAlcoholPolicy::none);
    p.textScale = _d(j, "textScale").value_or(1);
    p.highContrast = json::boolOr(j, "highContrast", false);
    p.onboarded = json::boolOr(j, "onboarded", false);
    p.disclaimer = json::boolOr(j, "disclaimer", false);
    return p;
}

Json Profile::toJson() const
{
    Json split = Json::object();
    // The split is stored as an object keyed by meal name, the form readMealSplit goes through.
    for (const auto& [meal, percent] : mealSplit.entries())
        split[json::toUtf8(enumName(meal))] = json::number(percent);
    QStringList prefNames;
    for (DietPref pref : dietPrefs)
        prefNames.append(enumName(pref));
    const auto bodyName = [](const std::optional<BodyStyle>& style) {
        return style ? json::text(enumName(*style)) : Json(nullptr);
    };

    Json j = Json::object();
    j["firstName"] = json::text(firstName);
    j["birthDate"] = json::text(birthDate);
    j["sex"] = json::text(enumName(sex));
    j["heightCm"] = json::number(heightCm);
    j["startWeightKg"] = json::number(startWeightKg);
    j["currentWeightKg"] = json::number(currentWeightKg);
    j["goalWeightKg"] = json::number(goalWeightKg);
    j["units"] = json::text(enumName(units));
    j["goal"] = json::text(enumName(goal));
    j["activity"] = json::text(enumName(activity));
    j["mealsPerDay"] = mealsPerDay;
    j["snacks"] = snacks;
    // The local object is moved from, so it must not be used after this line.
    j["mealSplit"] = std::move(split);
    j["mealSplitCustom"] = mealSplitCustom;
    j["dietPrefs"] = json::textArray(prefNames);
    j["likes"] = json::textArray(likes);
    j["dislikes"] = json::textArray(dislikes);
    j["allergies"] = json::textArray(allergies);
    j["avoid"] = json::textArray(avoid);
    j["lowCarb"] = json::text(enumName(lowCarb));
    j["customNet"] = json::number(customNet);
    j["startBody"] = bodyName(startBody);
    j["currentBody"] = bodyName(currentBody);
    j["bodyDate"] = textOrNull(bodyDate);
    j["startDate"] = json::text(startDate);
    j["startBmi"] = json::number(startBmi);
    j["startTargets"] = startTargets ? startTargets->toJson() : Json(nullptr);
    j["checkInDays"] = checkInDays;
    j["lastCheckIn"] = textOrNull(lastCheckIn);
    j["nextCheckIn"] = textOrNull(nextCheckIn);
    j["exerciseAdjustPct"] = json::number(exerciseAdjustPct);
    j["waterGoalMl"] = json::number(waterGoalMl);
    j["sugarAlcohol"] = json::text(enumName(sugarAlcohol));
    j["textScale"] = json::number(textScale);
    j["highContrast"] = highContrast;
    j["onboarded"] = onboarded;
    j["disclaimer"] = disclaimer;
    return j;
}

// Profile::fromJson and its helper templates are compiled for these two input types, so a change
// to them must suit both.
template Profile Profile::fromJson(const Json&);
template Profile Profile::fromJson(const json::Object&);

/*
 * Copies the daily targets with chosen amounts replaced, and converts them to and from JSON.
 */
#include "domain/models/targets.h"

Targets Targets::copyWith(QStringList customSet, const Changes& c) const
{
    // Each amount stands alone: with carbs 100 and netCarbs 80, changing only carbs to 60 leaves
    // netCarbs at 80. The custom names are replaced, not merged, so the caller passes the full
    // set.
    Targets t;
    t.kcal = c.kcal.value_or(kcal);
    t.protein = c.protein.value_or(protein);
    t.fat = c.fat.value_or(fat);
    t.carbs = c.carbs.value_or(carbs);
    t.fibre = c.fibre.value_or(fibre);
    t.netCarbs = c.netCarbs.value_or(netCarbs);
    t.custom = std::move(customSet);
    return t;
}

Json Targets::toJson() const
{
    Json j = Json::object();
    j["kcal"] = json::number(kcal);
    j["p"] = json::number(protein);
    j["f"] = json::number(fat);
    j["c"] = json::number(carbs);
    j["fib"] = json::number(fibre);
    j["net"] = json::number(netCarbs);
    j["custom"] = json::textArray(custom);
    return j;
}

template <typename J>
Targets Targets::fromJson(const J& j)
{
    json::requireObject(j, "targets");
    Targets t;
    // All six amounts are required, net carbs included, since it is stored rather than derived
    // from carbs and fibre.
    t.kcal = json::requiredNumber(j, "kcal");
    t.protein = json::requiredNumber(j, "p");
    t.fat = json::requiredNumber(j, "f");
    t.carbs = json::requiredNumber(j, "c");
    t.fibre = json::requiredNumber(j, "fib");
    t.netCarbs = json::requiredNumber(j, "net");
    t.custom = json::textSet(j, "custom");
    return t;
}

template Targets Targets::fromJson(const Json&);
template Targets Targets::fromJson(const json::Object&);

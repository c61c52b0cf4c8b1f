/*
 * Reads and writes one planned meal, which refers to its recipe by id only. Id, day and recipe are
 * required, while meal and servings have fallbacks.
 */
#include "domain/models/plan_item.h"

#include "domain/models/model_read.h"

template <typename J>
PlanItem PlanItem::fromJson(const J& j)
{
    json::requireObject(j, "plan item");
    PlanItem p;
    p.id = json::requiredText(j, "id");
    p.date = json::requiredDayKey(j, "date");
    p.meal = model::_enum(j, "meal", MealType::dinner);
    p.recipe = json::requiredText(j, "recipe");
    // A missing count means one serving, the same default as a new PlanItem.
    p.servings = json::numberOr(j, "servings", 1);
    return p;
}

Json PlanItem::toJson() const
{
    Json j = Json::object();
    j["id"] = json::text(id);
    j["date"] = json::text(date);
    j["meal"] = json::text(enumName(meal));
    j["recipe"] = json::text(recipe);
    j["servings"] = json::number(servings);
    return j;
}

template PlanItem PlanItem::fromJson(const Json&);
template PlanItem PlanItem::fromJson(const json::Object&);

/*
 * Sums a saved meal's diary entries and stores the meal with its entries nested as JSON; the
 * totals are not stored but worked out on each call.
 */
#include "domain/models/saved_meal.h"

Nutrients SavedMeal::nutrients() const
{
    // The empty start value is not treated as lacking any amount, so it marks nothing as
    // incomplete; an empty meal gives zero.
    Nutrients total;
    for (const DiaryEntry& item : items)
        total = total + item.nutrients();
    return total;
}

Json SavedMeal::toJson() const
{
    Json j = Json::object();
    j["id"] = json::text(id);
    j["name"] = json::text(name);
    j["fav"] = favourite;
    Json list = Json::array();
    for (const DiaryEntry& item : items)
        list.push_back(item.toJson());
    j["items"] = std::move(list);
    return j;
}

template <typename J>
SavedMeal SavedMeal::fromJson(const J& j)
{
    json::requireObject(j, "meal");
    SavedMeal m;
    m.id = json::requiredText(j, "id");
    m.name = json::requiredText(j, "name");
    // Only the favourite mark may be absent.
    m.favourite = json::boolOr(j, "fav", false);
    for (const auto& item : json::requiredArray(j, "items"))
        m.items.append(DiaryEntry::fromJson(json::requireObject(item, "entry")));
    return m;
}

template SavedMeal SavedMeal::fromJson(const Json&);
template SavedMeal SavedMeal::fromJson(const json::Object&);

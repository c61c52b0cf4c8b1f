/*
 * Converts a shopping list row to and from JSON; only the id and name are required when reading.
 */
#include "domain/models/shopping_item.h"

template <typename J>
ShoppingItem ShoppingItem::fromJson(const J& j)
{
    json::requireObject(j, "shopping item");
    ShoppingItem s;
    s.id = json::requiredText(j, "id");
    s.name = json::requiredText(j, "name");
    s.quantity = json::textOr(j, "qty", QString());
    // The fallback is the member's own default, "Other", so it is set in one place, the header.
    s.category = json::textOr(j, "cat", s.category);
    s.done = json::boolOr(j, "done", false);
    s.recipe = json::optionalText(j, "recipe");
    return s;
}

Json ShoppingItem::toJson() const
{
    Json j = Json::object();
    j["id"] = json::text(id);
    j["name"] = json::text(name);
    j["qty"] = json::text(quantity);
    j["cat"] = json::text(category);
    j["done"] = done;
    // A row without a recipe leaves the key out.
    if (recipe)
        j["recipe"] = json::text(*recipe);
    return j;
}

template ShoppingItem ShoppingItem::fromJson(const Json&);
template ShoppingItem ShoppingItem::fromJson(const json::Object&);

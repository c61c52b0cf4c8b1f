#include "domain/meal_engine/builder_food.h"

BuilderFood BuilderFood::fromJson(const Json& row, std::shared_ptr<const Food> food)
{
    json::requireObject(row, "builder");
    if (!food)
        throw JsonReadError(QStringLiteral("id"), QStringLiteral("no such catalog food"));
    BuilderFood b;
    b.food = std::move(food);
    b.label = json::requiredText(row, "label");
    b.role = json::requiredText(row, "role");
    b.minGrams = json::requiredNumber(row, "min");
    b.maxGrams = json::requiredNumber(row, "max");
    b.stepGrams = json::requiredNumber(row, "step");
    b.defaultGrams = json::requiredNumber(row, "def");
    json::requiredArray(row, "flags");
    b.flags = json::textList(row, "flags");
    // The builder divides by the step and lowers portions step by step toward the
    // minimum: a step of 0 would never end, an inverted range has no valid portion.
    if (!(b.stepGrams > 0))
        throw JsonReadError(QStringLiteral("step"), QStringLiteral("expected a step above 0 g"));
    if (b.minGrams > b.maxGrams)
        throw JsonReadError(QStringLiteral("min"), QStringLiteral("expected a minimum no larger than \"max\""));
    return b;
}

// Whole meals in the diary: copying a meal from another day, saved meals and meals
// composed by the meal builder. Every entry the state copies gets a fresh id.
#include "data/app_state/app_state.h"
#include "data/app_state/document_names.h"

#include "data/store/new_id.h"
#include "domain/meal_engine/built_meal.h"

int AppState::copyMeal(const QString& fromDay, MealType meal, const QString& toDay, MealType toMeal)
{
    // Taken before appending, so copying a meal onto its own day copies it once.
    const SharedList<DiaryEntry> source = entriesForMeal(fromDay, meal);
    for (const Shared<DiaryEntry>& e : source)
        entries.append(std::make_shared<DiaryEntry>(e->copyWith(newId(), {.date = toDay, .meal = toMeal})));
    markChanged(DocumentName::diary, toDay);
    return int(source.size());
}

Shared<SavedMeal> AppState::saveMeal(const QString& name, const SharedList<DiaryEntry>& items, bool favourite)
{
    auto meal = std::make_shared<SavedMeal>();
    meal->id = newId();
    meal->name = name;
    meal->items.reserve(items.size());
    for (const Shared<DiaryEntry>& e : items)
        meal->items.append(e->copyWith(newId()));
    meal->favourite = favourite;
    meals.append(meal);
    markChanged(DocumentName::library);
    return meal;
}

void AppState::logMeal(const SavedMeal& meal, MealType mealType, const QString& day)
{
    for (const DiaryEntry& item : meal.items) {
        auto copy = std::make_shared<DiaryEntry>(item.copyWith(newId(), {.date = day, .meal = mealType}));
        copy->group = meal.name;
        entries.append(std::move(copy));
    }
    markChanged(DocumentName::diary, day);
}

void AppState::deleteMeal(const Shared<SavedMeal>& meal)
{
    const Shared<SavedMeal> removed = meal; // the caller's pointer may be the listed one
    meals.removeOne(removed);
    markChanged(DocumentName::library);
}

void AppState::toggleMealFavourite(const Shared<SavedMeal>& meal)
{
    meal->favourite = !meal->favourite;
    markChanged(DocumentName::library);
}

void AppState::logBuiltMeal(const BuiltMeal& built, MealType meal, const QString& day)
{
    for (const BuiltItem& item : built.items) {
        const Food& food = *item.food.food;
        auto entry = std::make_shared<DiaryEntry>();
        entry->id = newId();
        entry->date = day;
        entry->meal = meal;
        entry->name = item.food.label;
        entry->quantity = item.grams;
        entry->unit = QStringLiteral("g");
        entry->unitNutrients = food.forGrams(1); // one gram; the basis itself for a food without a weight
        entry->kind = QStringLiteral("food");
        entry->ref = food.id;
        entry->source = DataSource::verified;
        entry->gramsPerUnit = 1;
        entry->group = built.name;
        entries.append(std::move(entry));
    }
    markChanged(DocumentName::diary, day);
}

#pragma once
// Everything the five state documents hold, as the state keeps it in memory.
// Records are held through shared pointers: several operations act on "that very
// object" (delete it, restore it in place, edit it and save).

#include "data/app_state/ordered_map.h"
#include "domain/models/check_in.h"
#include "domain/models/diary_entry.h"
#include "domain/models/food.h"
#include "domain/models/log_entries.h"
#include "domain/models/plan_item.h"
#include "domain/models/profile.h"
#include "domain/models/recipe.h"
#include "domain/models/reminder.h"
#include "domain/models/saved_meal.h"
#include "domain/models/shopping_item.h"
#include "domain/models/targets.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

template <typename T>
using Shared = std::shared_ptr<T>;
template <typename T>
using SharedList = QList<std::shared_ptr<T>>;

struct StateData {
    // "profile"
    Profile profile;
    std::optional<Targets> storedTargets;
    QStringList favRecipes; // insertion-ordered sets
    QStringList favFoods;
    QStringList favExercises;
    QStringList recentFoods; // newest first
    QStringList recentRecipes;
    QStringList recentExercises;
    QStringList pantry;
    QStringList customExerciseTypes;
    QStringList hiddenRecipes;
    OrderedMap<Reminder> reminders; // by kind

    // "diary"
    SharedList<DiaryEntry> entries;

    // "logs"
    SharedList<ExerciseEntry> exercise;
    SharedList<WeightEntry> weights; // sorted by day
    SharedList<WaterEntry> water;
    OrderedMap<int> steps;     // day key -> steps
    OrderedMap<QString> notes; // day key -> note

    // "library"
    SharedList<Food> customFoods;
    SharedList<Recipe> customRecipes;
    SharedList<SavedMeal> meals;
    SharedList<ShoppingItem> shopping;
    SharedList<PlanItem> plan;
    OrderedMap<int> ratings;         // recipe id -> stars
    OrderedMap<QString> recipeNotes; // recipe id -> note

    // "checkins"
    SharedList<CheckIn> checkIns; // sorted by day
};

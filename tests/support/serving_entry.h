#pragma once
// A diary entry of one serving with the given nutrients, as the screen tests log them.
#include "data/store/new_id.h"
#include "domain/models/diary_entry.h"

#include <memory>

inline std::shared_ptr<DiaryEntry> servingEntry(const QString& day, MealType meal, const QString& name,
                                                NutrientAmounts amounts)
{
    auto e = std::make_shared<DiaryEntry>();
    e->id = newId();
    e->date = day;
    e->meal = meal;
    e->name = name;
    e->quantity = 1;
    e->unit = QStringLiteral("serving");
    e->unitNutrients = Nutrients(amounts);
    return e;
}

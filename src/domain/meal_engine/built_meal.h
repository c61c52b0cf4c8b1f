#pragma once
// A meal the builder composed from single foods, each sized in grams.

#include "domain/meal_engine/builder_food.h"
#include "domain/nutrients.h"

#include <QList>
#include <QString>

struct BuiltItem {
    BuilderFood food; // a copy that shares the catalog Food
    double grams = 0;
};

struct BuiltMeal {
    QString name;           // "Chicken breast with broccoli and spinach"
    QString formula;        // "Protein + Vegetable + Fat", ...
    QList<BuiltItem> items; // main food first, then the sides, then the extra

    Nutrients nutrients() const;
    double grams() const;
};

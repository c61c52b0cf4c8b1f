#pragma once
// A realistic heavy user for the benchmarks: years of daily use (about fifteen
// diary entries a day, a weight most days, water, steps, exercise several times a
// week, 200 own foods, 50 saved meals, 30 own recipes, a check-in every two weeks),
// written as the five state documents. The same seed gives the same data.

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

class Catalog;

struct HeavyUserSize {
    int days = 0;
    int entries = 0;
    int weights = 0;
    int water = 0;
    int exercise = 0;
    int checkIns = 0;
};

// Writes the documents into `folder` (created when missing) for the `years` (five unless
// given) that end on `lastDay`. Entries refer to the catalog's foods and recipes.
HeavyUserSize writeHeavyUser(const QString& folder, std::shared_ptr<const Catalog> catalog, const QDate& lastDay,
                             int years = 5);

// The years a benchmark was asked for on its command line ("--years=N", at least 1), else
// `fallback`.
int yearsAsked(const QStringList& arguments, int fallback = 5);

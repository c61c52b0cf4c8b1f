/*
 * The makers below build foods, recipes and catalogs whose nutrient values are fixed but for the
 * kcal, and the fixture holds one AppState, loaded over an empty catalog before each test. A test
 * that needs catalog records calls useCatalog, which puts a new state in place of the old one, so
 * custom foods and marks are set after that call. Entries are built by entry and stored by added,
 * and settle then clears the dirty marks this setup leaves.
 */
#pragma once
// A loaded state over a tiny catalog, with makers for the records the diary tests use.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/new_id.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace diary_test {

// The basis is for 100 g and weighs 100 g, so one gram carries a hundredth of it: 165 kcal here
// becomes 1.65 kcal per gram in an entry.
inline std::shared_ptr<Food> food(const QString& id, const QString& name, double kcalPer100g = 100, bool common = false,
                                  std::optional<QString> brand = std::nullopt)
{
    auto f = std::make_shared<Food>();
    f->id = id;
    f->name = name;
    f->brand = std::move(brand);
    f->basis = Nutrients({.kcal = kcalPer100g, .protein = 10, .fat = 5, .carbs = 20, .fibre = 2});
    f->basisLabel = QStringLiteral("100 g");
    f->basisGrams = 100;
    f->source = DataSource::verified;
    f->common = common;
    return f;
}

// `custom` sets the flag and the source together, so the two never disagree in a test.
inline std::shared_ptr<Recipe> recipe(const QString& id, int servings, bool custom)
{
    auto r = std::make_shared<Recipe>();
    r->id = id;
    r->name = QStringLiteral("Recipe ") + id;
    r->servings = servings;
    r->nutrients = Nutrients({.kcal = 400, .protein = 30});
    r->custom = custom;
    r->source = custom ? DataSource::userEntered : DataSource::estimated;
    return r;
}

inline std::shared_ptr<const Catalog> catalogOf(QList<Catalog::FoodPtr> foods, QList<Catalog::RecipePtr> recipes = {},
                                                QList<Catalog::BuilderFoodPtr> builder = {})
{
    return std::make_shared<const Catalog>(std::move(recipes), std::move(foods), std::move(builder), QStringList(),
                                           QStringLiteral("test"), QStringLiteral("2025"));
}

} // namespace diary_test

class DiaryOpsTest : public ::testing::Test, protected StateFixture {
protected:
    // The dates are in year-month-day form, so comparing them as text gives their order in time.
    static inline const QString day1 = QStringLiteral("2025-03-04");
    static inline const QString day2 = QStringLiteral("2025-03-05");
    static inline const QString day3 = QStringLiteral("2025-03-06");

    std::unique_ptr<AppState> state;

    void useCatalog(std::shared_ptr<const Catalog> catalog)
    {
        state = makeState(std::move(catalog));
        state->load();
    }
    void SetUp() override { useCatalog(diary_test::catalogOf({})); }

    // A food entry of `kcal` per gram, not yet stored.
    static Shared<DiaryEntry> entry(const QString& day, MealType meal, double grams, double kcalPerGram = 1,
                                    std::optional<QString> ref = std::nullopt,
                                    const QString& kind = QStringLiteral("food"))
    {
        auto e = std::make_shared<DiaryEntry>();
        // A new id on each call: two entries made from the same arguments are still two records.
        e->id = newId();
        e->date = day;
        e->meal = meal;
        e->name = QStringLiteral("Food ") + ref.value_or(QStringLiteral("?"));
        e->quantity = grams;
        e->unit = QStringLiteral("g");
        e->unitNutrients = Nutrients({.kcal = kcalPerGram, .protein = 0.1});
        e->kind = kind;
        // Moved only after the name above has read it; moved earlier, the name would be built from
        // a moved-from string.
        e->ref = std::move(ref);
        // With the unit "g" this makes the quantity a weight, so an entry's energy is grams times
        // kcalPerGram: 100 at 2 is 200 kcal.
        e->gramsPerUnit = 1;
        return e;
    }
    // Returns the very object handed to addEntry, so tests can compare by identity. It has no ref
    // and so leaves the recent lists alone.
    Shared<DiaryEntry> added(const QString& day, MealType meal, double grams, double kcalPerGram = 1)
    {
        auto e = entry(day, meal, grams, kcalPerGram);
        state->addEntry(e);
        return e;
    }
    // Forgets what is dirty, as after a save, so the next operation's marks stand alone.
    void settle() { state->discardPendingSaves(); }
};

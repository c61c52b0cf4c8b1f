#pragma once
// A loaded state (today 2025-03-05) with makers that put records straight into its
// lists, for the statistics, check-in and onboarding tests.
#include "data/app_state/app_state.h"
#include "data/store/new_id.h"
#include "support/qt_printers.h"
#include "support/state_fixture.h"

#include <gtest/gtest.h>

class ProgressStateTest : public ::testing::Test, protected StateFixture {
protected:
    static inline const QString today = QStringLiteral("2025-03-05");

    std::unique_ptr<AppState> state;

    void SetUp() override
    {
        state = makeState();
        state->load();
    }

    static QString day(int offsetFromToday) { return Day::addDays(today, offsetFromToday); }

    // One entry of a single unit holding `amounts`, not stored.
    static Shared<DiaryEntry> food(const QString& on, NutrientAmounts amounts = {.kcal = 100, .protein = 10})
    {
        auto e = std::make_shared<DiaryEntry>();
        e->id = newId();
        e->date = on;
        e->meal = MealType::lunch;
        e->name = QStringLiteral("Food");
        e->quantity = 1;
        e->unit = QStringLiteral("serving");
        e->unitNutrients = Nutrients(std::move(amounts));
        e->kind = QStringLiteral("food");
        return e;
    }
    Shared<DiaryEntry> logFood(const QString& on, NutrientAmounts amounts = {.kcal = 100, .protein = 10})
    {
        Shared<DiaryEntry> e = food(on, std::move(amounts));
        state->entries.append(e);
        return e;
    }
    Shared<WeightEntry> weigh(const QString& on, double kg)
    {
        auto w = std::make_shared<WeightEntry>();
        w->id = newId();
        w->date = on;
        w->kg = kg;
        state->weights.append(w);
        state->sortLogs();
        return w;
    }
    void drink(const QString& on, double ml)
    {
        auto w = std::make_shared<WaterEntry>();
        w->id = newId();
        w->date = on;
        w->ml = ml;
        state->water.append(w);
    }
    void train(const QString& on, const QString& type, double minutes = 30, double kcal = 150)
    {
        auto e = std::make_shared<ExerciseEntry>();
        e->id = newId();
        e->date = on;
        e->type = type;
        e->minutes = minutes;
        e->kcal = kcal;
        state->exercise.append(e);
    }
    // Forgets what is dirty, as after a save, so the next operation's marks stand alone.
    void settle() { state->discardPendingSaves(); }
};

#pragma once
// A loaded state installed as the application's state, with makers for the records the
// Home dashboard shows. The clock stands at Wednesday 5 March 2025, 9:30.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/new_id.h"
#include "support/qt_printers.h"
#include "support/serving_entry.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/common/page/state_access.h"

#include <QApplication>

#include <memory>

class HomeTest : public UiTest, protected StateFixture {
protected:
    static inline const QString today = QStringLiteral("2025-03-05");

    std::unique_ptr<AppState> state;

    void SetUp() override
    {
        UiTest::SetUp();
        state = makeState(std::make_shared<const Catalog>());
        state->load();
        // Fixed targets, so that every figure on screen follows from the records alone.
        state->setTargets(Targets{.kcal = 1800, .protein = 120, .fat = 70, .carbs = 150, .fibre = 30, .netCarbs = 120});
        AppScope::install(state.get());
    }
    void TearDown() override
    {
        AppScope::install(nullptr);
        UiTest::TearDown();
    }

    // Lets the views refresh (next event-loop turn) and the replaced content go.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void eat(const QString& day, MealType meal, const QString& name, NutrientAmounts amounts)
    {
        state->addEntry(servingEntry(day, meal, name, amounts));
    }
    void exercise(const QString& day, double minutes, double kcal, const QString& type = QStringLiteral("Running"))
    {
        auto e = std::make_shared<ExerciseEntry>();
        e->id = newId();
        e->date = day;
        e->type = type;
        e->minutes = minutes;
        e->kcal = kcal;
        state->saveExercise(e);
    }
    void weigh(const QString& day, double kg)
    {
        auto w = std::make_shared<WeightEntry>();
        w->id = newId();
        w->date = day;
        w->kg = kg;
        state->saveWeight(w);
    }
};

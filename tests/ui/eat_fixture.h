#pragma once
// What Can I Eat and the meal builder over the real catalog: a loaded state with fixed
// targets, installed as the application's state, and a window to push pages on. The
// clock stands at Wednesday 5 March 2025, 9:30.
#include "data/app_state/app_state.h"
#include "data/catalog/catalog.h"
#include "data/store/new_id.h"
#include "navigator_window.h"
#include "support/qt_printers.h"
#include "support/serving_entry.h"
#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/common/page/state_access.h"

#include <QApplication>

#include <memory>

class EatTest : public UiTest, protected StateFixture {
protected:
    static inline const QString today = QStringLiteral("2025-03-05");
    static inline std::shared_ptr<const Catalog> catalog;

    static void SetUpTestSuite() { catalog = std::make_shared<const Catalog>(Catalog::load()); }
    static void TearDownTestSuite() { catalog.reset(); }

    std::unique_ptr<AppState> state;
    std::unique_ptr<NavigatorWindow> window;

    void SetUp() override
    {
        UiTest::SetUp();
        state = makeState(catalog);
        state->load();
        state->setTargets(Targets{.kcal = 1800, .protein = 120, .fat = 80, .carbs = 60, .fibre = 25, .netCarbs = 35});
        AppScope::install(state.get());
        window = std::make_unique<NavigatorWindow>(QSize(1200, 900));
    }
    void TearDown() override
    {
        window.reset();
        state->dispose();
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

    std::shared_ptr<DiaryEntry> eat(MealType meal, NutrientAmounts amounts, const QString& day = today)
    {
        auto e = servingEntry(day, meal, QStringLiteral("Eaten"), amounts);
        state->addEntry(e);
        return e;
    }
    void exercise(double kcal)
    {
        auto e = std::make_shared<ExerciseEntry>();
        e->id = newId();
        e->date = today;
        e->type = QStringLiteral("Running");
        e->minutes = 30;
        e->kcal = kcal;
        state->saveExercise(e);
    }
};

/*
 * Builds each calculator on its first request and returns a reference to that same object
 * afterwards.
 */
#include "data/app_state/state_engines.h"

#include "domain/calc/energy_calculator.h"
#include "domain/meal_engine/meal_engine.h"

namespace StateEngines {

const EnergyCalculator& energy()
{
    static const EnergyCalculator calculator; // Mifflin-St Jeor by default
    return calculator;
}

const MealEngine& meals()
{
    // Threads racing on the first call wait for one construction.
    static const MealEngine engine;
    return engine;
}

} // namespace StateEngines

#pragma once
// The constant calculators every state operation shares. They keep no state, so one
// instance of each serves the whole process.

class EnergyCalculator;
class MealEngine;

namespace StateEngines {

const EnergyCalculator& energy(); // with the Mifflin-St Jeor formula
const MealEngine& meals();

} // namespace StateEngines

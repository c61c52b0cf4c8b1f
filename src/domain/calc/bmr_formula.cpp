/*
 * Evaluates the Mifflin-St Jeor equation: a man of 30, 180 cm, 80 kg gets 1780.
 */
#include "domain/calc/bmr_formula.h"

double MifflinStJeor::bmr(Sex sex, int age, double heightCm, double weightKg) const
{
    const double base = 10 * weightKg + 6.25 * heightCm - 5 * age;
    return base + (sex == Sex::male ? 5 : -161);
}

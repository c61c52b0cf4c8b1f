#pragma once
// Rounding to a step: every energy target is a multiple of 10 kcal and every macro target a whole gram.

// x ÷ step rounded to the nearest whole number, halves away from zero, times step.
double roundTo(double x, double step);

#include "domain/calc/round_to.h"

#include <cmath>

double roundTo(double x, double step)
{
    return std::round(x / step) * step; // std::round rounds halves away from zero
}

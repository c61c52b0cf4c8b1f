#pragma once
// Taking an amount down onto a grid of steps (0.05 serving, a food's gram step).

#include <cmath>

// The largest multiple of `step` not above `value`. The small allowance keeps a
// quotient such as 0.5 ÷ 0.05 = 9.999… from losing a whole step to rounding noise.
inline double floorToStep(double value, double step)
{
    return std::floor(value / step + 1e-9) * step;
}

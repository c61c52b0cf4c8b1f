#pragma once
// When an amount counts as over its target: more than half a percent above it. Compared in
// thousandths, because 1.005 × target in doubles lands just below or above the exact value
// (1.005 × 2000 is 2009.9999999999998), and exactly 1.005 × target is still on target.

inline bool exceedsTarget(double value, double target)
{
    return value * 1000 > target * 1005;
}

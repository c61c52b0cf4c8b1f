#pragma once
// How much of one recipe serving fits what is left of the day.

struct PortionFit {
    double portion = 1.0; // servings: 1, or below 1 on a 0.05 grid (two decimals)
    bool fits = true;     // at least half a serving: worth offering
    bool scaled = false;  // less than one whole serving

    static constexpr PortionFit whole() { return {1.0, true, false}; }

    bool operator==(const PortionFit&) const = default;
};

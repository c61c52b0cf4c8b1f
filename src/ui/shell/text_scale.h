#pragma once
// The text scale in force: the system's factor times the profile's, kept between 0.85 and 2.0.

inline constexpr double minTextScale = 0.85;
inline constexpr double maxTextScale = 2.0;

double effectiveTextScale(double systemFactor, double profileFactor);

// The desktop's own text-size factor. Qt already applies the screen's scaling to the whole
// window, so on this platform the text-only factor is 1.
double systemTextScaleFactor();

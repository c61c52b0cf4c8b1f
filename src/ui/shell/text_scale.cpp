/*
 * Turns two text-size factors into one bounded scale, settling a product that is not finite before
 * the ordinary clamp.
 */
#include "ui/shell/text_scale.h"

#include <algorithm>
#include <cmath>

double effectiveTextScale(double systemFactor, double profileFactor)
{
    const double product = systemFactor * profileFactor;
    // std::clamp would pass NaN through, so 0 times infinity gives 1.0 here.
    if (!std::isfinite(product))
        return std::isnan(product) ? 1.0 : (product > 0 ? maxTextScale : minTextScale);
    return std::clamp(product, minTextScale, maxTextScale);
}

double systemTextScaleFactor()
{
    return 1.0;
}

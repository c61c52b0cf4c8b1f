#pragma once
// WCAG contrast: of two colours, and of what a picture shows in a rectangle.
#include <QColor>
#include <QImage>
#include <QMap>
#include <QRect>

#include <algorithm>
#include <cmath>

// A colour as #AARRGGBB, so that a failed comparison prints both sides readably.
inline QString argbName(const QColor& c)
{
    return c.name(QColor::HexArgb).toUpper();
}

// `colour` laid over the opaque `base` by its alpha, as a painter composes it.
inline QColor laidOver(const QColor& colour, const QColor& base)
{
    const double a = colour.alphaF();
    auto mix = [a](double b, double c) { return b + (c - b) * a; };
    return QColor::fromRgbF(float(mix(base.redF(), colour.redF())), float(mix(base.greenF(), colour.greenF())),
                            float(mix(base.blueF(), colour.blueF())));
}

inline double relativeLuminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two opaque colours, from 1 to 21.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// In `area` of `picture`: the background (the commonest colour) and the ink that stands out
// of it most (the heart of a glyph's stroke, where antialiasing has not lightened it).
struct InkOnBackground {
    QColor background;
    QColor ink;
    double contrast() const { return contrastRatio(ink, background); }
};

inline InkOnBackground inkIn(const QImage& picture, const QRect& area)
{
    const QRect inside = area.intersected(picture.rect());
    QMap<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    InkOnBackground found;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            found.background = QColor::fromRgb(it.key());
        }
    found.ink = found.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const QColor colour = QColor::fromRgb(it.key());
        if (contrastRatio(colour, found.background) > found.contrast())
            found.ink = colour;
    }
    return found;
}

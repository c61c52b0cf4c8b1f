#pragma once
// A filled, antialiased dot painted once at each eighth-pixel offset and then copied where a
// dot goes: for thousands of dots far cheaper than filling an ellipse for each, with the same
// pixels to within a sixteenth of a pixel's shift.

#include <QColor>
#include <QImage>
#include <QPointF>

#include <array>

class QPainter;

class DotStamps {
public:
    DotStamps(qreal radius, const QColor& color, qreal pixelRatio);

    bool matches(qreal radius, const QColor& color, qreal pixelRatio) const;
    // Paints the dot centred on `centre`; the painter may only scale (by the pixel ratio) and move.
    void draw(QPainter& painter, const QPointF& centre) const;

private:
    static constexpr int phases = 8; // offsets a pixel, in each direction

    qreal radius_;
    QColor color_;
    qreal pixelRatio_;
    int origin_; // where in a stamp its dot is centred at offset zero, in device pixels
    std::array<QImage, phases * phases> stamps_;
};

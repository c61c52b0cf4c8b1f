#pragma once
// The two shapes the style paints for a component that is no box: a card (a white face with
// a fractional border and, in the normal mode, a soft shadow) and a switch (a track with a
// thumb that grows and moves to the end when it is on).

class QPainter;
class QRectF;
class QStyleOption;

namespace TdCardSwitch {

// The switch's indicator: 52 × 32.
inline constexpr int switchWidth = 52;
inline constexpr int switchHeight = 32;
// The gap between the indicator and a label beside it.
inline constexpr int switchSpacing = 12;

void drawSwitch(const QStyleOption* option, QPainter* painter);
void drawCard(const QStyleOption* option, QPainter* painter);
// The card's face and shadow filling `rect`, painted in place (drawCard copies it).
void paintCardFace(const QRectF& rect, QPainter* painter);

} // namespace TdCardSwitch

#pragma once
// Thin scroll bars laid over the content they scroll, as Material draws them on the desktop:
// a rounded thumb without arrows or track, which widens while the pointer is on it or drags
// it. The application style takes the geometry and the drawing from here; the bars take no
// layout room (the style reports them as overlapping the view).

#include <QRect>
#include <QStyle>

class QPainter;
class QStyleOptionSlider;

namespace TdScrollBar {

// Breadth of a bar, and the shortest thumb.
inline constexpr int extent = 12;
inline constexpr int minThumbLength = 32;

// Where each part lies: the groove is the whole bar, the thumb sits on it, the pages lie on
// either side of the thumb, and the arrow buttons have no room.
QRect subControlRect(const QStyleOptionSlider& option, QStyle::SubControl control);

// The thumb in the scheme's on-surface colour, stronger when hovered and when dragged.
void draw(const QStyleOptionSlider& option, QPainter* painter);

} // namespace TdScrollBar

#pragma once
// The theme's smaller controls: sliders (a 4 px track, primary up to the round 20 px
// handle), the linear progress bar (primary on a primary-tinted track, also while busy), tab
// bars (muted text over a divider, the current tab's in primary over a 3 px line), tool tips,
// and navigation destinations drawn as tool buttons.

#include <QRect>
#include <QSize>
#include <QStyle>

class QPainter;
class QStyleOption;
class QStyleOptionProgressBar;
class QStyleOptionSlider;
class QStyleOptionTab;
class QStyleOptionToolButton;
class QWidget;

namespace TdControls {

// Switches (check boxes with the "switch" component): the height of their row.
inline constexpr int switchHeight = 48;

// Sliders.
inline constexpr int sliderHeight = 48;
QRect sliderPart(const QStyleOptionSlider& option, QStyle::SubControl part);
void drawSlider(const QStyleOptionSlider& option, QPainter* painter);

// Linear progress; a bar with no range is busy and shows a moving indicator.
inline constexpr int progressHeight = 4;
void drawProgress(const QStyleOptionProgressBar& option, QPainter* painter, const QWidget* bar);

// Tabs: the size for the label, where the label goes, and the tab's background and line.
QSize tabSize(const QSize& label);
QRect tabLabel(const QStyleOptionTab& option);
void drawTab(const QStyle* base, const QStyleOptionTab& option, QPainter* painter, const QWidget* bar);

// Tool tips: the room around the text, and the panel.
inline constexpr int toolTipPadding = 8;
void drawToolTip(const QStyleOption& option, QPainter* painter);

// Navigation destinations as tool buttons ("navBarItem", "navRailItem").
bool isNavItem(const QWidget* widget);
QSize navItemSize(const QSize& contents);
void drawNavItem(const QStyle* base, const QStyleOptionToolButton& option, QPainter* painter, const QWidget* item);

} // namespace TdControls

#pragma once
// Push buttons as the theme draws them: filled (a button without a component), tonal,
// outlined (in the error colour with the "error" tone), text, destructive and snack-bar
// action buttons, chips and the segments of a segmented choice. Each kind has its box
// (radii, border, padding) and a smallest size inside the padding; the label is centred in
// what the border and padding leave.

#include "ui/theme/theme_box.h"
#include "ui/theme/theme_looks.h"

#include <QMargins>
#include <QSize>

class QPainter;
class QPushButton;
class QStyle;
class QStyleOptionButton;
class QWidget;

struct TdButtonGeometry {
    QMargins padding;
    QMargins border;
    std::array<int, 4> radii{0, 0, 0, 0};
    QSize minimumContents; // inside the padding

    // Room taken around the contents, and the smallest outer size.
    QSize frame() const;
    QSize minimumSize() const { return minimumContents + frame(); }
};

TdButtonKind tdButtonKind(const QWidget* button);
TdButtonGeometry tdButtonGeometry(const QWidget* button);

// The button's size for the size of its label (CT_PushButton).
QSize tdButtonSize(const QWidget* button, const QSize& label);
// Where its label goes.
QRect tdButtonContents(const QWidget* button, const QRect& rect);
// The whole button (CE_PushButton): its box, its label in the look's colour through the base
// style, and the focus frame.
void tdDrawButton(const QStyle* base, const QStyleOptionButton& option, QPainter* painter, const QWidget* button);

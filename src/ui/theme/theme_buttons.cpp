/*
 * Sizes push buttons and paints them. Size, label place and painting all start from the kind read
 * off the button's dynamic properties, and all take their box from tdButtonGeometry, so what is
 * measured matches what is drawn. Nothing is stored between calls, so a changed property counts at
 * the next one. Colours are looked up separately, from the installed theme and the state in the
 * style option.
 */
#include "ui/theme/theme_buttons.h"

#include "ui/theme/theme_properties.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kButtonRadius = 14;
constexpr int kTextButtonRadius = 22;
constexpr int kPillRadius = 16; // chips and the ends of a segmented choice

TdButtonGeometry segmentGeometry(const QWidget* segment)
{
    const QString edge = segment->property("segmentEdge").toString();
    // Square with a border all round unless an edge is named below. The contents' 30 plus two
    // borders make 32, just room for two radii of 16; any lower and paintBox would square the
    // rounded ends.
    TdButtonGeometry g{{14, 0, 14, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {24, 30}};
    if (edge == QLatin1String("first")) {
        g.radii = {kPillRadius, 0, 0, kPillRadius};
    } else if (edge == QLatin1String("middle") || edge == QLatin1String("last")) {
        g.border.setLeft(0); // the segment before draws the line between them
        if (edge == QLatin1String("last"))
            g.radii = {0, kPillRadius, kPillRadius, 0};
    }
    return g;
}

TdButtonGeometry kindGeometry(const QWidget* button)
{
    switch (tdButtonKind(button)) {
    case TdButtonKind::filled:
    case TdButtonKind::tonal:
    case TdButtonKind::destructive:
        return {{24, 0, 24, 0}, {}, TdBox::round(kButtonRadius), {16, 48}};
    case TdButtonKind::outlined:
    case TdButtonKind::outlinedError:
        // Padding and height give up what the border takes: 23 + 1 and 46 + 2 match the filled
        // button's 24 and 48.
        return {{23, 0, 23, 0}, {1, 1, 1, 1}, TdBox::round(kButtonRadius), {16, 46}};
    case TdButtonKind::text:
    case TdButtonKind::snackBarAction:
        return {{12, 0, 12, 0}, {}, TdBox::round(kTextButtonRadius), {24, 44}};
    case TdButtonKind::chip:
        return {{15, 0, 15, 0}, {1, 1, 1, 1}, TdBox::round(kPillRadius), {0, 30}};
    case TdButtonKind::segment:
        return segmentGeometry(button);
    }
    return {};
}

TdLook lookOf(const QStyleOptionButton& option, const QWidget* button)
{
    const TdButtonKind kind = tdButtonKind(button);
    // The parents are searched only for a snack-bar action.
    const bool inSnackBar = kind == TdButtonKind::snackBarAction && tdEnclosing(button, TdComponent::snackBar);
    // The installed theme, not the current one, which lags behind during a change of mode.
    return tdButtonLook(TdTheme::installed(), kind, tdState(option.state), inSnackBar);
}

void drawFocusRing(QPainter* painter, const QRect& rect, const TdButtonGeometry& g, const QColor& ink)
{
    // Inside the border, with a gap, in the label's colour: that keeps the label's contrast
    // with what the ring is drawn on, the fill or the page under a transparent button.
    constexpr int gap = 2;
    constexpr int width = 2;
    const QMargins inset = g.border + QMargins(gap, gap, gap, gap);
    TdBox ring{Qt::transparent, ink, QMargins(width, width, width, width), g.radii};
    // Keeps the ring parallel to the box: an outlined button's 14 becomes 14 - 2 - 1 = 11. Square
    // corners stop at 0 instead of going negative.
    for (int& radius : ring.radii)
        radius = std::max(0, radius - gap - g.border.top());
    paintBox(painter, rect - inset, ring);
}

} // namespace

QSize TdButtonGeometry::frame() const
{
    return {padding.left() + padding.right() + border.left() + border.right(),
            padding.top() + padding.bottom() + border.top() + border.bottom()};
}

TdButtonKind tdButtonKind(const QWidget* button)
{
    // No component, or one that is not a button's, ends up as filled.
    switch (tdComponentOf(button).value_or(TdComponent::filledButton)) {
    case TdComponent::tonalButton:
        return TdButtonKind::tonal;
    case TdComponent::outlinedButton:
        return tdToneOf(button) == TdTextTone::error ? TdButtonKind::outlinedError : TdButtonKind::outlined;
    case TdComponent::textButton:
        return TdButtonKind::text;
    case TdComponent::destructiveButton:
        return TdButtonKind::destructive;
    case TdComponent::snackBarAction:
        return TdButtonKind::snackBarAction;
    case TdComponent::chip:
        return TdButtonKind::chip;
    case TdComponent::segment:
        return TdButtonKind::segment;
    default:
        return TdButtonKind::filled;
    }
}

TdButtonGeometry tdButtonGeometry(const QWidget* button)
{
    // The property holds an outer height: 56 on an outlined button leaves 54 for the contents, and
    // tdButtonSize adds the border's 2 again. Unset reads as 0 and keeps the kind's own height.
    TdButtonGeometry g = kindGeometry(button);
    // A button asked to stand taller is that tall, its border and padding included.
    if (const int height = button->property(TdTheme::buttonHeightProperty).toInt(); height > 0)
        g.minimumContents.setHeight(height - g.frame().height());
    return g;
}

QSize tdButtonSize(const QWidget* button, const QSize& label)
{
    const TdButtonGeometry g = tdButtonGeometry(button);
    // Width and height grow separately: a 30 x 20 label in a filled button gives 30 x 48, then 78
    // x 48 with the padding.
    return label.expandedTo(g.minimumContents) + g.frame();
}

QRect tdButtonContents(const QWidget* button, const QRect& rect)
{
    const TdButtonGeometry g = tdButtonGeometry(button);
    return rect - g.border - g.padding;
}

void tdDrawButton(const QStyle* base, const QStyleOptionButton& option, QPainter* painter, const QWidget* button)
{
    const TdLook look = lookOf(option, button);
    const TdButtonGeometry g = tdButtonGeometry(button);
    paintBox(painter, option.rect, {look.fill, look.border, g.border, g.radii});

    // A copy, so the narrowed rectangle and the text colour reach only the label.
    QStyleOptionButton label(option);
    label.rect = option.rect - g.border - g.padding;
    label.palette.setColor(QPalette::ButtonText, look.text);
    base->drawControl(QStyle::CE_PushButtonLabel, &label, painter, button);
    // Focus gained by a mouse click shows no ring; it is drawn last, over box and label.
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange))
        drawFocusRing(painter, option.rect, g, look.text);
}

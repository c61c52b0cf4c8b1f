/*
 * Paints an amount against its target as a fixed-size figure: a label line, the ring with two
 * numbers inside, and a status line below. The constructor, setFields and a theme change all run
 * applyGeometry, which sets the size and the accessible name from the current fields. paintEvent
 * stacks the parts with the same line heights and gaps that sizeHint adds up, so a change to one
 * must be made in the other.
 */
#include "ui/common/chart/macro_ring.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/chart/macro_text.h"
#include "ui/common/text_icon/material_icon.h"
#include "ui/common/text_icon/painted_text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kRingGap = 4;
constexpr qreal kStroke = 8;
constexpr qreal kCentreMargin = 10;
constexpr qreal kCentreGap = 2; // between the centre's text and the inside of the stroke
constexpr qreal kArrowSize = 14;
constexpr qreal kArrowGap = 2;

const TdTextStyle& ringLabelStyle()
{
    return TdTheme::text()[TdTextRole::labelLarge];
}
const TdTextStyle& smallStyle()
{
    return TdTheme::text()[TdTextRole::bodySmall];
}
TdTextStyle ringValueStyle()
{
    return TdTheme::text()[TdTextRole::titleMedium].withWeight(700);
}

// Takes the taller of text and arrow, so that switching between the unit and the "over" mark does
// not change the widget's height.
qreal statusLineHeight()
{
    return std::max(paintedLineHeight(smallStyle()), kArrowSize);
}

// The track, then the arc clockwise from the top; the stroke stays inside `box`.
void paintRing(QPainter& painter, const QRectF& box, double progress, const QColor& color, const QColor& track)
{
    // A pen straddles its path, so the path is inset by half the stroke: a 96 wide box gives an
    // ellipse 88 wide.
    const QRectF rect = box.adjusted(kStroke / 2, kStroke / 2, -kStroke / 2, -kStroke / 2);
    QPen pen(track, kStroke, Qt::SolidLine, Qt::RoundCap);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawEllipse(rect);
    // Progress 0.25 gives a span of -1440, a quarter turn clockwise; at 0 only the track shows.
    if (progress > 0) {
        pen.setColor(color);
        painter.setPen(pen);
        // Qt's angles are sixteenths of a degree, counter-clockwise from three o'clock.
        painter.drawArc(rect, 90 * 16, -int(std::lround(progress * 360 * 16)));
    }
}

// The value above "/ target", shrunk together to fit inside the ring: the outer corners of
// both lines stay within the circle inside the stroke, not only within its square, so that
// large text does not run into the arc.
void paintCentre(QPainter& painter, const QRectF& box, const QString& value, const QString& target)
{
    const TdTextStyle big = ringValueStyle();
    const TdTextStyle& small = smallStyle();
    const qreal width = std::max(paintedTextWidth(big, value), paintedTextWidth(small, target));
    const qreal height = paintedLineHeight(big) + paintedLineHeight(small);
    const QRectF room = box.adjusted(kCentreMargin, kCentreMargin, -kCentreMargin, -kCentreMargin);
    // A box of 96 leaves a radius of 48 - 8 - 2 = 38 for the text.
    const qreal radius = box.width() / 2 - kStroke - kCentreGap;
    // The text block is centred in the ring, so half its diagonal is the reach of its corners: a
    // block of 60 by 40 reaches about 36.
    const qreal corner = std::hypot(width / 2, height / 2);
    // The tightest of the three limits scales both lines alike. A ring smaller than 20 would give
    // a negative radius, which is raised to 0 first.
    const qreal scale = std::min({shrinkToFit(width, room.width()), shrinkToFit(height, room.height()),
                                  shrinkToFit(corner, std::max<qreal>(radius, 0))});
    const qreal top = room.center().y() - height * scale / 2;
    const qreal cx = room.center().x();
    drawTextLine(painter, QPointF(cx - paintedTextWidth(big, value) * scale / 2, top), value, big,
                 TdTheme::colors().onSurface, scale);
    drawTextLine(painter,
                 QPointF(cx - paintedTextWidth(small, target) * scale / 2, top + paintedLineHeight(big) * scale),
                 target, small, TdTheme::td().muted, scale);
}

// "over" with its arrow, or the unit, centred and shrunk to the width.
void paintStatus(QPainter& painter, const QRectF& line, bool over, const QString& unit)
{
    const TdTextStyle& style = smallStyle();
    if (!over) {
        drawFittedLine(painter, line, unit, style, TdTheme::td().muted);
        return;
    }
    const QString text = QStringLiteral("over");
    const qreal width = kArrowSize + kArrowGap + paintedTextWidth(style, text);
    const qreal scale = shrinkToFit(width, line.width());
    const qreal left = line.center().x() - width * scale / 2;
    const qreal mid = line.center().y();
    const QColor warning = TdTheme::td().warning;
    // At least 1, so that rounding cannot ask for an icon font of size 0 when the scale is tiny.
    const qreal arrow = std::max<qreal>(kArrowSize * scale, 1);
    painter.setFont(materialIconFont(int(std::lround(arrow))));
    painter.setPen(warning);
    painter.drawText(QRectF(left, mid - arrow / 2, arrow, arrow), Qt::AlignCenter,
                     materialIconText(MaterialIcon::arrowUpward));
    drawTextLine(painter, QPointF(left + (kArrowSize + kArrowGap) * scale, mid - paintedLineHeight(style) * scale / 2),
                 text, style, warning, scale);
}

} // namespace

MacroRing::MacroRing(Fields fields, QWidget* parent) : QWidget(parent), fields_(std::move(fields))
{
    makeAccessibleLeaf(this, QAccessible::StaticText);
    applyGeometry();
    // Line heights come from the theme's text styles, so the size has to be worked out again when
    // the theme changes.
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, &MacroRing::applyGeometry);
}

void MacroRing::setFields(Fields fields)
{
    if (fields == fields_)
        return;
    fields_ = std::move(fields);
    applyGeometry();
    // When only the value changes the size stays the same and setFixedSize does nothing, so the
    // repaint is asked for here.
    update();
}

QSize MacroRing::sizeHint() const
{
    // With line heights of 20 and 16, a ring of 96 needs 20 + 4 + 96 + 4 + 16 = 140; fractions are
    // rounded up so that the last line is not cut.
    const qreal height = paintedLineHeight(ringLabelStyle()) + kRingGap + fields_.size + kRingGap + statusLineHeight();
    return QSize(int(std::ceil(fields_.size)), int(std::ceil(height)));
}

QRectF MacroRing::ringBox() const
{
    return QRectF(0, paintedLineHeight(ringLabelStyle()) + kRingGap, fields_.size, fields_.size);
}

void MacroRing::applyGeometry()
{
    setFixedSize(sizeHint());
    setAccessibleName(MacroText::ringSpokenLabel(fields_.label, fields_.value, fields_.target, fields_.unit));
}

void MacroRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal size = fields_.size;
    const QRectF box = ringBox();
    // Taking the gap off the top of the box gives back the label's line height, as ringBox added
    // it.
    drawFittedLine(painter, QRectF(0, 0, size, box.top() - kRingGap), fields_.label, ringLabelStyle(),
                   TdTheme::colors().onSurface);

    // Works on a copy, so the theme's own colour stays as it is; multiplying keeps the
    // transparency the colour already has.
    QColor track = TdTheme::colors().outlineVariant;
    track.setAlphaF(track.alphaF() * 0.6f);
    paintRing(painter, box, MacroText::progress(fields_.value, fields_.target), fields_.color.resolve(), track);
    paintCentre(painter, box, MacroText::amount(fields_.value, fields_.unit),
                QStringLiteral("/ ") + MacroText::amount(fields_.target, fields_.unit));

    const QRectF status(0, box.bottom() + kRingGap, size, statusLineHeight());
    paintStatus(painter, status, MacroText::isOver(fields_.value, fields_.target), fields_.unit);
}

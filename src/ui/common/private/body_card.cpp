/*
 * Paints a selectable card with a picture, a mark and a wrapped label stacked from top to bottom,
 * and works out the height that stack needs at a given width. A click leaves the checked state
 * alone; it changes through setSelected, which also starts the fade that the border's width and
 * colour follow. The height calculation and the painting use the same paddings and gaps, so a
 * change to one has to be made in the other.
 */
#include "ui/common/private/body_card.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/control/radio_group.h"
#include "ui/common/text_icon/asset_image.h"
#include "ui/common/text_icon/material_icon.h"
#include "ui/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kMarkSize = 24;
constexpr int kGapAfterPicture = 4;
constexpr int kGapAfterMark = 2;

QColor mixed(const QColor& a, const QColor& b, qreal t)
{
    // Blends each channel linearly, alpha included: t of 0 gives a, 1 gives b.
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

const TdTextStyle& bodyLabelStyle()
{
    return TdTheme::text()[TdTextRole::labelLarge];
}

} // namespace

BodyCard::BodyCard(BodyStyle style, Sex sex, QWidget* parent) : QAbstractButton(parent), style_(style)
{
    setObjectName(QStringLiteral("bodyCard_") + assetKey(style));
    // A leaf before its text is set: setting it makes the toolkit read the card as a button.
    makeAccessibleLeaf(this, QAccessible::RadioButton);
    setCheckable(true);
    makeRadioMember(this); // with the other styles of the picker
    setCursor(Qt::PointingHandCursor);
    setText(label(style));
    setAccessibleName(label(style));
    picture_ = loadAssetImage(assetFor(style, sex), pictureDecodeWidth);
}

void BodyCard::setSelected(bool selected)
{
    // Setting the same state again returns early, so it does not start the fade anew.
    if (selected == isChecked())
        return;
    setChecked(selected);
    fade_.moveTo(selected);
}

void BodyCard::nextCheckState()
{
    // The picker owns the choice: a tap only reports itself.
}

void BodyCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isSelected()) {
            event->ignore(); // chosen already: Enter goes on to the form, as its main button
            return;
        }
        // Takes the same path as a tap: clicked() is emitted and the checked state stays as it
        // was, since nextCheckState does nothing.
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event); // Space
}

int BodyCard::labelHeight(int width) const
{
    const QFontMetricsF metrics(bodyLabelStyle().font());
    // The rectangle is far taller than a label needs, so only the width forces line breaks. The
    // width is kept at 1 or more, and the result at one line height or more, even for an empty
    // text.
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, qMax(1, width), 10000), Qt::AlignHCenter | Qt::TextWordWrap, text());
    return int(std::ceil(qMax(bounds.height(), bodyLabelStyle().lineHeightPixels())));
}

int BodyCard::heightForWidth(int width) const
{
    const int inner = qMax(0, width - 2 * padding);
    // At a width of 120 the inner width is 104 and the picture 293 high, which makes 339 plus the
    // label's height.
    const int picture = int(std::round(inner / pictureAspect));
    return padding + picture + kGapAfterPicture + kMarkSize + kGapAfterMark + labelHeight(inner) + padding;
}

QSize BodyCard::sizeHint() const
{
    return {120, heightForWidth(120)};
}

QSize BodyCard::minimumSizeHint() const
{
    return {64, heightForWidth(64)};
}

QRectF BodyCard::pictureBox() const
{
    const qreal inner = width() - 2 * padding;
    return {qreal(padding), qreal(padding), inner, std::round(inner / pictureAspect)};
}

void BodyCard::paintEvent(QPaintEvent*)
{
    const TdColorScheme& s = TdTheme::colors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // The border grows from 1 to 3 as the fade runs. Its path is inset by half that width, so the
    // whole stroke stays inside the widget.
    const qreal borderWidth = 1 + 2 * fade_.progress();
    const QRectF outer = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(outer, radius, radius);
    p.fillPath(shape, Qt::white);
    p.save();
    // The clip keeps the picture and the label within the rounded corners. It is lifted again
    // before the border is drawn, as it would cut off the outer half of the stroke.
    p.setClipPath(shape);

    const QRectF box = pictureBox();
    if (hasPicture()) {
        p.drawImage(fitTargetRect(picture_.size(), box), picture_);
    } else {
        p.setFont(materialIconFont(48));
        p.setPen(s.outline);
        p.drawText(box, Qt::AlignCenter, materialIconText(MaterialIcon::accessibilityNew));
    }

    const qreal markTop = box.bottom() + kGapAfterPicture;
    p.setFont(materialIconFont(kMarkSize));
    // The mark switches at once with the checked state, while the border fades.
    p.setPen(isChecked() ? s.primary : s.outline);
    p.drawText(QRectF(0, markTop, width(), kMarkSize), Qt::AlignCenter,
               materialIconText(isChecked() ? MaterialIcon::checkCircle : MaterialIcon::radioButtonUnchecked));

    // The label gets the height left above the bottom padding, which is what heightForWidth
    // reserved for it at this width.
    const QRectF labelBox(padding, markTop + kMarkSize + kGapAfterMark, box.width(),
                          height() - padding - (markTop + kMarkSize + kGapAfterMark));
    p.setFont(bodyLabelStyle().font());
    p.setPen(s.onSurface);
    p.drawText(labelBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, text());

    // Pressing and keyboard focus share one translucent layer over the card's content; focus adds
    // a ring further down.
    if (isDown() || hoverFocus_.focusRing()) {
        QColor layer = s.onSurface;
        layer.setAlphaF(0.10);
        p.fillPath(shape, layer);
    }
    p.restore();

    p.setPen(QPen(mixed(s.outlineVariant, s.primary, fade_.progress()), borderWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    if (hoverFocus_.focusRing()) {
        p.setPen(QPen(s.onSurface, 2)); // solid: a dotted hairline is easily missed on the picture
        p.drawRoundedRect(outer.adjusted(4, 4, -4, -4), radius - 4, radius - 4);
    }
}

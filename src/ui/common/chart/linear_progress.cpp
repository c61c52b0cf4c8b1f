/*
 * Draws a rounded track with a filled share over it, through a free function that other painters
 * can call as well. The widget keeps a clamped value, thickness and colour, and hands them to that
 * function at each paint.
 */
#include "ui/common/chart/linear_progress.h"

#include "ui/common/behaviour/accessible_leaf.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

void paintProgressBar(QPainter& painter, const QRectF& bar, double share, const QColor& color, qreal trackOpacity)
{
    const qreal radius = bar.height() / 2;
    QPainterPath track;
    track.addRoundedRect(bar, radius, radius);
    QColor faint = color;
    faint.setAlphaF(color.alphaF() * float(trackOpacity));
    painter.fillPath(track, faint);
    // An infinite share counts as 0 here, where clamp alone would make it a full bar.
    const double filled = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
    if (filled > 0) {
        // Clipped to the track, so that a small share keeps the rounded start.
        painter.save();
        // Intersecting keeps whatever clip the caller has set on the painter.
        painter.setClipPath(track, Qt::IntersectClip);
        painter.fillRect(QRectF(bar.left(), bar.top(), bar.width() * filled, bar.height()), color);
        painter.restore();
    }
}

LinearProgress::LinearProgress(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    makeAccessibleLeaf(this, QAccessible::ProgressBar);
}

void LinearProgress::setValue(double share)
{
    // Clamped before the comparison, so going from 1.2 to 1.5 repaints nothing; NaN becomes 0, as
    // it would never equal the value held.
    const double v = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
    if (v == value_)
        return;
    value_ = v;
    update();
}

void LinearProgress::setBarHeight(int height)
{
    height_ = std::max(1, height);
    updateGeometry();
    update();
}

void LinearProgress::setColor(ThemeColor color, qreal trackOpacity)
{
    color_ = color;
    trackOpacity_ = trackOpacity;
    update();
}

QSize LinearProgress::sizeHint() const
{
    return {160, height_};
}

QSize LinearProgress::minimumSizeHint() const
{
    // Twice the thickness leaves room for both round ends.
    return {height_ * 2, height_};
}

void LinearProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred in any spare height: a bar of 4 in a view 10 high starts at 3.
    paintProgressBar(painter, QRectF(0, (height() - height_) / 2.0, width(), height_), value_, color_.resolve(),
                     trackOpacity_);
}

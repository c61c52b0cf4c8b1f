#include "ui/theme/theme_scroll_bar.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_cached_paint.h"

#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

// The thumb and the pages along the bar's own axis: start and length of the thumb.
struct Track {
    int length;
    int thumbStart;
    int thumbLength;
};

Track track(const QStyleOptionSlider& option)
{
    const bool horizontal = option.orientation == Qt::Horizontal;
    const int length = horizontal ? option.rect.width() : option.rect.height();
    const qint64 range = qint64(option.maximum) - option.minimum;
    if (range <= 0 || length <= 0)
        return {length, 0, length};
    const qint64 page = std::max(option.pageStep, 1);
    const int thumb =
        std::clamp(int(length * page / (range + page)), std::min(TdScrollBar::minThumbLength, length), length);
    const int start = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                      length - thumb, option.upsideDown);
    return {length, start, thumb};
}

// A span along the axis as a rectangle across the whole breadth of the bar.
QRect along(const QStyleOptionSlider& option, int start, int length)
{
    if (length <= 0)
        return {};
    if (option.orientation == Qt::Horizontal)
        return {option.rect.left() + start, option.rect.top(), length, option.rect.height()};
    return {option.rect.left(), option.rect.top() + start, option.rect.width(), length};
}

} // namespace

QRect TdScrollBar::subControlRect(const QStyleOptionSlider& option, QStyle::SubControl control)
{
    const Track t = track(option);
    switch (control) {
    case QStyle::SC_ScrollBarGroove:
        return option.rect;
    case QStyle::SC_ScrollBarSlider:
        return along(option, t.thumbStart, t.thumbLength);
    case QStyle::SC_ScrollBarSubPage:
        return along(option, 0, t.thumbStart);
    case QStyle::SC_ScrollBarAddPage:
        return along(option, t.thumbStart + t.thumbLength, t.length - t.thumbStart - t.thumbLength);
    default:
        return {};
    }
}

void TdScrollBar::draw(const QStyleOptionSlider& option, QPainter* painter)
{
    if (option.maximum <= option.minimum)
        return;
    const bool dragged =
        (option.state & QStyle::State_Sunken) && (option.activeSubControls & QStyle::SC_ScrollBarSlider);
    const bool hovered =
        (option.state & QStyle::State_MouseOver) && (option.activeSubControls & QStyle::SC_ScrollBarSlider);
    // Thin at rest, wider when it is to be grabbed; always clear of the bar's edges.
    const qreal inset = dragged || hovered ? 2.0 : 3.5;
    // The thumb is drawn within the whole slider's box, from a kept copy: a long thumb has
    // as many antialiased edge pixels as a card.
    const QRect box = subControlRect(option, QStyle::SC_ScrollBarSlider);
    const bool horizontal = option.orientation == Qt::Horizontal;
    QColor colour = TdTheme::colors().onSurface;
    colour.setAlphaF(dragged ? 0.6 : hovered ? 0.5 : 0.32);
    const QString look = QStringLiteral("tdScrollThumb:%1:%2:%3").arg(horizontal).arg(inset).arg(colour.rgba(), 0, 16);
    paintCached(painter, box, look, [horizontal, inset, colour](QPainter* p, const QSize& size) {
        QRectF thumb(QPointF(0, 0), size);
        if (horizontal)
            thumb.adjust(1, inset, -1, -inset);
        else
            thumb.adjust(inset, 1, -inset, -1);
        const qreal radius = std::min(thumb.width(), thumb.height()) / 2;
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(colour);
        p->drawRoundedRect(thumb, radius, radius);
    });
}

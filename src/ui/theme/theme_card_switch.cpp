#include "ui/theme/theme_card_switch.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_cached_paint.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr int cardRadius = 20;
constexpr int shadowDepth = 2;
// Past the rounded corners (and their antialiased edge) and the shadow below them, a card's
// rows are all alike, and so are its columns.
const QMargins cardSlices(cardRadius + 2, cardRadius + 2, cardRadius + 2, cardRadius + shadowDepth + 2);

} // namespace

namespace TdCardSwitch {

void paintCardFace(const QRectF& rect, QPainter* p)
{
    const ThemeData& theme = TdTheme::current();
    constexpr qreal radius = cardRadius;
    QRectF body = rect;

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (theme.cardElevation > 0) {
        // A soft edge below the card: two offset layers of black at a share of 25 %.
        body.adjust(0, 0, 0, -shadowDepth);
        p->setPen(Qt::NoPen);
        for (const auto& [offset, share] : {std::pair{2.0, 0.3}, std::pair{1.0, 0.6}}) {
            p->setBrush(QColor(0, 0, 0, qRound(255 * 0.25 * share)));
            p->drawRoundedRect(body.translated(0, offset), radius, radius);
        }
    }
    const qreal width = theme.cardBorderWidth;
    p->setPen(QPen(theme.td.border, width));
    p->setBrush(Qt::white);
    p->drawRoundedRect(body.adjusted(width / 2, width / 2, -width / 2, -width / 2), radius, radius);
    p->restore();
}

void drawSwitch(const QStyleOption* option, QPainter* p)
{
    const TdColorScheme& s = TdTheme::colors();
    const bool on = option->state & QStyle::State_On;
    const QRectF track = QRectF(option->rect).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;

    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (!(option->state & QStyle::State_Enabled))
        p->setOpacity(0.38);
    if (on) {
        p->setPen(Qt::NoPen);
        p->setBrush(s.primary);
    } else {
        p->setPen(QPen(s.outline, 2));
        p->setBrush(s.surfaceContainerHighest);
    }
    p->drawRoundedRect(track, radius, radius);

    // The thumb grows and moves to the end when the switch is on.
    const qreal thumb = on ? 24 : 16;
    const qreal centreX = on ? track.right() - radius : track.left() + radius;
    p->setPen(Qt::NoPen);
    p->setBrush(on ? s.onPrimary : s.outline);
    p->drawEllipse(QPointF(centreX, track.center().y()), thumb / 2, thumb / 2);
    p->restore();
}

// A page shows many cards and paints them again at every repaint; each of the card's three
// antialiased shapes is costly to fill, so one small face is painted per look and copied
// piece by piece to every card's size.
void drawCard(const QStyleOption* option, QPainter* p)
{
    const ThemeData& theme = TdTheme::current();
    const QString look = QStringLiteral("tdCardFace:%1:%2:%3")
                             .arg(theme.cardElevation)
                             .arg(theme.cardBorderWidth)
                             .arg(theme.td.border.rgba());
    paintSliced(p, option->rect, cardSlices, look,
                [](QPainter* painter, const QSize& size) { paintCardFace(QRectF(QPointF(0, 0), size), painter); });
}

} // namespace TdCardSwitch

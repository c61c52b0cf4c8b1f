#include "core/theme_style.h"

#include "core/theme.h"
#include "core/theme_cached_paint.h"
#include "core/theme_scroll_bar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr int kFieldIconSize = 20; // the glyph size the fields' icons are drawn at

bool isComponent(const QWidget* widget, TdComponent component)
{
    return widget && widget->property(TdTheme::componentProperty).toString() == componentName(component);
}

bool isNavItem(const QWidget* widget)
{
    return isComponent(widget, TdComponent::navBarItem) || isComponent(widget, TdComponent::navRailItem);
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

// The card's face and shadow filling `rect`.
void paintCard(const QRectF& rect, QPainter* p)
{
    const ThemeData& theme = TdTheme::current();
    constexpr qreal radius = 20;
    constexpr qreal shadowDepth = 2;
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

// A page shows many cards of one size and paints them again at every repaint; each of the
// card's three antialiased shapes is costly to fill, so a face is painted once per size and
// look and copied from then on.
void drawCard(const QStyleOption* option, QPainter* p)
{
    const ThemeData& theme = TdTheme::current();
    const QString look = QStringLiteral("tdCardFace:%1:%2:%3")
                             .arg(theme.cardElevation)
                             .arg(theme.cardBorderWidth)
                             .arg(theme.td.border.rgba());
    paintCached(p, option->rect, look,
                [](QPainter* painter, const QSize& size) { paintCard(QRectF(QPointF(0, 0), size), painter); });
}

// A small downward triangle at the end of a drop-down field, where the style sheet leaves
// room for it.
void drawDropDownArrow(const QRectF& field, bool enabled, QPainter* p)
{
    constexpr qreal areaWidth = 36, halfWidth = 5, height = 5;
    const QPointF centre(field.right() - areaWidth / 2, field.center().y());
    const QColor colour = enabled ? TdTheme::colors().onSurfaceVariant : TdTheme::colors().onSurface;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (!enabled)
        p->setOpacity(0.38);
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    const QPointF points[] = {centre + QPointF(-halfWidth, -height / 2), centre + QPointF(halfWidth, -height / 2),
                              centre + QPointF(0, height / 2)};
    p->drawPolygon(points, 3);
    p->restore();
}

} // namespace

TdStyle::TdStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TdStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QComboBox*>(widget))
        widget->installEventFilter(this);
    // The style sheet picks a navigation label's weight by its "checked" property, which
    // it reads only when the widget is polished.
    if (isNavItem(widget)) {
        connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::toggled, this, &TdStyle::restyleToggledItem,
                Qt::UniqueConnection);
    }
}

void TdStyle::unpolish(QWidget* widget)
{
    if (qobject_cast<QComboBox*>(widget))
        widget->removeEventFilter(this);
    if (isNavItem(widget))
        disconnect(static_cast<QAbstractButton*>(widget), &QAbstractButton::toggled, this,
                   &TdStyle::restyleToggledItem);
    QProxyStyle::unpolish(widget);
}

QIcon TdStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (option || (icon != SP_ArrowLeft && icon != SP_ArrowRight))
        return QProxyStyle::standardIcon(icon, option, widget);
    // Whichever direction the base style follows, the widget's or the application's, both
    // are in the key; nothing else about the widget is read for these two.
    const bool widgetRtl = widget && widget->isRightToLeft();
    const int key = int(icon) * 4 + (widgetRtl ? 2 : 0) + (QGuiApplication::isRightToLeft() ? 1 : 0);
    auto kept = m_arrowIcons.constFind(key);
    if (kept == m_arrowIcons.cend())
        kept = m_arrowIcons.insert(key, QProxyStyle::standardIcon(icon, option, widget));
    return *kept;
}

void TdStyle::restyleToggledItem()
{
    if (auto* widget = qobject_cast<QWidget*>(sender()))
        TdTheme::restyle(widget);
}

int TdStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && isComponent(widget, TdComponent::switchToggle))
        return metric == PM_IndicatorWidth ? 52 : 32;
    // A text field draws its leading and trailing icons (search, clear, barcode) at the small
    // icon size: Fusion's 16 shrinks their 20-pixel glyphs to a 12-pixel mark.
    if (metric == PM_SmallIconSize && qobject_cast<const QLineEdit*>(widget))
        return kFieldIconSize;
    switch (metric) {
    case PM_ScrollBarExtent:
        return TdScrollBar::extent;
    case PM_ScrollBarSliderMin:
        return TdScrollBar::minThumbLength;
    case PM_ScrollView_ScrollBarOverlap:
        // Over the view, not beside it: a scroll area keeps its whole width for the content.
        return TdScrollBar::extent;
    case PM_ScrollView_ScrollBarSpacing:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void TdStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    if (element == PE_IndicatorCheckBox && isComponent(widget, TdComponent::switchToggle)) {
        drawSwitch(option, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TdStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    if (element == CE_ShapedFrame && isComponent(widget, TdComponent::card)) {
        drawCard(option, painter);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

bool TdStyle::eventFilter(QObject* watched, QEvent* event)
{
    // The style sheet draws a drop-down field without its arrow; paint the field, then the
    // arrow over it.
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (combo && event->type() == QEvent::Paint) {
        static_cast<QObject*>(combo)->event(event);
        QPainter painter(combo);
        drawDropDownArrow(combo->rect(), combo->isEnabled(), &painter);
        return true;
    }
    return QProxyStyle::eventFilter(watched, event);
}

void TdStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            TdScrollBar::draw(*bar, painter);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect TdStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                              const QWidget* widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option))
            return TdScrollBar::subControlRect(*bar, subControl);
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

/*
 * Sizes, paints and positions a floating button from one set of constants and the label's text
 * style. Once anchored, the button is a child of its host and filters the host's events: a resize
 * or a new child leads back to place(), which recomputes the size, moves the button to the corner
 * and raises it. The widget is larger than the visible body by the shadow's room, which the
 * position has to allow for.
 */
#include "ui/common/control/extended_fab.h"

#include "ui/common/behaviour/enter_press.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/painted_text.h"
#include "ui/theme/theme.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kRadius = 16;
constexpr int kHeight = 56;
constexpr int kGlyph = 24;
constexpr int kStart = 16, kGap = 12, kEnd = 20;
// Room around the body for the shadow below it.
constexpr int kShadowSide = 3, kShadowTop = 1, kShadowBottom = 5;

const TdTextStyle& fabLabelStyle()
{
    return TdTheme::text()[TdTextRole::labelLarge];
}

// The body's height: a label's line with room above and below, 56 at least.
int bodyHeight()
{
    return std::max(kHeight, int(std::ceil(fabLabelStyle().lineHeightPixels())) + 32);
}

} // namespace

ExtendedFab::ExtendedFab(MaterialIcon icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent), icon_(icon)
{
    setObjectName(QStringLiteral("extendedFab"));
    setText(label);
    setAccessibleName(label);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(sizeHint());
    keepToastsAbove(this);
    // A new text size changes the label's width and the button's height.
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, [this] {
        updateGeometry();
        resize(sizeHint());
        place();
    });
}

int ExtendedFab::clearance()
{
    // The shadow's room is left out, as place() measures the margin from the body: 56 + 2 * 16 =
    // 88.
    return bodyHeight() + 2 * margin;
}

QSize ExtendedFab::sizeHint() const
{
    const qreal textWidth = paintedTextWidth(fabLabelStyle(), text());
    const int height = bodyHeight();
    // With a glyph of 24 and a label 70.2 wide: 16 + 24 + 12 + 71 + 20 = 143, then 6 more for the
    // shadow.
    const int width = kStart + glyphSizeForText(kGlyph) + kGap + int(std::ceil(textWidth)) + kEnd;
    return {width + 2 * kShadowSide, height + kShadowTop + kShadowBottom};
}

QRectF ExtendedFab::body() const
{
    return QRectF(rect()).adjusted(kShadowSide, kShadowTop, -kShadowSide, -kShadowBottom);
}

void ExtendedFab::anchorTo(QWidget* host)
{
    if (host_)
        host_->removeEventFilter(this);
    host_ = host;
    // setParent() hides the widget, hence the show() below. The host must not be null.
    setParent(host);
    host->installEventFilter(this);
    place();
    show();
}

void ExtendedFab::place()
{
    // Also reached on a theme change before anchoring, or after the host is gone, when the
    // QPointer is null.
    if (!host_)
        return;
    const QSize size = sizeHint();
    resize(size);
    // The body, not the shadow, keeps the margin from the host's edges.
    move(host_->width() - margin - size.width() + kShadowSide,
         host_->height() - margin - size.height() + kShadowBottom);
    raise();
}

bool ExtendedFab::eventFilter(QObject* watched, QEvent* event)
{
    // A child added later would lie on top of the button, so place() raises it again.
    if (watched == host_ && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
        place();
    return QAbstractButton::eventFilter(watched, event);
}

void ExtendedFab::paintEvent(QPaintEvent*)
{
    const ThemeData& theme = TdTheme::current();
    const TdColorScheme& s = theme.colors;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b = body();

    if (theme.cardElevation > 0) {
        p.setPen(Qt::NoPen);
        // The lower, fainter layer goes first. Its reach of 3 down and 1 sideways fits the room
        // sizeHint() adds.
        for (const auto& [offset, alpha] : {std::pair{3.0, 0.10}, std::pair{1.5, 0.16}}) {
            p.setBrush(QColor::fromRgbF(0, 0, 0, float(alpha)));
            p.drawRoundedRect(b.translated(0, offset).adjusted(-1, 0, 1, 0), kRadius, kRadius);
        }
    }
    QColor fill = isEnabled() ? s.primaryContainer : s.onSurface;
    if (!isEnabled())
        fill.setAlphaF(0.12f);
    // High contrast has no shadows: an outline sets the button off the page instead.
    p.setPen(theme.cardElevation > 0 ? QPen(Qt::NoPen) : QPen(s.outline, 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(b, kRadius, kRadius);

    const QColor content = isEnabled() ? s.onPrimaryContainer : QColor::fromRgbF(0, 0, 0, 0.38f);
    const qreal layer = hoverFocus_.layerOpacity(isDown());
    if (layer > 0 && isEnabled()) {
        QColor c = content;
        c.setAlphaF(float(layer));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(b, kRadius, kRadius);
    }
    if (hoverFocus_.focusRing()) {
        // Inset by 1, the 2 wide pen stays within the body's edge; the radius shrinks by as much
        // to keep the curves parallel.
        p.setPen(QPen(s.primary, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(b.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }

    p.setPen(content);
    const int glyphSize = glyphSizeForText(kGlyph);
    p.setFont(materialIconFont(glyphSize));
    const QRectF glyph(b.left() + kStart, b.center().y() - glyphSize / 2.0, glyphSize, glyphSize);
    p.drawText(glyph, Qt::AlignCenter, materialIconText(icon_));
    p.setFont(fabLabelStyle().font());
    // Takes what sizeHint() reserved: the width left between the gap after the glyph and the end
    // padding.
    const QRectF label(glyph.right() + kGap, b.top(), b.right() - kEnd - glyph.right() - kGap, b.height());
    p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text());
}

void ExtendedFab::keyPressEvent(QKeyEvent* event)
{
    if (!pressOnEnter(*this, event))
        QAbstractButton::keyPressEvent(event);
}

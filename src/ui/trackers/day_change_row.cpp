/*
 * Draws and measures a button by hand. The day set through setDayText is kept as the button's own
 * text, and the size hints and the painting both measure it with the same two text styles and the
 * same paddings. The hinted width therefore leaves the day its measured width, and a narrower row
 * shortens the day first.
 */
#include "ui/trackers/day_change_row.h"

#include "ui/common/text_icon/material_icon.h"
#include "ui/common/text_icon/painted_text.h"
#include "ui/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kCornerRadius = 12;
constexpr int kTrailingGap = 12;

// Read from the theme at each call, so the next measurement or paint picks up a changed text
// scale; a stored copy would go stale.
const TdTextStyle& titleStyle()
{
    return TdTheme::text()[TdTextRole::bodyLarge];
}

const TdTextStyle& actionStyle()
{
    return TdTheme::text()[TdTextRole::labelLarge];
}

} // namespace

DayChangeRow::DayChangeRow(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("dayChangeRow"));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The painted texts follow the theme's text scale.
    connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, [this] { updateGeometry(); });
}

QString DayChangeRow::actionText()
{
    return tr("Change");
}

void DayChangeRow::setDayText(const QString& text)
{
    setText(text);
    // The button's text holds the day alone, because painting and measuring read it back; the
    // action joins it only here, as in "Today, Change". Both values go in through one arg call, so
    // a "%2" inside the day's text is not replaced.
    setAccessibleName(tr("%1, %2", "the day shown and the action").arg(text, actionText()));
    updateGeometry();
    update();
}

QSize DayChangeRow::sizeHint() const
{
    const qreal lines = std::max(paintedLineHeight(titleStyle()), paintedLineHeight(actionStyle()));
    // The taller line plus 8 above and below, but at least 48: a line of 24 needs 40 and gets 48,
    // a line of 40 gets 56.
    const int height = std::max(minHeight, int(std::ceil(lines)) + 2 * padding);
    const qreal width = 2 * padding + iconSize + iconGap + paintedTextWidth(titleStyle(), text()) + kTrailingGap +
                        paintedTextWidth(actionStyle(), actionText());
    return {int(std::ceil(width)), height};
}

QSize DayChangeRow::minimumSizeHint() const
{
    // The day's name may be elided; the icon and the action always fit.
    const qreal width = 2 * padding + iconSize + iconGap + kTrailingGap + paintedTextWidth(actionStyle(), actionText());
    return {int(std::ceil(width)), sizeHint().height()};
}

void DayChangeRow::paintEvent(QPaintEvent*)
{
    const TdColorScheme& s = TdTheme::colors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // Material state layers: hover 8 %, focus and pressed 10 %.
    const bool ring = hoverFocus_.focusRing();
    const qreal layer = hoverFocus_.layerOpacity(isDown());
    const QRectF face = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (layer > 0) {
        QColor tint = s.onSurface;
        tint.setAlphaF(layer);
        QPainterPath shape;
        shape.addRoundedRect(face, kCornerRadius, kCornerRadius);
        p.fillPath(shape, tint);
    }
    if (ring) {
        // The 2-pixel pen is centred on its path, so the path lies one pixel inside the face and
        // its radius is one less; the ring's outer edge then follows the edge of the tint.
        p.setPen(QPen(s.primary, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(face.adjusted(1, 1, -1, -1), kCornerRadius - 1, kCornerRadius - 1);
    }

    const qreal midY = height() / 2.0;
    p.setPen(s.onSurfaceVariant);
    p.setFont(materialIconFont(iconSize));
    p.drawText(QRectF(padding, midY - iconSize / 2.0, iconSize, iconSize), Qt::AlignCenter,
               materialIconText(MaterialIcon::calendarToday));

    const QString action = actionText();
    const qreal actionWidth = paintedTextWidth(actionStyle(), action);
    const qreal actionX = width() - padding - actionWidth;
    drawTextLine(p, QPointF(actionX, midY - paintedLineHeight(actionStyle()) / 2), action, actionStyle(), s.primary);

    const qreal titleX = padding + iconSize + iconGap;
    // In a row 300 wide with an action 50 wide, the action starts at 242 and the title at 48,
    // which leaves 242 - 12 - 48 = 182. The clamp keeps the room from going negative in a very
    // narrow row.
    const qreal titleRoom = std::max<qreal>(0, actionX - kTrailingGap - titleX);
    const QFontMetricsF metrics(titleStyle().font());
    const QString title = metrics.elidedText(text(), Qt::ElideRight, titleRoom);
    drawTextLine(p, QPointF(titleX, midY - paintedLineHeight(titleStyle()) / 2), title, titleStyle(), s.onSurface);
}

void DayChangeRow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

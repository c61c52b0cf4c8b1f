/*
 * Draws and measures one choice of the navigation, with the label either beside the icon inside a
 * wide pill or under a small pill that holds only the icon. The shape and the checked state drive
 * everything: parts() turns the current size into rectangles, labelFont() and labelInk() choose
 * the text style, and paintEvent() puts them together. sizeHint() and parts() use the same
 * distances and must be changed together.
 */
#include "ui/shell/nav_destination.h"

#include "ui/common/control/radio_group.h"
#include "ui/theme/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kIconPx = 24;
constexpr int pillWidth = 56;
constexpr int pillHeight = 32;
} // namespace

NavDestination::NavDestination(MaterialIcon icon, MaterialIcon selectedIcon, const QString& label, QWidget* parent)
    : QAbstractButton(parent), icon_(icon), selectedIcon_(selectedIcon)
{
    // The destinations of one rail or bar are one radio group: one Tab stop, arrows choose.
    makeRadioButton(this);
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void NavDestination::setShape(Shape shape)
{
    shape_ = shape;
    // The shapes differ in size as well as in looks, so the layout has to ask for the hint again,
    // not just repaint.
    updateGeometry();
    update();
}

QFont NavDestination::labelFont() const
{
    // The extended rail has room for the larger label.
    QFont font = TdTheme::text()[shape_ == Shape::beside ? TdTextRole::labelLarge : TdTextRole::labelMedium].font();
    if (isChecked())
        font.setBold(true);
    return font;
}

QSize NavDestination::sizeHint() const
{
    QFont bold = labelFont();
    bold.setBold(true); // measured as selected, so choosing it never needs more room
    const QFontMetrics fm(bold);
    if (shape_ == Shape::beside)
        return {16 + kIconPx + 12 + fm.horizontalAdvance(text()) + 24, 56};
    return {std::max(pillWidth + 16, fm.horizontalAdvance(text()) + 8), pillHeight + 4 + fm.height() + 12};
}

NavDestination::Parts NavDestination::parts() const
{
    Parts parts;
    if (shape_ == Shape::beside) {
        parts.pill = QRectF(4, (height() - 56) / 2.0, width() - 8, 56);
        parts.icon = QRectF(parts.pill.left() + 16, parts.pill.center().y() - kIconPx / 2.0, kIconPx, kIconPx);
        parts.label = QRectF(parts.icon.right() + 12, parts.pill.top(), parts.pill.right() - parts.icon.right() - 12,
                             parts.pill.height());
    } else {
        const QFontMetrics fm(labelFont());
        // Pill, gap and label are centred as one block. With a line height of 16 the block is 52
        // high; in the hinted height of 64 it starts at 6, and the label at 42.
        const qreal top = (height() - (pillHeight + 4 + fm.height())) / 2.0;
        parts.pill = QRectF((width() - pillWidth) / 2.0, top, pillWidth, pillHeight);
        parts.icon =
            QRectF(parts.pill.center().x() - kIconPx / 2.0, parts.pill.center().y() - kIconPx / 2.0, kIconPx, kIconPx);
        parts.label = QRectF(0, parts.pill.bottom() + 4, width(), fm.height());
    }
    return parts;
}

QColor NavDestination::labelInk() const
{
    const auto& scheme = TdTheme::colors();
    if (!isChecked())
        return scheme.onSurfaceVariant;
    // Beside the icon, the label lies on the filled pill and needs the ink for that fill; below,
    // it stands on the plain surface. The icon is on the pill in both shapes.
    return shape_ == Shape::beside ? scheme.onSecondaryContainer : scheme.onSurface;
}

void NavDestination::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& scheme = TdTheme::colors();
    const bool selected = isChecked();
    const QColor ink = selected ? scheme.onSecondaryContainer : scheme.onSurfaceVariant;
    const QFont font = labelFont();
    const Parts at = parts();
    const QRectF& pill = at.pill;
    if (selected) {
        QPainterPath path;
        path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        p.fillPath(path, scheme.secondaryContainer);
    } else if (hoverFocus_.hovered()) {
        QPainterPath path;
        path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        QColor hover = scheme.onSurface;
        hover.setAlphaF(0.08);
        p.fillPath(path, hover);
    }
    if (hoverFocus_.focusRing()) {
        // A ring, not a fill: a filled pill would read as a second selected destination.
        p.setPen(QPen(scheme.secondary, 2));
        p.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its path, so moving the path in by 1 keeps the ring
        // within the pill's edge.
        const QRectF ring = pill.adjusted(1, 1, -1, -1);
        p.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
    p.setPen(ink);
    p.setFont(materialIconFont(kIconPx));
    p.drawText(at.icon, Qt::AlignCenter, materialIconText(shownIcon()));
    p.setFont(font);
    p.setPen(labelInk());
    // Six labels in a narrow window at a large text size may not fit: shorten, never cut.
    const QString shown = QFontMetrics(font).elidedText(text(), Qt::ElideRight, int(at.label.width()));
    p.drawText(at.label, (shape_ == Shape::beside ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, shown);
}

void NavDestination::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter choose like a click, and the early return keeps the base class from
    // handling them too.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

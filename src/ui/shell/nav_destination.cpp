#include "ui/shell/nav_destination.h"

#include "core/theme.h"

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
    setText(label);
    setCheckable(true);
    setAutoExclusive(false);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void NavDestination::setShape(Shape shape)
{
    shape_ = shape;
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

void NavDestination::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& scheme = TdTheme::colors();
    const bool selected = isChecked();
    const QColor ink = selected ? scheme.onSecondaryContainer : scheme.onSurfaceVariant;
    const QFont font = labelFont();

    QRectF pill;
    QRectF iconRect;
    QRectF labelRect;
    if (shape_ == Shape::beside) {
        pill = QRectF(4, (height() - 56) / 2.0, width() - 8, 56);
        iconRect = QRectF(pill.left() + 16, pill.center().y() - kIconPx / 2.0, kIconPx, kIconPx);
        labelRect = QRectF(iconRect.right() + 12, pill.top(), pill.right() - iconRect.right() - 12, pill.height());
    } else {
        const QFontMetrics fm(font);
        const qreal top = (height() - (pillHeight + 4 + fm.height())) / 2.0;
        pill = QRectF((width() - pillWidth) / 2.0, top, pillWidth, pillHeight);
        iconRect = QRectF(pill.center().x() - kIconPx / 2.0, pill.center().y() - kIconPx / 2.0, kIconPx, kIconPx);
        labelRect = QRectF(0, pill.bottom() + 4, width(), fm.height());
    }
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
        const QRectF ring = pill.adjusted(1, 1, -1, -1);
        p.drawRoundedRect(ring, ring.height() / 2, ring.height() / 2);
    }
    p.setPen(ink);
    p.setFont(materialIconFont(kIconPx));
    p.drawText(iconRect, Qt::AlignCenter, materialIconText(shownIcon()));
    p.setFont(font);
    p.setPen(selected ? scheme.onSurface : scheme.onSurfaceVariant);
    // Six labels in a narrow window at a large text size may not fit: shorten, never cut.
    const QString shown = QFontMetrics(font).elidedText(text(), Qt::ElideRight, int(labelRect.width()));
    p.drawText(labelRect, (shape_ == Shape::beside ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, shown);
}

void NavDestination::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

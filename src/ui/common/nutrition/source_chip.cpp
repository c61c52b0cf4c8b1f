/*
 * Builds a small pill from a data source: an icon and a short label in a row, with an outline
 * painted around them. The constructor takes the label, tooltip and accessible texts from the one
 * source value, and nothing here changes them afterwards. Painting adds only the border, while the
 * event handler turns a finished long press into the tooltip.
 */
#include "ui/common/nutrition/source_chip.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/text_icon/icon_view.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTapAndHoldGesture>
#include <QToolTip>

MaterialIcon sourceIcon(DataSource source)
{
    switch (source) {
    case DataSource::verified:
        return MaterialIcon::verified;
    case DataSource::calculated:
        return MaterialIcon::calculate;
    case DataSource::estimated:
        return MaterialIcon::queryStats;
    case DataSource::userEntered:
        break;
    }
    // Reached by userEntered, and by any value outside the enumerators. With no default case, a
    // compiler can warn when a new source is left out of the switch.
    return MaterialIcon::edit;
}

SourceChip::SourceChip(DataSource source, QWidget* parent) : QWidget(parent), source_(source)
{
    setObjectName(QStringLiteral("sourceChip"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 3, 8, 3);
    row->setSpacing(4);
    row->addWidget(new IconView(
                       sourceIcon(source), 14, [] { return TdTheme::td().muted; }, this),
                   0, Qt::AlignVCenter);
    auto* text = new QLabel(label(source), this);
    text->setObjectName(QStringLiteral("sourceChipLabel"));
    text->setTextFormat(Qt::PlainText);
    TdTheme::setTextRole(text, TdTextRole::labelSmall);
    row->addWidget(text, 0, Qt::AlignVCenter);

    setToolTip(description(source));
    setAccessibleName(label(source));
    setAccessibleDescription(description(source));
    makeAccessibleLeaf(this, QAccessible::StaticText);
    // Qt delivers tap-and-hold gestures only to widgets that grab them; without this the gesture
    // branch in event() would not run.
    grabGesture(Qt::TapAndHoldGesture);
}

void SourceChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(TdTheme::colors().outlineVariant, 1));
    p.setBrush(Qt::NoBrush);
    // A pen 1 wide is centred on its path, so the half-unit inset keeps the whole stroke inside
    // the widget. A height of 22 gives a box of 21 and a radius of 10.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = box.height() / 2; // a full pill at any height
    p.drawRoundedRect(box, radius, radius);
}

bool SourceChip::event(QEvent* event)
{
    // A long press shows the same tooltip as pointing does.
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (QGesture* hold = gestures->gesture(Qt::TapAndHoldGesture); hold && hold->state() == Qt::GestureFinished) {
            QToolTip::showText(mapToGlobal(rect().bottomLeft()), toolTip(), this);
            return true;
        }
    }
    return QWidget::event(event);
}

/*
 * Draws and drives one calendar day from fields that stay as they were given at construction;
 * HistoryView makes new cells when the shown month or selected day changes. The constructor turns
 * the fields into button state, text and accessible name, and paintEvent() draws from them
 * together with the hover, press and focus state. A key press leaves as a moveFocus signal or a
 * click, which the view answers.
 */
#include "ui/history/history_day_cell.h"

#include "core/units.h"
#include "ui/theme/theme.h"

#include <QPainter>

HistoryDayCell::HistoryDayCell(Fields fields, QWidget* parent) : QAbstractButton(parent), fields_(std::move(fields))
{
    // HistoryView::moveFocus() looks the cell up by this name, so the prefix and the day key must
    // match there.
    setObjectName(QStringLiteral("historyDay-") + fields_.day);
    setCheckable(true);
    setChecked(fields_.selected);
    setEnabled(!fields_.future);
    setFocusPolicy(Qt::StrongFocus);
    setText(QString::number(Day::parse(fields_.day).day()));
    setAccessibleName(fields_.marked ? tr("%1, has entries").arg(Day::longText(fields_.day))
                                     : Day::longText(fields_.day));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize HistoryDayCell::sizeHint() const
{
    return {size, size};
}

void HistoryDayCell::keyPressEvent(QKeyEvent* event)
{
    // Up and Down step a week, one row of the grid. Arrows are not passed on, as QAbstractButton
    // would move the focus itself.
    const int step = event->key() == Qt::Key_Left    ? -1
                     : event->key() == Qt::Key_Right ? 1
                     : event->key() == Qt::Key_Up    ? -7
                     : event->key() == Qt::Key_Down  ? 7
                                                     : 0;
    if (step != 0) {
        Q_EMIT moveFocus(step);
        return;
    }
    if (isActivationKey(event)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void HistoryDayCell::paintEvent(QPaintEvent*)
{
    const TdColorScheme& s = TdTheme::colors();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(2, 2, -2, -2);
    QColor ink = fields_.future ? s.outline : s.onSurface;
    if (fields_.selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(s.primary);
        p.drawEllipse(circle);
        ink = s.onPrimary;
    } else if (fields_.today) {
        p.setPen(QPen(s.primary, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }
    const qreal layer = isEnabled() ? hoverFocus_.layerOpacity(isDown()) : 0;
    if (layer > 0) {
        QColor c = s.onSurface;
        c.setAlphaF(layer);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(circle);
    }
    if (hoverFocus_.focusRing()) {
        p.setPen(QPen(fields_.selected ? s.onSurface : s.primary, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle);
    }
    QFont font = TdTheme::text()[TdTextRole::bodyMedium].font();
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    p.setPen(ink);
    // Ending the box 8 short of the bottom centres the number at 18 of 44, clear of the dot at
    // about 31.7 (44 × 0.72).
    const QRectF numberBox = QRectF(rect()).adjusted(0, 0, 0, -8);
    p.drawText(numberBox, Qt::AlignCenter, text());
    if (fields_.marked) {
        p.setPen(Qt::NoPen);
        p.setBrush(fields_.selected ? s.onPrimary : s.primary);
        const QPointF centre(width() / 2.0, height() * 0.72);
        p.drawEllipse(centre, dotSize / 2.0, dotSize / 2.0);
    }
}

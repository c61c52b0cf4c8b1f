#include "ui/common/day_calendar.h"

#include "core/theme.h"
#include "ui/common/glyph_icon.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>
#include <tuple>

namespace {

// Weekends like other days (the application's style sheet makes the month bar plain).
void styleCalendar(QCalendarWidget* calendar)
{
    const TdColorScheme& s = TdTheme::colors();
    QTextCharFormat weekend;
    weekend.setForeground(s.onSurface);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    QTextCharFormat header;
    header.setForeground(s.onSurfaceVariant);
    calendar->setHeaderTextFormat(header);
    for (auto [name, icon, label] : {std::tuple{"qt_calendar_prevmonth", MaterialIcon::chevronLeft, "Previous month"},
                                     std::tuple{"qt_calendar_nextmonth", MaterialIcon::chevronRight, "Next month"}}) {
        if (auto* button = calendar->findChild<QToolButton*>(QString::fromLatin1(name))) {
            button->setIcon(glyphIcon(icon, 24, s.onSurfaceVariant));
            button->setIconSize(QSize(24, 24));
            button->setAccessibleName(QObject::tr(label));
        }
    }
    // The month button's menu arrow is drawn in its corner, over the month's name unless the
    // button has the arrow's room on both sides of the centred name; the widest name keeps
    // the bar from shifting as the months change.
    if (auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))) {
        const int arrow = month->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, month);
        int widest = 0;
        for (int m = 1; m <= 12; ++m)
            widest =
                std::max(widest, month->fontMetrics().horizontalAdvance(calendar->locale().standaloneMonthName(m)));
        month->setMinimumWidth(widest + 2 * arrow);
    }
}

} // namespace

QCalendarWidget* dayCalendar(const QDate& first, const QDate& last, QWidget* parent)
{
    auto* calendar = new QCalendarWidget(parent);
    calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar->setGridVisible(false);
    calendar->setDateRange(first, last);
    // At least its own smallest size in its text size, which grows with the text scale and
    // is known once the style sheet is applied (a size set by hand would override it).
    calendar->ensurePolished();
    const QSize smallest = calendar->minimumSizeHint();
    calendar->setMinimumSize(std::max(300, smallest.width()), std::max(260, smallest.height()));
    styleCalendar(calendar);
    return calendar;
}

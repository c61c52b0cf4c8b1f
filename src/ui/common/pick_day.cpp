/*
 * Asks for a day in a modal calendar and hands the outcome to a callback, as a day key on
 * acceptance or as an empty optional on any other close. pickDay first fixes the allowed range,
 * then brings the starting day into it, builds the dialog and opens it last, once everything is
 * connected. The answer travels through the dialog's finished signal, so OK, Enter, a double click
 * and Cancel all end in the same handler.
 */
#include "ui/common/pick_day.h"

#include "core/units.h"
#include "ui/common/answer_owner.h"
#include "ui/common/glyph_icon.h"
#include "ui/common/td_dialog.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>
#include <QTextCharFormat>
#include <QToolButton>

#include <algorithm>
#include <tuple>

namespace {

// The calendar in the dialog's colours: a plain month bar, weekends like other days.
void styleCalendar(QCalendarWidget* calendar)
{
    const TdColorScheme& s = TdTheme::colors();
    calendar->setStyleSheet(QStringLiteral("QWidget#qt_calendar_navigationbar { background-color: %1; }"
                                           "QWidget#qt_calendar_navigationbar QToolButton { color: %2; }")
                                .arg(s.surface.name(), s.onSurface.name()));
    QTextCharFormat weekend;
    weekend.setForeground(s.onSurface);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    QTextCharFormat header;
    header.setForeground(s.onSurfaceVariant);
    calendar->setHeaderTextFormat(header);
    // These are the object names Qt gives the arrow buttons inside its calendar, which has no
    // accessor for them. A button that is not found is skipped and keeps its default look.
    for (auto [name, icon, label] : {std::tuple{"qt_calendar_prevmonth", MaterialIcon::chevronLeft, "Previous month"},
                                     std::tuple{"qt_calendar_nextmonth", MaterialIcon::chevronRight, "Next month"}}) {
        if (auto* button = calendar->findChild<QToolButton*>(QString::fromLatin1(name))) {
            button->setIcon(glyphIcon(icon, 24, s.onSurfaceVariant));
            button->setIconSize(QSize(24, 24));
            button->setAccessibleName(QObject::tr(label));
        }
    }
}

} // namespace

DayRange pickDayRange(const QDate& today)
{
    // With today at 2024-05-17 the range runs from 2014-01-01 to 2024-05-17, both ends included.
    return {QDate(today.year() - 10, 1, 1), today};
}

QDate pickDayInitial(const QString& dayKey, const DayRange& range)
{
    const std::optional<QDate> day = Day::tryParse(dayKey);
    // An unreadable key starts the calendar on the last allowed day.
    if (!day || !day->isValid())
        return range.last;
    // A readable day outside the range moves to the nearer end: if the range starts on 2014-01-01,
    // a key for 2012-03-01 opens on 2014-01-01.
    return std::clamp(*day, range.first, range.last);
}

QDialog* pickDay(const QWidget* context, const QString& dayKey, std::function<void(std::optional<QString>)> onResult,
                 std::optional<QDate> today)
{
    // A day passed by the caller takes the place of the system clock's, for the end of the range
    // as well as its start.
    const DayRange range = pickDayRange(today.value_or(QDate::currentDate()));

    auto* dialog = new TdDialog(context, QObject::tr("Select date"));
    dialog->setObjectName(QStringLiteral("dayPickerDialog"));

    auto* calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(QStringLiteral("dayPickerCalendar"));
    calendar->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendar->setGridVisible(false);
    calendar->setDateRange(range.first, range.last);
    calendar->setSelectedDate(pickDayInitial(dayKey, range));
    calendar->setMinimumSize(300, 260);
    styleCalendar(calendar);
    dialog->setContent(calendar);

    QPushButton* cancel = dialog->addButton(QObject::tr("Cancel"), TdComponent::textButton);
    cancel->setObjectName(QStringLiteral("dayPickerCancel"));
    QPushButton* ok = dialog->addButton(QObject::tr("OK"), TdComponent::filledButton);
    ok->setObjectName(QStringLiteral("dayPickerOk"));

    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    // Enter or a double click on a day chooses it.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);

    const QObject* owner = answerOwner(context);
    // The receiver bounds the callback's life: once it is destroyed, Qt drops the connection and
    // no answer is delivered. Without an owner the dialog itself takes that role.
    const QObject* receiver = owner ? owner : dialog;
    QObject::connect(dialog, &QDialog::finished, receiver, [calendar, onResult = std::move(onResult)](int result) {
        if (!onResult)
            return;
        // The calendar is read only here, at the close, so the last selected day counts.
        if (result == QDialog::Accepted)
            onResult(Day::key(calendar->selectedDate()));
        else
            onResult(std::nullopt);
    });
    dialog->openModal(calendar);
    return dialog;
}

/*
 * Asks for one day in a modal calendar and answers with its key, or with nullopt when the dialog
 * is rejected. pickDayOnStateClock and pickDay settle what today is, and pickDayIn builds the
 * dialog for whatever range results.
 */
#include "ui/common/sheet_dialog/pick_day.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/page/state_access.h"
#include "ui/common/private/answer_owner.h"
#include "ui/common/private/day_calendar.h"
#include "ui/common/private/glyph_icon.h"
#include "ui/common/sheet_dialog/td_dialog.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

DayRange pickDayRange(const QDate& today)
{
    // Today 17 May 2024 gives 1 January 2014 to 17 May 2024. The fixed 1 January exists in each
    // year, which 29 February would not.
    return {QDate(today.year() - 10, 1, 1), today};
}

QDate pickDayInitial(const QString& dayKey, const DayRange& range)
{
    const std::optional<QDate> day = Day::tryParse(dayKey);
    if (!day || !day->isValid())
        return range.last;
    // A day outside the range moves to its nearer end: with a range ending 17 May 2024, 3 June
    // 2024 becomes 17 May. std::clamp needs first not after last.
    return std::clamp(*day, range.first, range.last);
}

QDialog* pickDay(const QWidget* context, const QString& dayKey, std::function<void(std::optional<QString>)> onResult,
                 std::optional<QDate> today)
{
    return pickDayIn(context, dayKey, pickDayRange(today.value_or(QDate::currentDate())), std::move(onResult));
}

QDialog* pickDayIn(const QWidget* context, const QString& dayKey, const DayRange& range,
                   std::function<void(std::optional<QString>)> onResult)
{
    auto* dialog = new TdDialog(context, QCoreApplication::translate("PickDay", "Select date"));
    dialog->setObjectName(QStringLiteral("dayPickerDialog"));

    QCalendarWidget* calendar = dayCalendar(range.first, range.last, dialog);
    calendar->setObjectName(QStringLiteral("dayPickerCalendar"));
    calendar->setSelectedDate(pickDayInitial(dayKey, range));
    dialog->setContent(calendar);

    QPushButton* cancel = dialog->addButton(QCoreApplication::translate("PickDay", "Cancel"), TdComponent::textButton);
    cancel->setObjectName(QStringLiteral("dayPickerCancel"));
    QPushButton* ok = dialog->addButton(QCoreApplication::translate("PickDay", "OK"), TdComponent::filledButton);
    ok->setObjectName(QStringLiteral("dayPickerOk"));

    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    // Enter or a double click on a day chooses it.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);

    const QObject* owner = answerOwner(context);
    const QObject* receiver = owner ? owner : dialog;
    // The day is read from the calendar at closing, so only the final selection counts. The
    // connection ends with the owner, or with the dialog when there is none.
    QObject::connect(dialog, &QDialog::finished, receiver, [calendar, onResult = std::move(onResult)](int result) {
        if (!onResult)
            return;
        if (result == QDialog::Accepted)
            onResult(Day::key(calendar->selectedDate()));
        else
            onResult(std::nullopt);
    });
    dialog->openModal(calendar);
    return dialog;
}

QDialog* pickDayOnStateClock(const QWidget* context, const QString& dayKey, std::function<void(QString)> onPicked)
{
    // Passing the state's date ends the range on the application's day, which may differ from the
    // system's.
    return pickDay(
        context, dayKey,
        [onPicked = std::move(onPicked)](std::optional<QString> picked) {
            // The wrapper is never empty, so pickDayIn's own check cannot catch an empty onPicked.
            // A cancelled pick calls nothing.
            if (picked && onPicked)
                onPicked(*picked);
        },
        StateAccess::appRead().now().date());
}

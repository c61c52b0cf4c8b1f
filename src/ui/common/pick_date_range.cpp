#include "ui/common/pick_date_range.h"

#include "core/theme.h"
#include "core/units.h"
#include "ui/common/day_calendar.h"
#include "ui/common/dialog_answer.h"
#include "ui/common/flow_layout.h"
#include "ui/common/td_dialog.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

QDate clampedDay(const QDate& day, const DayRange& offered)
{
    return day.isValid() ? std::clamp(day, offered.first, offered.last) : offered.last;
}

// What the dialog edits; it lives as long as the dialog.
class RangeEditor : public QObject {
public:
    RangeEditor(const DayRange& range, const DayRange& offered, QCalendarWidget* calendar, QPushButton* start,
                QPushButton* end)
        : QObject(calendar), range_(range), offered_(offered), calendar_(calendar), start_(start), end_(end)
    {
        connect(calendar, &QCalendarWidget::clicked, this, [this](QDate day) { choose(day); });
        connect(calendar, &QCalendarWidget::currentPageChanged, this, [this] { highlight(); });
        connect(start, &QPushButton::clicked, this, [this] { edit(RangeEnd::first); });
        connect(end, &QPushButton::clicked, this, [this] { edit(RangeEnd::last); });
        edit(RangeEnd::first);
    }

    DayRange range() const { return range_; }
    RangeEnd editing() const { return editing_; }

    // Sets the end being edited to `day`; after the first day the last is edited.
    void choose(const QDate& day)
    {
        range_ = withRangeEnd(range_, editing_, day);
        edit(RangeEnd::last);
    }

    void edit(RangeEnd end)
    {
        editing_ = end;
        start_->setChecked(end == RangeEnd::first);
        end_->setChecked(end == RangeEnd::last);
        start_->setText(QObject::tr("Start: %1").arg(Day::withYear(Day::key(range_.first))));
        end_->setText(QObject::tr("End: %1").arg(Day::withYear(Day::key(range_.last))));
        // The last day cannot be put before the first.
        calendar_->setMinimumDate(end == RangeEnd::last ? range_.first : offered_.first);
        calendar_->setSelectedDate(end == RangeEnd::last ? range_.last : range_.first);
        highlight();
    }

private:
    // The days of the range on the month shown, in the secondary container colour.
    void highlight()
    {
        calendar_->setDateTextFormat(QDate(), QTextCharFormat());
        const QDate month(calendar_->yearShown(), calendar_->monthShown(), 1);
        QTextCharFormat inRange;
        inRange.setBackground(TdTheme::colors().secondaryContainer);
        inRange.setForeground(TdTheme::colors().onSecondaryContainer);
        // The grid shows a few days of the months before and after.
        const QDate from = std::max(range_.first, month.addDays(-7));
        const QDate to = std::min(range_.last, month.addMonths(1).addDays(13));
        for (QDate day = from; day <= to; day = day.addDays(1))
            calendar_->setDateTextFormat(day, inRange);
    }

    DayRange range_;
    DayRange offered_;
    QCalendarWidget* calendar_;
    QPushButton* start_;
    QPushButton* end_;
    RangeEnd editing_ = RangeEnd::first;
};

QPushButton* endButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    TdTheme::setComponent(button, TdComponent::chip);
    return button;
}

} // namespace

DayRange rangeInitial(const DayRange& initial, const DayRange& offered)
{
    const QDate first = clampedDay(initial.first, offered);
    return {first, std::max(first, clampedDay(initial.last, offered))};
}

DayRange withRangeEnd(const DayRange& range, RangeEnd end, const QDate& day)
{
    if (end == RangeEnd::first)
        return {day, std::max(day, range.last)};
    return {std::min(day, range.first), day};
}

QDialog* pickDateRange(const QWidget* context, const DayRange& initial,
                       std::function<void(std::optional<DayRange>)> onResult, std::optional<QDate> today)
{
    const DayRange offered = pickDayRange(today.value_or(QDate::currentDate()));

    auto* dialog = new TdDialog(context, QObject::tr("Select date range"));
    dialog->setObjectName(QStringLiteral("rangePickerDialog"));

    auto* content = new QWidget(dialog);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Side by side where they fit, one under the other with large text.
    auto* ends = new FlowLayout(nullptr, 8, 8);
    QPushButton* start = endButton(QStringLiteral("rangePickerStart"), content);
    QPushButton* end = endButton(QStringLiteral("rangePickerEnd"), content);
    auto* group = new QButtonGroup(content);
    group->addButton(start);
    group->addButton(end);
    ends->addWidget(start);
    ends->addWidget(end);
    column->addLayout(ends);
    QCalendarWidget* calendar = dayCalendar(offered.first, offered.last, content);
    calendar->setObjectName(QStringLiteral("rangePickerCalendar"));
    column->addWidget(calendar);
    dialog->setContent(content);

    auto* editor = new RangeEditor(rangeInitial(initial, offered), offered, calendar, start, end);
    addCancelAndOk(dialog, QStringLiteral("rangePicker"));
    // Enter (or a double click) on a day chooses it; on the last day it also answers.
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, [dialog, editor](QDate day) {
        const bool last = editor->editing() == RangeEnd::last;
        editor->choose(day);
        if (last)
            dialog->accept();
    });

    answerWhenClosed<DayRange>(
        dialog, context, [editor] { return editor->range(); }, std::move(onResult));
    // The calendar's size follows the text size, known once the style sheet is applied.
    dialog->ensurePolished();
    dialog->openModal(calendar);
    return dialog;
}

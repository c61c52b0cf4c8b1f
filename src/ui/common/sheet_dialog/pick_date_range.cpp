#include "ui/common/sheet_dialog/pick_date_range.h"

#include "core/units.h"
#include "ui/common/list_card/flow_layout.h"
#include "ui/common/private/day_calendar.h"
#include "ui/common/private/dialog_answer.h"
#include "ui/common/sheet_dialog/td_dialog.h"
#include "ui/theme/theme.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QDate clampedDay(const QDate& day, const DayRange& offered)
{
    return day.isValid() ? std::clamp(day, offered.first, offered.last) : offered.last;
}

DayRange offeredOn(std::optional<QDate> today)
{
    return pickDayRange(today.value_or(QDate::currentDate()));
}

QPushButton* endButton(const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setCheckable(true);
    TdTheme::setComponent(button, TdComponent::chip);
    return button;
}

// The dialog and the range it edits; each ask shows its range in the same widgets.
class RangeDialog : public TdDialog {
public:
    RangeDialog(const QWidget* context, const DayRange& offered)
        : TdDialog(context, QCoreApplication::translate("PickDateRange", "Select date range")), offered_(offered)
    {
        setObjectName(QStringLiteral("rangePickerDialog"));
        auto* content = new QWidget(this);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        // Side by side where they fit, one under the other with large text.
        auto* ends = new FlowLayout(nullptr, 8, 8);
        start_ = endButton(QStringLiteral("rangePickerStart"), content);
        end_ = endButton(QStringLiteral("rangePickerEnd"), content);
        auto* group = new QButtonGroup(content);
        group->addButton(start_);
        group->addButton(end_);
        ends->addWidget(start_);
        ends->addWidget(end_);
        column->addLayout(ends);
        calendar_ = dayCalendar(offered.first, offered.last, content);
        calendar_->setObjectName(QStringLiteral("rangePickerCalendar"));
        column->addWidget(calendar_);
        setContent(content);
        addCancelAndOk(this, QStringLiteral("rangePicker"));

        connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate day) { choose(day); });
        connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this] { highlight(); });
        connect(start_, &QPushButton::clicked, this, [this] { edit(RangeEnd::first); });
        connect(end_, &QPushButton::clicked, this, [this] { edit(RangeEnd::last); });
        // Enter (or a double click) on a day chooses it; on the last day it also answers.
        connect(calendar_, &QCalendarWidget::activated, this, [this](QDate day) {
            const bool last = editing_ == RangeEnd::last;
            choose(day);
            if (last)
                accept();
        });
        // The range is drawn in the colours of the theme in force.
        connect(&TdTheme::notifier(), &TdThemeNotifier::changed, this, [this] { highlight(); });
    }

    // Opens on `initial` within `offered`, editing the first day; onResult runs once.
    void ask(const QWidget* context, const DayRange& initial, const DayRange& offered,
             std::function<void(std::optional<DayRange>)> onResult)
    {
        if (isVisible())
            reject(); // the earlier ask ends with no answer
        offered_ = offered;
        calendar_->setDateRange(offered.first, offered.last);
        range_ = rangeInitial(initial, offered);
        edit(RangeEnd::first);
        answerWhenClosed<DayRange>(
            this, context, [this] { return range_; }, std::move(onResult));
        // The calendar's size follows the text size, known once the theme's style has polished it.
        ensurePolished();
        openModal(calendar_);
    }

private:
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
        start_->setText(
            QCoreApplication::translate("PickDateRange", "Start: %1").arg(Day::withYear(Day::key(range_.first))));
        end_->setText(
            QCoreApplication::translate("PickDateRange", "End: %1").arg(Day::withYear(Day::key(range_.last))));
        // The last day cannot be put before the first.
        calendar_->setMinimumDate(end == RangeEnd::last ? range_.first : offered_.first);
        calendar_->setSelectedDate(end == RangeEnd::last ? range_.last : range_.first);
        highlight();
    }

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
    const DayRange offered = offeredOn(today);
    auto* dialog = new RangeDialog(context, offered);
    dialog->ask(context, initial, offered, std::move(onResult));
    return dialog;
}

DateRangePicker::DateRangePicker(QWidget* owner) : QObject(owner), owner_(owner) {}

DateRangePicker::~DateRangePicker()
{
    delete dialog_.data();
}

QDialog* DateRangePicker::kept(const DayRange& offered)
{
    if (!dialog_) {
        dialog_ = new RangeDialog(owner_, offered);
        dialog_->setAttribute(Qt::WA_DeleteOnClose, false); // hidden until the next ask
    }
    return dialog_;
}

QDialog* DateRangePicker::ask(const DayRange& initial, std::function<void(std::optional<DayRange>)> onResult,
                              std::optional<QDate> today)
{
    const DayRange offered = offeredOn(today);
    auto* dialog = static_cast<RangeDialog*>(kept(offered));
    dialog->ask(owner_, initial, offered, std::move(onResult));
    return dialog;
}

void DateRangePicker::buildAhead(std::optional<QDate> today)
{
    kept(offeredOn(today))->ensurePolished();
}

/*
 * Shows a day between two arrows and lets the user step or pick another. The bar does not change
 * its own date on a click: the new key goes to the callback, and the bar shows it once setDate is
 * called. Today comes from the app state, for the label as well as for the limit on stepping
 * forward.
 */
#include "ui/common/private/day_bar.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/pick_day.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QPushButton>

DayBar::DayBar(const QString& date, std::function<void(const QString&)> onChanged, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("dayBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    previous_ = new IconButton(MaterialIcon::chevronLeft, tr("Previous day"), this);
    previous_->setObjectName(QStringLiteral("dayBarPrevious"));
    // Stepping back has no lower limit here.
    connect(previous_, &QAbstractButton::clicked, this, [this] { move(Day::addDays(date_, -1)); });

    day_ = new QPushButton(this);
    day_->setObjectName(QStringLiteral("dayBarPick"));
    day_->setAutoDefault(false);
    TdTheme::setComponent(day_, TdComponent::textButton);
    TdTheme::setTextRole(day_, TdTextRole::titleMedium);
    setButtonGlyph(day_, MaterialIcon::calendarToday, 18, &TdColorScheme::primary);
    day_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(day_, &QPushButton::clicked, this, &DayBar::pick);

    next_ = new IconButton(MaterialIcon::chevronRight, tr("Next day"), this);
    next_->setObjectName(QStringLiteral("dayBarNext"));
    connect(next_, &QAbstractButton::clicked, this, [this] {
        // Never past today, also when the clock moved on since the bar was set.
        if (date_ < StateAccess::appRead().today())
            move(Day::addDays(date_, 1));
    });

    row->addWidget(previous_);
    row->addWidget(day_, 1);
    row->addWidget(next_);
    // Comes last because setDate writes to the day and next buttons, which must exist by then.
    setDate(date);
}

void DayBar::setDate(const QString& date)
{
    date_ = date;
    const QString today = StateAccess::appRead().today();
    // A text that is no day key is shown as it is rather than failing.
    day_->setText(Day::tryParse(date) ? Day::relative(date, today) : date);
    // Reads the button's text back, so it has to follow setText.
    day_->setAccessibleName(tr("%1, choose a day").arg(day_->text()));
    // Keys are compared as text. The arrow is off for today and for later days.
    next_->setEnabled(date < today);
}

void DayBar::move(const QString& date)
{
    // An empty callback is allowed and makes the bar ignore the step.
    if (onChanged_)
        onChanged_(date);
}

void DayBar::pick()
{
    // The handler holds a copy of the callback and not the bar, so it stays usable if the bar is
    // rebuilt while the dialog is open.
    pickDayOnStateClock(this, date_, [onChanged = onChanged_](const QString& picked) {
        if (onChanged)
            onChanged(picked);
    });
}

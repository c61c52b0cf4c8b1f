/*
 * Shows a day count as one of four cards, with a slider for custom counts. Taps and slider moves
 * go through report to the owner's callback, and the cards change only when setValue is called.
 * setValue also keeps the custom interval, which the fixed cards pass along.
 */
#include "ui/settings/check_in_frequency_chooser.h"

#include "ui/common/control/choice_card.h"
#include "ui/common/control/value_slider.h"
#include "ui/settings/editor_column.h"

#include <QVBoxLayout>

#include <cmath>

namespace {

QString everyDays(int days)
{
    return CheckInFrequencyChooser::tr("Every %1 days").arg(days);
}

QString daysText(double days)
{
    return CheckInFrequencyChooser::tr("%1 days").arg(qRound(days));
}

} // namespace

bool isCustomCheckInInterval(int days)
{
    // 0 stands for manual only, so 0, 7 and 14 give false and 10 gives true.
    return days != 0 && days != 7 && days != 14;
}

CheckInFrequencyChooser::CheckInFrequencyChooser(int days, int customDays, Changed onChanged, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("checkInFrequencyChooser"));
    QVBoxLayout* column = editorColumn(this);
    // Passing the custom interval along keeps it through a fixed choice: with 10 held this reports
    // (7, 10), and Custom can later report (10, 10).
    weekly_ = addRadioCard(column, tr("Every 7 Days"), tr("Recommended"), [this] { report(7, customDays_); });
    fortnightly_ = addRadioCard(column, tr("Every 14 Days"), tr("The same full review, using a two-week window"),
                                [this] { report(14, customDays_); });
    custom_ = addRadioCard(column, tr("Custom Schedule"), {}, [this] { report(customDays_, customDays_); });

    // 57 steps over 3 to 60 make one day each.
    slider_ = new ValueSlider(3, 60, 57);
    slider_->setObjectName(QStringLiteral("customDaysSlider"));
    slider_->setLabel(tr("Every"), 110);
    slider_->setValueFormat(daysText, 64);
    slider_->setContentsMargins(0, 0, 0, ChoiceCard::spaceBelow);
    connect(slider_, &ValueSlider::moved, this, [this](double value) {
        const int n = int(std::lround(value));
        // Both numbers change, so the interval just chosen is the one the custom card brings back.
        report(n, n);
    });
    column->addWidget(slider_);

    manual_ = addRadioCard(column, tr("Manual Check-In Only"), tr("No schedule; start a check-in whenever you like"),
                           [this] { report(0, customDays_); });
    // Comes last because setValue touches all four cards and the slider.
    setValue(days, customDays);
}

void CheckInFrequencyChooser::setValue(int days, int customDays)
{
    customDays_ = customDays;
    const bool custom = isCustomCheckInInterval(days);
    weekly_->setSelected(days == 7);
    fortnightly_->setSelected(days == 14);
    custom_->setSelected(custom);
    manual_->setSelected(days == 0);
    // The card's subtitle is its accessible description too, so it is set through the card.
    custom_->setSubtitle(custom ? everyDays(days) : tr("Choose your own interval"));
    if (custom)
        slider_->setValue(days); // the handle stays at the end for a stored interval beyond the range
    slider_->setVisible(custom);
}

void CheckInFrequencyChooser::report(int days, int customDays)
{
    if (onChanged_)
        onChanged_(days, customDays);
}

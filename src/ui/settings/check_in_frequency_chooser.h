#pragma once
// How often progress check-ins come: every 7 or 14 days, a custom interval, or manual only
// (0 days). Any other number of days is custom; while it is, a slider of 3 to 60 whole days
// sits under the "Custom Schedule" card. The chooser changes nothing: every tap and slider
// move reports the new days and the interval the custom card selects, and the caller shows
// them with setValue.

#include <QWidget>

#include <functional>

class ChoiceCard;
class ValueSlider;

class CheckInFrequencyChooser : public QWidget {
    Q_OBJECT
public:
    using Changed = std::function<void(int days, int customDays)>;

    CheckInFrequencyChooser(int days, int customDays, Changed onChanged, QWidget* parent = nullptr);

    void setValue(int days, int customDays);

    ChoiceCard* weeklyCard() const { return weekly_; }
    ChoiceCard* fortnightlyCard() const { return fortnightly_; }
    ChoiceCard* customCard() const { return custom_; }
    ChoiceCard* manualCard() const { return manual_; }
    // Shown only while the interval is custom.
    ValueSlider* customSlider() const { return slider_; }

private:
    void report(int days, int customDays);

    Changed onChanged_;
    int customDays_ = 0;
    ChoiceCard* weekly_;
    ChoiceCard* fortnightly_;
    ChoiceCard* custom_;
    ValueSlider* slider_;
    ChoiceCard* manual_;
};

// True when `days` is none of the fixed choices (manual, 7 and 14).
bool isCustomCheckInInterval(int days);

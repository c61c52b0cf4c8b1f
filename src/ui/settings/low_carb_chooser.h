#pragma once
// The low-carb level of the profile it is given, as four radio cards, and while the level is
// custom a field for the daily net-carb target in g. A tap sets the level and runs onChanged;
// the caller shows it with refresh. Each edit of the field sets the profile's custom target
// (0 for an empty field or one without a number) and runs onChanged. The field keeps its text
// while the chooser lives, also while another level is chosen; the page around checks the
// range before it stores anything.
//
// The profile must outlive the chooser; a caller that may discard the edits gives a copy.

#include "domain/models/enums.h"

#include <QWidget>

#include <functional>
#include <vector>

struct Profile;
class ChoiceCard;
class NumField;
class QVBoxLayout;

class LowCarbChooser : public QWidget {
    Q_OBJECT
public:
    LowCarbChooser(Profile& profile, std::function<void()> onChanged, QWidget* parent = nullptr);

    // Shows the profile again after the caller changed it.
    void refresh();

    ChoiceCard* card(LowCarbLevel level) const { return cards_[size_t(level)]; }
    // Nothing until the custom level has first been shown.
    NumField* customField() const { return custom_; }

private:
    Profile& profile_;
    std::function<void()> onChanged_;
    QVBoxLayout* column_;
    std::vector<ChoiceCard*> cards_;
    NumField* custom_ = nullptr;
};

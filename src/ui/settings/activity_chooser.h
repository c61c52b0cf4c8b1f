#pragma once
// The activity level as five radio cards, one per level in order, each with the level's
// label and description. A tap reports that card's level (also the selected one) and changes
// nothing: the caller stores it and shows it with setValue.

#include "domain/models/enums.h"

#include <QWidget>

#include <functional>
#include <vector>

class ChoiceCard;

class ActivityChooser : public QWidget {
    Q_OBJECT
public:
    ActivityChooser(ActivityLevel value, std::function<void(ActivityLevel)> onChanged, QWidget* parent = nullptr);

    void setValue(ActivityLevel value);
    ChoiceCard* card(ActivityLevel level) const { return cards_[size_t(level)]; }

private:
    std::function<void(ActivityLevel)> onChanged_;
    std::vector<ChoiceCard*> cards_;
};

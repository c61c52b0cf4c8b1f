/*
 * Builds the cards in the order of the level list and reads a card's position back as its level,
 * so the selection can be drawn without storing the current value.
 */
#include "ui/settings/activity_chooser.h"

#include "ui/common/control/choice_card.h"
#include "ui/settings/editor_column.h"

#include <QVBoxLayout>

ActivityChooser::ActivityChooser(ActivityLevel value, std::function<void(ActivityLevel)> onChanged, QWidget* parent)
    : QWidget(parent), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("activityChooser"));
    QVBoxLayout* column = editorColumn(this);
    for (const ActivityLevel level : {ActivityLevel::sedentary, ActivityLevel::light, ActivityLevel::moderate,
                                      ActivityLevel::very, ActivityLevel::extreme})
        cards_.push_back(addRadioCard(column, label(level), description(level), [this, level] {
            if (onChanged_)
                onChanged_(level);
        }));
    setValue(value);
}

void ActivityChooser::setValue(ActivityLevel value)
{
    // The cast holds only while the constructor lists the levels in the enum's numeric order from
    // 0.
    for (size_t i = 0; i < cards_.size(); ++i)
        cards_[i]->setSelected(ActivityLevel(i) == value);
}

/*
 * Offers the low-carb levels as radio cards above a field for a custom target, and writes both to
 * the profile. The handlers only store and report; refresh is what selects the card and creates,
 * shows or hides the field.
 */
#include "ui/settings/low_carb_chooser.h"

#include "core/units.h"
#include "domain/models/profile.h"
#include "ui/common/behaviour/tab_stops_in_place.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/num_field.h"
#include "ui/common/control/parse_number.h"
#include "ui/settings/editor_column.h"

#include <QVBoxLayout>

LowCarbChooser::LowCarbChooser(Profile& profile, std::function<void()> onChanged, QWidget* parent)
    : QWidget(parent), profile_(profile), onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("lowCarbChooser"));
    column_ = editorColumn(this);
    for (const LowCarbLevel level :
         {LowCarbLevel::moderate, LowCarbLevel::low, LowCarbLevel::veryLow, LowCarbLevel::custom})
        cards_.push_back(addRadioCard(column_, label(level), description(level), [this, level] {
            profile_.lowCarb = level;
            if (onChanged_)
                onChanged_();
        }));
    refresh();
}

void LowCarbChooser::refresh()
{
    // The cast works only while the cards are made in the order of the enum's values, counted from
    // 0; card() indexes the same way.
    for (size_t i = 0; i < cards_.size(); ++i)
        cards_[i]->setSelected(LowCarbLevel(i) == profile_.lowCarb);
    const bool custom = profile_.lowCarb == LowCarbLevel::custom;
    if (custom && !custom_) {
        custom_ = new NumField(tr("My net carbohydrate target"));
        custom_->setObjectName(QStringLiteral("customNetField"));
        custom_->setSuffix(tr("g per day"));
        custom_->setMin(10);
        custom_->setMax(300);
        // Set before the connection below, so that filling the field does not count as an edit.
        custom_->setText(Fmt::g(profile_.customNet));
        connect(custom_, &NumField::edited, this, [this](const QString& text) {
            profile_.customNet = parseNumber(text).value_or(0);
            if (onChanged_)
                onChanged_();
        });
        column_->addWidget(custom_);
        putTabStopsInPlace(this);
    }
    if (custom_)
        custom_->setVisible(custom);
}

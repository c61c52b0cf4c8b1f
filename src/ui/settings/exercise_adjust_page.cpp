/*
 * Holds the choice in two fields: pct_, the share, and custom_, which says whether it shows on the
 * Custom card. Taps and slider moves change these fields and call refresh, which draws the cards
 * and the slider from them. The profile is read once when the page opens and written only by save.
 */
#include "ui/settings/exercise_adjust_page.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/list_card/gap.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/settings/edit_page.h"
#include "ui/settings/editor_column.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

struct FixedChoice {
    const char* title;
    double pct;
};
// Entry i belongs to cards_[i], which refresh relies on when it compares shares.
constexpr FixedChoice fixedChoices[] = {{QT_TRANSLATE_NOOP("ExerciseAdjustPage", "Do Not Add Exercise Calories"), 0},
                                        {QT_TRANSLATE_NOOP("ExerciseAdjustPage", "Add 50%"), 50},
                                        {QT_TRANSLATE_NOOP("ExerciseAdjustPage", "Add 75%"), 75},
                                        {QT_TRANSLATE_NOOP("ExerciseAdjustPage", "Add 100%"), 100}};

// Exact comparison works because a double holds these whole numbers exactly: 50 is fixed, 50.5 is
// not.
bool isFixed(double pct)
{
    return std::any_of(std::begin(fixedChoices), std::end(fixedChoices),
                       [pct](const FixedChoice& c) { return c.pct == pct; });
}

} // namespace

// custom_ is worked out from pct_, so pct_ must stay declared before it in the class, as members
// are initialised in that order. A stored 75 opens on its own card, a stored 3 on Custom.
ExerciseAdjustPage::ExerciseAdjustPage(QWidget* parent)
    : Page(tr("Exercise Adjustment"), parent), pct_(StateAccess::appRead().profile.exerciseAdjustPct),
      custom_(!isFixed(pct_))
{
    setObjectName(QStringLiteral("exerciseAdjustPage"));
    auto* body = new PageBody;
    auto* view = new QWidget;
    QVBoxLayout* column = editorColumn(view);
    column->addWidget(textLabel(tr("Choose whether estimated exercise calories increase the food you can eat that day. "
                                   "Exercise and wearable estimates can be inaccurate, so the default is not to add "
                                   "them."),
                                TdTextRole::bodyMedium, {.wrap = true}, view));
    column->addWidget(new Gap(12, view));
    for (const FixedChoice& choice : fixedChoices) {
        const double value = choice.pct;
        ChoiceCard* card =
            addRadioCard(column, tr(choice.title), value == 0 ? tr("Recommended default") : QString(), [this, value] {
                pct_ = value;
                custom_ = false;
                refresh();
            });
        card->setObjectName(QStringLiteral("exerciseCard_%1").arg(value));
        cards_.push_back(card);
    }
    customCard_ = addRadioCard(column, tr("Custom"), {}, [this] {
        custom_ = true;
        // Coming from a fixed card, the slider starts at 25, which no fixed card has. A custom
        // share such as 30 survives another tap on Custom.
        if (isFixed(pct_))
            pct_ = 25;
        refresh();
    });
    customCard_->setObjectName(QStringLiteral("exerciseCustomCard"));
    // 19 steps over the 95 points from 5 to 100 make 5 each.
    slider_ = new ValueSlider(5, 100, 19, view);
    slider_->setObjectName(QStringLiteral("exerciseSlider"));
    slider_->setValueFormat(Fmt::pct, 48);
    slider_->setSpokenFormat(
        [](double value) { return tr("Custom share of exercise calories, %1 percent").arg(std::lround(value)); });
    // custom_ is left alone, so dragging across 50 keeps Custom selected and the slider in place.
    // If 50 is then saved, the page opens on the 50% card next time.
    connect(slider_, &ValueSlider::moved, this, [this](double value) {
        pct_ = std::round(value);
        refresh();
    });
    column->addWidget(slider_);
    body->addWidget(view);
    setBody(body);

    save_ = addSaveFooter(this, [this] { save(); });
    refresh();
}

void ExerciseAdjustPage::refresh()
{
    // The flag goes before the number: with custom_ set, no fixed card is selected even if the
    // share equals one of theirs.
    for (size_t i = 0; i < cards_.size(); ++i)
        cards_[i]->setSelected(!custom_ && pct_ == fixedChoices[i].pct);
    customCard_->setSelected(custom_);
    customCard_->setSubtitle(custom_ ? tr("Add %1").arg(Fmt::pct(pct_)) : tr("Choose your own percentage"));
    // The handle sits at the nearest end for a share outside 5 to 100; the text shows it as stored.
    slider_->setValue(pct_);
    slider_->setVisible(custom_);
}

void ExerciseAdjustPage::save()
{
    const double pct = pct_;
    StateAccess::appRead().updateProfile([pct](Profile& profile) { profile.exerciseAdjustPct = pct; });
    closeSaved(this);
}

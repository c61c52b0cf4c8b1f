/*
 * Draws one day of the plan as a card: a section for each meal and, if something is planned, a
 * menu, the projected nutrients and possibly a banner on how the day differs from the targets. The
 * state is only read, while the card is being built. Adding, removing, opening a recipe, logging
 * and shopping leave as signals for the owner to carry out, and a changed plan is shown by
 * building the card again.
 */
#include "ui/planner/planner_day_card.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "ui/common/control/menu_button.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/text_icon/button_glyph.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/planner/planner_item_row.h"
#include "ui/planner/planner_texts.h"
#include "ui/theme/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

// The title is worked out from `day` because the base class is constructed before day_; calling
// spokenDay() here would read a member that does not exist yet. The base starts with no content,
// and setChild() supplies it at the end, once the column is filled.
PlannerDayCard::PlannerDayCard(AppState& state, const QString& day, QWidget* parent)
    : SectionCard(nullptr,
                  tr("%1 · %2", "a weekday and its date")
                      .arg(Day::weekdayLong(Day::parse(day).dayOfWeek()), Day::shortText(day)),
                  parent),
      day_(day)
{
    // The day in the name tells the cards of a week apart.
    setObjectName(QStringLiteral("plannerDay:") + day);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    const QList<MealType> active = state.profile.activeMeals();
    // Active meals are shown even when empty, since their heading carries the Add button.
    for (const MealType meal : active)
        addMeal(column, state, meal, true);
    // Planned before their meal was turned off: still counted below, so still shown and removable.
    for (const MealType meal : {MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack}) {
        // A meal that is turned off appears only while it holds items, below the active ones and
        // without an Add button. With snacks off and one snack still planned, the snack section
        // stays until that item is removed.
        if (!active.contains(meal) && !state.planFor(day, meal).isEmpty())
            addMeal(column, state, meal, false);
    }

    // Asks for the whole day rather than one meal, so a single item under a meal that is turned
    // off is enough to bring up the menu and the projection.
    if (!state.planFor(day).isEmpty()) {
        options_ = new MenuButton(MaterialIcon::moreVert, tr("Day options"), [this](QMenu& menu) {
            // Queued: both change the state, which rebuilds the week holding this card.
            menu.addAction(
                tr("Log this day to my diary"), this, [this] { Q_EMIT logRequested(); }, Qt::QueuedConnection);
            menu.addAction(
                tr("Add ingredients to shopping list"), this, [this] { Q_EMIT shopRequested(); }, Qt::QueuedConnection);
        });
        options_->setObjectName(QStringLiteral("plannerDayOptions:") + day);
        options_->setAccessibleName(tr("Day options: %1").arg(spokenDay())); // one for each day of the week
        setTrailing(options_);

        auto* divider = new QFrame;
        TdTheme::setComponent(divider, TdComponent::divider);
        column->addSpacing(4);
        column->addWidget(divider);
        column->addSpacing(4);
        const Nutrients projected = state.planNutrients(day);
        // Net carbs depend on how sugar alcohols are counted. The same policy goes into the text
        // and into the comparison below, so both work from the same figure.
        const SugarAlcoholPolicy policy = state.profile.sugarAlcohol;
        QLabel* projection = textLabel(plannedProjectionText(projected, policy), TdTextRole::bodySmall,
                                       {.wrap = true, .objectName = QStringLiteral("plannerProjection")});
        TdTheme::setTextTone(projection, TdTextTone::muted);
        column->addWidget(projection);
        const Targets targets = state.targets();
        if (planDayDiffers(projected.kcal(), targets.kcal, projected.netCarbs(policy), targets.netCarbs)) {
            // Only the targets go into this text; the planned amounts are in the projection above
            // it.
            auto* banner = new InfoBanner(plannedDifferenceText(targets.kcal, targets.netCarbs));
            banner->setObjectName(QStringLiteral("plannerDifference"));
            column->addSpacing(8);
            column->addWidget(banner);
        }
    }
    setChild(content);
}

// The weekday and date as in the title, but without the dot, for use in accessible names.
QString PlannerDayCard::spokenDay() const
{
    return tr("%1 %2", "a weekday and its date")
        .arg(Day::weekdayLong(Day::parse(day_).dayOfWeek()), Day::shortText(day_));
}

void PlannerDayCard::addMeal(QVBoxLayout* column, const AppState& state, MealType meal, bool active)
{
    auto* heading = new QWidget;
    auto* row = new QHBoxLayout(heading);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(textLabel(label(meal), TdTextRole::titleSmall, {.heading = true}), 1);
    if (active) {
        auto* add = new QPushButton(tr("Add"));
        add->setObjectName(QStringLiteral("plannerAdd:") + day_ + QLatin1Char(':') + enumName(meal));
        add->setAccessibleName(tr("Add to %1, %2").arg(label(meal), spokenDay()));
        add->setAutoDefault(true); // Enter presses it once it has the focus
        TdTheme::setComponent(add, TdComponent::textButton);
        setButtonGlyph(add, MaterialIcon::add, 18, &TdColorScheme::primary);
        connect(add, &QPushButton::clicked, this, [this, meal] { Q_EMIT addRequested(meal); });
        row->addWidget(add);
    } else {
        // Stands in for the height the Add button gives the other headings, so a heading without
        // one does not shrink to its text.
        heading->setMinimumHeight(36);
    }
    column->addWidget(heading);

    for (const Shared<PlanItem>& item : state.planFor(day_, meal)) {
        // The heading is in the column by now, so a meal whose recipes are all unknown still shows
        // its title.
        std::shared_ptr<const Recipe> recipe = state.recipe(item->recipe);
        if (!recipe)
            continue; // counts as nothing anywhere, so it shows nowhere
        auto* itemRow = new PlannerItemRow(item, recipe);
        // The recipe is captured by value as a shared_ptr, which keeps it alive as long as the
        // connection, even if the state lets go of it.
        connect(itemRow, &PlannerItemRow::tapped, this, [this, recipe] { Q_EMIT recipeOpened(recipe); });
        connect(itemRow, &PlannerItemRow::removeRequested, this, [this, item] { Q_EMIT removeRequested(item); });
        column->addWidget(itemRow);
    }
}

/*
 * Shows what is left of today and the recipes that fit it, all written by one routine, refresh.
 * Choosing a meal, filters or a next page only changes meal_, filters_ or pages_ and then calls
 * refresh, which reads the app state again and passes the engine's sections on to the banners and
 * to fillSections. That shows either the section views or the panel for when nothing fits. Views
 * and pages are keyed by the engine's own section titles, so the titles on screen can be
 * translated and name the meal without losing their place.
 */
#include "ui/eat/what_can_i_eat_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/app_state/suggestion_meal.h"
#include "domain/calc/day_energy.h"
#include "domain/calc/remaining.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/filter_chips.h"
#include "ui/common/control/tonal_button.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/list_card/section_card.h"
#include "ui/common/list_card/sideways_scroll.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/eat/build_meal_screen.h"
#include "ui/eat/nothing_fits_panel.h"
#include "ui/eat/pantry_screen.h"
#include "ui/eat/remaining_grid.h"
#include "ui/eat/suggestion_section.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/theme/theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// A meal's position here is its chip's index. The constructor turns a chosen index into a meal
// with this array, and refresh searches it to turn the meal back into an index.
constexpr std::array<MealType, 4> mealOrder{MealType::breakfast, MealType::lunch, MealType::dinner, MealType::snack};

// The meal chips and section titles say "Snack"; buttons and toasts use the meal's label.
QString chipLabel(MealType meal)
{
    return meal == MealType::snack ? WhatCanIEatScreen::tr("Snack") : label(meal);
}

QLabel* mutedLine(const QString& text, const QString& objectName = {})
{
    QLabel* line = textLabel(text, TdTextRole::bodySmall, {.wrap = true, .objectName = objectName});
    TdTheme::setTextTone(line, TdTextTone::muted);
    return line;
}

QWidget* column(int spacing)
{
    // The box has no parent yet and gets one from the layout it is added to. Its layout must stay
    // a QVBoxLayout, because the constructor casts the results column's layout to that type.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return box;
}

QString exerciseLineText(const DayEnergy& energy)
{
    if (energy.exerciseAdjustPct == 0)
        return WhatCanIEatScreen::tr(
            "Exercise calories are not added to your food budget (your Exercise Adjustment setting).");
    return WhatCanIEatScreen::tr("%1 kcal (%2 of your exercise estimate) is included in calories left.")
        .arg(Fmt::thousands(energy.exerciseCredit()), Fmt::pct(energy.exerciseAdjustPct));
}

} // namespace

QString suggestionSectionTitle(const QString& engineTitle, MealType meal)
{
    if (engineTitle == EatSectionTitle::bestMatches)
        return WhatCanIEatScreen::tr("%1 Suggestions — Best Matches").arg(chipLabel(meal));
    // The engine's title is itself the lookup key, and Qt returns the key unchanged when there is
    // no translation, so a new engine section still gets a readable title.
    return QCoreApplication::translate("EatSectionTitle", engineTitle.toUtf8().constData());
}

WhatCanIEatScreen::WhatCanIEatScreen(QWidget* parent) : Page(tr("What Can I Eat?"), parent)
{
    setObjectName(QStringLiteral("whatCanIEatScreen"));
    body_ = new PageBody;
    body_->column()->setSpacing(12);

    remaining_ = new RemainingGrid({}, 0, {});
    body_->addWidget(new SectionCard(remaining_, tr("You Have Left Today")));
    exerciseLine_ = mutedLine({}, QStringLiteral("eatExerciseLine"));
    body_->addWidget(exerciseLine_);

    body_->addWidget(textLabel(tr("Suggestions for"), TdTextRole::titleMedium, {.heading = true}));
    QStringList mealLabels;
    for (MealType meal : mealOrder)
        mealLabels << chipLabel(meal);
    mealChips_ = new ChipChoice(mealLabels);
    mealChips_->setObjectName(QStringLiteral("eatMealChips"));
    connect(mealChips_, &ChipChoice::chosen, this, [this](int index) { chooseMeal(mealOrder[size_t(index)]); });
    body_->addWidget(mealChips_);

    banners_ = column(8);
    proteinBanner_ = new InfoBanner({}, MaterialIcon::egg);
    carbsBanner_ = new InfoBanner({}, MaterialIcon::grain);
    fibreBanner_ = new InfoBanner(tr("Protein is on track and fibre is low, so meals with more fibre are favoured."),
                                  MaterialIcon::eco);
    for (InfoBanner* banner : {proteinBanner_, carbsBanner_, fibreBanner_})
        banners_->layout()->addWidget(banner);
    body_->addWidget(banners_);

    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(12);
    buildMeal_ = makeTonalButton(tr("Build a Meal for Me"));
    buildMeal_->setObjectName(QStringLiteral("eatBuildMeal"));
    pantry_ = makeTonalButton(tr("Use Ingredients I Have"));
    pantry_->setObjectName(QStringLiteral("eatPantry"));
    for (QPushButton* button : {buildMeal_, pantry_}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttonRow->addWidget(button, 1);
    }
    // The meal and filters are read at the click, so the new screen starts from what is chosen
    // then, or from the clock's meal if none was chosen.
    connect(buildMeal_, &QPushButton::clicked, this, [this] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new BuildMealScreen(mealInEffect(), filters_));
    });
    connect(pantry_, &QPushButton::clicked, this, [this] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->push(new PantryScreen);
    });
    body_->addWidget(buttons);

    QStringList filterLabels;
    // The chips are made in enum order, so a chip's index is the filter's value. The handler below
    // and refresh convert between the two by a plain cast, which needs the values to run from 0
    // without gaps.
    for (size_t i = 0; i < EnumInfo<EatFilter>::names.size(); ++i)
        filterLabels << label(EatFilter(i));
    filterChips_ = new FilterChips(filterLabels, {}, ChipFlow::line);
    filterChips_->setObjectName(QStringLiteral("eatFilterChips"));
    connect(filterChips_, &FilterChips::changed, this, [this](const QList<int>& chosen) {
        // The chips report the whole selection, so the set is built from nothing and a filter
        // switched off drops out.
        EatFilters filters;
        for (int i : chosen)
            filters.insert(EatFilter(i));
        setFilters(filters);
    });
    body_->addWidget(new SidewaysScroll(filterChips_, 44));

    // This column holds the sections' container and, while nothing fits, the panel that
    // showNothingFits appends after it. One is hidden when the other is shown.
    QWidget* results = column(12);
    results_ = static_cast<QVBoxLayout*>(results->layout());
    QWidget* sections = column(12);
    results_->addWidget(sections);
    sections_ = KeptRows<SuggestionSection>(sections);
    body_->addWidget(results);
    body_->addWidget(mutedLine(tr("Suggestions use each recipe's stored nutrition and a calculated portion. "
                                  "They are the closest reasonable matches, not exact fits, and they "
                                  "respect your allergies and food preferences.")));
    setBody(body_);

    // refresh writes to the controls made above, so it has to come after them all.
    StateAccess::app(this, [this] { refresh(); });
    refresh();
}

MealType WhatCanIEatScreen::mealInEffect() const
{
    // Until a meal is chosen, this follows the clock, so a refresh at a later hour may move to
    // another meal. A chosen meal then holds for the life of the screen, since nothing sets meal_
    // back to empty.
    return meal_ ? *meal_ : suggestionMealForHour(StateAccess::appRead().now().time().hour());
}

void WhatCanIEatScreen::chooseMeal(MealType meal)
{
    meal_ = meal;
    // Page numbers count within one meal's lists. Kept, they would open the new meal's sections at
    // a later page instead of at their best suggestions.
    pages_.clear();
    refresh();
}

void WhatCanIEatScreen::setFilters(const EatFilters& filters)
{
    filters_ = filters;
    pages_.clear();
    refresh();
}

int WhatCanIEatScreen::pageOf(const QString& title) const
{
    // A lookup with find, so that asking for a section never moved adds no entry to the map.
    const auto found = pages_.find(title);
    return found == pages_.end() ? 0 : found->second;
}

void WhatCanIEatScreen::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    // Resizing can cross the expanded limit without any change of state, so the width is set here
    // as well as in refresh.
    body_->setMaxWidth(StateAccess::isExpanded(this) ? 1100 : PageBody::defaultMaxWidth);
}

void WhatCanIEatScreen::refresh()
{
    AppState& state = StateAccess::appRead();
    const QString today = state.today();
    const MealType meal = mealInEffect();
    const EatSections sections = state.whatCanIEat(filters_, meal);
    const DayEnergy energy = state.dayEnergy(today);
    const Profile& profile = state.profile;
    body_->setMaxWidth(StateAccess::isExpanded(this) ? 1100 : PageBody::defaultMaxWidth);

    // With a goal of 2500 ml and 1800 ml drunk, 700 ml are still to go. At exactly the goal or
    // beyond it the difference is 0 or negative, and the text says the goal is reached.
    const double waterLeft = profile.waterGoalMl - state.waterFor(today);
    const QString water = waterLeft > 0 ? tr("%1 to go").arg(Fmt::water(profile.units, waterLeft)) : tr("Goal reached");
    // What Home shows as left; the engine's suggestions keep the exact amounts.
    const Remaining shownLeft = state.shownRemaining(today);
    remaining_->setValues(shownLeft, energy.exerciseKcal, water);
    exerciseLine_->setVisible(energy.exerciseKcal > 0);
    exerciseLine_->setText(exerciseLineText(energy));

    // Set from the meal in effect, so the chip follows the clock too while the user has chosen
    // none.
    mealChips_->setValue(int(std::find(mealOrder.begin(), mealOrder.end(), meal) - mealOrder.begin()));
    QList<int> selected;
    for (EatFilter filter : filters_)
        selected << int(filter);
    filterChips_->setValue(selected);
    updateBanners(sections, shownLeft);

    const qsizetype pantryCount = state.pantry.size();
    pantry_->setText(pantryCount > 0 ? tr("My Ingredients (%1)").arg(pantryCount) : tr("Use Ingredients I Have"));
    fillSections(sections, meal, state);
}

void WhatCanIEatScreen::updateBanners(const EatSections& sections, const Remaining& shownLeft)
{
    // The engine's flags decide which banners show, while the grams come from shownLeft, so they
    // agree with the figures at the top of the page.
    proteinBanner_->setVisible(sections.proteinBehind);
    if (sections.proteinBehind)
        proteinBanner_->setText(
            tr("You're still %1 g below your protein target, so higher-protein meals are shown first.")
                .arg(Fmt::g(shownLeft.protein)));
    carbsBanner_->setVisible(sections.carbsTight);
    // Carbs already over the limit read as 0: with -4 g left the banner says 0 g.
    if (sections.carbsTight)
        carbsBanner_->setText(tr("Net carbs remaining: %1 g. Very-low-carb options are shown first.")
                                  .arg(Fmt::g(std::max(0.0, shownLeft.netCarbs))));
    fibreBanner_->setVisible(sections.fibreBehind);
    // The box is hidden when it has no banner to show, or the page's column would still leave
    // spacing around an empty widget.
    banners_->setVisible(sections.proteinBehind || sections.carbsTight || sections.fibreBehind);
}

void WhatCanIEatScreen::fillSections(const EatSections& sections, MealType meal, AppState& state)
{
    if (sections.nothingFits) {
        showNothingFits(state);
        return;
    }
    if (nothingFits_) {
        // deleteLater takes effect only back in the event loop, so the panel is hidden at once.
        // The pointer is cleared so that showNothingFits makes a new panel next time instead of
        // using the one about to go.
        nothingFits_->hide();
        nothingFits_->deleteLater();
        nothingFits_ = nullptr;
    }
    // Sections in the engine's order; those without suggestions go.
    QList<const EatSection*> shown;
    // The list points into the caller's sections, which refresh keeps alive until this call
    // returns.
    for (const EatSection& section : sections.sections) {
        if (!section.suggestions.isEmpty())
            shown.append(&section);
    }
    // The engine's title is the key, so a section still present keeps its view. The engine title
    // is set again on each view before showPage, since a view may have belonged to another
    // section. The cards get the engine's exact remaining amounts, not the ones shown at the top.
    sections_.show(
        int(shown.size()), [&shown](int i) { return shown[i]->title; },
        [&](int i) { return makeSection(shown[i]->title); },
        [&](SuggestionSection* view, int i) {
            const EatSection& section = *shown[i];
            view->setEngineTitle(section.title);
            view->showPage(suggestionSectionTitle(section.title, meal), section.suggestions, pageOf(section.title),
                           meal, sections.remaining, state.profile.sugarAlcohol);
        });
    sections_.container()->setVisible(!shown.isEmpty());
}

SuggestionSection* WhatCanIEatScreen::makeSection(const QString& engineTitle)
{
    auto* view = new SuggestionSection(engineTitle, sections_.container());
    // The section's title is read at the signal: a kept view may be shown another section.
    connect(view, &SuggestionSection::nextPageWanted, this, [this, view] { showNextPage(view->engineTitle()); });
    connect(view, &SuggestionSection::recipeOpened, this,
            [this](const RecipePtr& recipe, double portion) { openRecipe(recipe, portion); });
    connect(view, &SuggestionSection::addWanted, this, [this](const RecipePtr& recipe, double portion, MealType meal) {
        // The day is read when the button is pressed, so a screen left open past midnight logs to
        // the new day. The meal is the one the card was filled with.
        const LogTarget target{StateAccess::appRead().today(), meal};
        showAddRecipeSheet(this, *recipe, target, portion, false, {});
    });
    return view;
}

void WhatCanIEatScreen::showNothingFits(AppState& state)
{
    // Zero rows clear the section views. There is no row to key, make or fill, so the three
    // functions are left empty.
    sections_.show(0, {}, {}, {});
    sections_.container()->hide();
    const QList<RecipePtr> lightest = lightestAllowedRecipes(state.recipes(), state.profile, filters_);
    // While nothing fits, later refreshes refill the same panel, and its signal is connected just
    // once.
    if (nothingFits_) {
        nothingFits_->showRecipes(lightest, state.profile.sugarAlcohol);
        return;
    }
    nothingFits_ = new NothingFitsPanel(lightest, state.profile.sugarAlcohol);
    // These recipes have no fitted portion, so the recipe is opened without a number of servings.
    connect(nothingFits_, &NothingFitsPanel::recipeOpened, this,
            [this](const RecipePtr& recipe) { openRecipe(recipe, std::nullopt); });
    results_->addWidget(nothingFits_);
}

void WhatCanIEatScreen::showNextPage(const QString& title)
{
    SuggestionSection* view = nullptr;
    // The view is searched for by the engine's title because the count of suggestions it was last
    // shown is needed.
    for (int i = 0; i < sections_.count() && !view; ++i) {
        if (sections_.row(i)->engineTitle() == title)
            view = sections_.row(i);
    }
    if (!view)
        return;
    const qsizetype count = view->suggestionCount();
    // Rounds up: 7 suggestions give (7 + 2) / 3 = 3 pages. From page 2, the last, the next is (2 +
    // 1) % 3 = 0, so the button goes round to the start. The count is at least 1, as fillSections
    // shows no section without suggestions, so the divisor isn't 0.
    const int pageCount = int((count + SuggestionSection::cardsPerPage - 1) / SuggestionSection::cardsPerPage);
    pages_[title] = (pageOf(title) + 1) % pageCount;
    refresh(); // the header and its button stay, and so does the focus
}

void WhatCanIEatScreen::openRecipe(const std::shared_ptr<const Recipe>& recipe, std::optional<double> servings)
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new RecipeDetailScreen(recipe, std::nullopt, false, servings));
}

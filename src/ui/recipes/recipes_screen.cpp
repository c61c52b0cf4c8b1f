/*
 * Joins the search field, the category chips, the filter sheet and the grid around one
 * RecipeFilter. A change in the first three is written to filter_ and followed by refresh(), which
 * applies the filter to the state and gives the result to the grid, or shows the empty view in its
 * place. With a log target the screen is a picker: it has no substitutions or new-recipe button,
 * and it finishes with the diary entry that the detail screen returns. Without a target it is the
 * plain library.
 */
#include "ui/recipes/recipes_screen.h"

#include "data/app_state/app_state.h"
#include "domain/models/diary_entry.h"
#include "domain/models/recipe.h"
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/extended_fab.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/search_field.h"
#include "ui/common/list_card/empty_state.h"
#include "ui/common/list_card/sideways_scroll.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/state_access.h"
#include "ui/recipes/custom_recipe_form.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/recipes/recipe_filter_button.h"
#include "ui/recipes/recipe_filter_sheet.h"
#include "ui/recipes/recipe_grid.h"
#include "ui/recipes/substitutions_screen.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// The position in this list is the chip number used by refresh() and chooseCategory(): "All" is 0,
// the 19 categories are 1 to 19, "Favourites" is 20 and "My Recipes" 21. "All" must stay first,
// because 0 stands for no category.
QStringList categoryChipLabels()
{
    QStringList labels{RecipesScreen::tr("All")};
    labels += recipeCategories();
    labels << RecipeFilter::favourites << RecipeFilter::myRecipes;
    return labels;
}

QString pickerTitle(const std::optional<LogTarget>& target)
{
    return target ? RecipesScreen::tr("Add Recipe to %1").arg(label(target->meal)) : RecipesScreen::tr("Recipes");
}

} // namespace

// The title is made from `target` before target_ takes it over, since the base class is
// initialised before the members.
RecipesScreen::RecipesScreen(std::optional<LogTarget> target, bool returnOnly, QWidget* parent)
    : ResultPage(pickerTitle(target), parent), target_(std::move(target)), returnOnly_(returnOnly)
{
    setObjectName(QStringLiteral("recipesScreen"));
    if (!target_) {
        substitutions_ = new IconButton(MaterialIcon::swapHoriz, tr("Low-carb substitutions"));
        substitutions_->setObjectName(QStringLiteral("substitutionsButton"));
        connect(substitutions_, &IconButton::clicked, this, &RecipesScreen::openSubstitutions);
        addBarWidget(substitutions_);
    }

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(8);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(RecipeGrid::margin, 0, RecipeGrid::margin, 0);
    searchRow->setSpacing(8);
    search_ = new SearchField(tr("Search recipes or ingredients"));
    search_->setObjectName(QStringLiteral("recipeSearch"));
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The query is stored as typed; apply() lowers the case and splits it. The list is
        // filtered again at each change of the text.
        filter_.query = text;
        refresh();
    });
    searchRow->addWidget(search_, 1);
    filters_ = new RecipeFilterButton(tr("Filters"));
    filters_->setObjectName(QStringLiteral("filtersButton"));
    connect(filters_, &IconButton::clicked, this, &RecipesScreen::openFilters);
    searchRow->addWidget(filters_);
    column->addLayout(searchRow);

    categories_ = new ChipChoice(categoryChipLabels(), 0, ChipFlow::line);
    categories_->setObjectName(QStringLiteral("categoryChips"));
    connect(categories_, &ChipChoice::chosen, this, &RecipesScreen::chooseCategory);
    auto* chipScroll = new SidewaysScroll(categories_, 44);
    // The chips line up with the search row, and scroll to the window's edges.
    const QMargins chipMargins = categories_->contentsMargins();
    categories_->setContentsMargins(RecipeGrid::margin, 0, RecipeGrid::margin, chipMargins.bottom());
    column->addWidget(chipScroll);

    // In the column before it takes its views: a stack without a widget would show its
    // first view as a window of its own, which takes the focus from the window.
    results_ = new QStackedLayout;
    column->addLayout(results_, 1);
    // The last argument is the room under the last row. The picker has no floating button, so the
    // plain margin will do; the library needs enough to scroll its last tiles clear of the button.
    grid_ = new RecipeGrid({.open = [this](const std::shared_ptr<const Recipe>& r) { open(r); },
                            .toggleFavourite = [](const QString& id) { StateAccess::appRead().toggleFavRecipe(id); }},
                           target_ ? std::function<int()>([] { return RecipeGrid::margin; })
                                   : std::function<int()>(&ExtendedFab::clearance));
    // The order of the two views matters: showEmpty() and emptyState() count on the grid being 0
    // and the empty view 1.
    results_->addWidget(grid_);
    auto* emptyScroll = new QScrollArea;
    emptyScroll->setObjectName(QStringLiteral("recipesEmptyScroll"));
    emptyScroll->setFrameShape(QFrame::NoFrame);
    emptyScroll->setWidgetResizable(true);
    emptyHolder_ = new QWidget;
    emptyColumn_ = new QVBoxLayout(emptyHolder_);
    emptyColumn_->setContentsMargins(RecipeGrid::margin, 0, RecipeGrid::margin, 0);
    // The stretch stays last. The empty view is later inserted before it, which keeps the message
    // at the top.
    emptyColumn_->addStretch(1);
    emptyScroll->setWidget(emptyHolder_);
    results_->addWidget(emptyScroll);
    setBody(body);

    if (!target_) {
        newRecipe_ = new ExtendedFab(MaterialIcon::add, tr("New recipe"), this);
        newRecipe_->setObjectName(QStringLiteral("newRecipeButton"));
        newRecipe_->anchorTo(this);
        connect(newRecipe_, &ExtendedFab::clicked, this, &RecipesScreen::newRecipe);
    }

    if (target_)
        setFocusProxy(search_); // the picker opens ready to type

    StateAccess::app(this, [this] { refresh(); });
    // Fills the grid for the first time; it needs all the widgets above, the grid, chips and badge
    // among them.
    refresh();
}

bool RecipesScreen::filtersBadgeShown() const
{
    return filters_->badgeShown();
}

// The last empty view is kept while the grid is in front, so the index decides whether it counts
// as shown.
QWidget* RecipesScreen::emptyState() const
{
    return results_->currentIndex() == 1 ? empty_.data() : nullptr;
}

void RecipesScreen::refresh()
{
    AppState& state = StateAccess::appRead();
    const QList<std::shared_ptr<const Recipe>> shown = filter_.apply(state);
    // Compared with all the recipes of the state, not just the shown ones, so that tiles filtered
    // out now are still there when the filter is undone. It runs before setRecipes(), which then
    // has no outdated tiles to update.
    grid_->forgetTilesExcept(state.recipes());
    grid_->setRecipes(shown, state.favRecipes, state.profile.sugarAlcohol);
    filters_->setBadgeShown(filter_.narrowed());
    // A category without a chip falls back to marking "All", although the filter itself still
    // applies it.
    const int chip = filter_.category ? int(categoryChipLabels().indexOf(*filter_.category)) : 0;
    categories_->setValue(chip >= 0 ? chip : 0);
    showEmpty(shown.isEmpty());
}

void RecipesScreen::showEmpty(bool empty)
{
    results_->setCurrentIndex(empty ? 1 : 0);
    if (!empty)
        return;
    // The message names the category when nothing else can be the cause. With "Soups" chosen and a
    // word in the search field, the general advice is shown instead.
    const bool onlyCategory = filter_.category && filter_.query.isEmpty() && !filter_.narrowed();
    const QString message = onlyCategory
                                ? tr("There are no %1 recipes yet. You can add your own.").arg(*filter_.category)
                                : tr("Try removing a filter or searching for something else.");
    // Most refreshes repeat the same message, for example while more letters are typed. Keeping
    // the view then avoids building it anew.
    if (empty_ && message == emptyMessage_)
        return;
    // Taken away before the new one goes in, so the column holds a single empty view. At the first
    // call it is null, and deleting null does nothing.
    delete empty_;
    emptyMessage_ = message;
    auto* view = new EmptyState(MaterialIcon::menuBook, tr("No recipes match"), message,
                                target_ ? QString() : tr("Create a recipe"));
    view->setObjectName(QStringLiteral("recipesEmpty"));
    connect(view, &EmptyState::actionTriggered, this, &RecipesScreen::newRecipe);
    emptyColumn_->insertWidget(0, view);
    empty_ = view;
}

void RecipesScreen::chooseCategory(int chip)
{
    const QString name = categoryChipLabels().value(chip);
    // Choosing the current category again clears it: "Soups" sets the filter, and a second "Soups"
    // goes back to "All". refresh() then marks the right chip.
    if (chip <= 0 || filter_.category == name)
        filter_.category.reset();
    else
        filter_.category = name;
    refresh();
}

void RecipesScreen::openFilters()
{
    // The sheet edits filter_ itself, so by the time the callback runs the new settings are in
    // place and refresh() has just to apply them.
    showRecipeFilterSheet(this, filter_, guarded(this, [this] { refresh(); }));
}

void RecipesScreen::newRecipe()
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->push<RecipeResult>(new CustomRecipeForm, {});
}

void RecipesScreen::openSubstitutions()
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new SubstitutionsScreen);
}

// The detail screen gets the target and the return-only setting unchanged. Without a navigator or
// a recipe nothing opens.
void RecipesScreen::open(const std::shared_ptr<const Recipe>& recipe)
{
    Navigator* navigator = Navigator::of(this);
    if (!navigator || !recipe)
        return;
    navigator->push<DiaryResult>(new RecipeDetailScreen(recipe, target_, returnOnly_),
                                 guarded(this, [this](std::optional<DiaryResult> entry) {
                                     // The picker closes when an entry came back: `entry` is empty
                                     // when the detail screen gave no result, and `*entry` is
                                     // tested as well because a result can itself be empty.
                                     // Otherwise the screen stays open for another choice, as the
                                     // library does in either case.
                                     if (target_ && entry && *entry && isPushed())
                                         finish(*entry);
                                 }));
}

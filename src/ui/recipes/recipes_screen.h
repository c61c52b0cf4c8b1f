#pragma once
// The recipe library: search, category chips, the advanced filter sheet and the grid of
// every visible recipe. It is the shell's Recipes tab (no target), and it is pushed as a
// picker with a day and meal: then the entry the detail screen hands back closes the
// library with that same entry:
//
//     navigator->push<DiaryResult>(new RecipesScreen(LogTarget{day, meal}, true),
//                                  guarded(this, [](std::optional<DiaryResult> entry) { .. }));
//
// The grid follows every keystroke, chip and sheet change, and every change of the state.

#include "ui/common/page/page_results.h"
#include "ui/common/page/result_page.h"
#include "ui/recipes/log_target.h"
#include "ui/recipes/recipe_filter.h"
#include "ui/recipes/recipe_filter_button.h"

#include <QPointer>

#include <optional>

class ChipChoice;
class ExtendedFab;
class IconButton;
class QStackedLayout;
class QVBoxLayout;
class RecipeGrid;
class SearchField;
struct Recipe;

class RecipesScreen : public ResultPage<DiaryResult> {
    Q_OBJECT
public:
    explicit RecipesScreen(std::optional<LogTarget> target = std::nullopt, bool returnOnly = false,
                           QWidget* parent = nullptr);

    const std::optional<LogTarget>& target() const { return target_; }
    bool returnOnly() const { return returnOnly_; }
    RecipeFilter& filter() { return filter_; }

    SearchField* searchField() const { return search_; }
    RecipeFilterButton* filtersButton() const { return filters_; }
    // Whether the "Filters" button shows its dot.
    bool filtersBadgeShown() const;
    ChipChoice* categoryChips() const { return categories_; }
    RecipeGrid* grid() const { return grid_; }
    IconButton* substitutionsButton() const { return substitutions_; }
    ExtendedFab* newRecipeButton() const { return newRecipe_; }
    // The empty state while the grid is empty, else null.
    QWidget* emptyState() const;

    void openFilters();
    void chooseCategory(int chip);
    void newRecipe();
    void openSubstitutions();
    // Opens the recipe's detail screen; in picker mode its entry closes this page.
    void open(const std::shared_ptr<const Recipe>& recipe);

private:
    void refresh();
    void showEmpty(bool empty);

    std::optional<LogTarget> target_;
    bool returnOnly_;
    RecipeFilter filter_;

    SearchField* search_;
    RecipeFilterButton* filters_;
    ChipChoice* categories_;
    QStackedLayout* results_;
    RecipeGrid* grid_;
    QWidget* emptyHolder_;
    QVBoxLayout* emptyColumn_;
    QPointer<QWidget> empty_;
    QString emptyMessage_;
    IconButton* substitutions_ = nullptr;
    ExtendedFab* newRecipe_ = nullptr;
};

#pragma once
// One search over everything: recipes (narrowed by the meal chips and the recipe filter
// sheet), foods, exercise types, the articles and the substitutions, each under its own
// heading. Every keystroke, chip and filter change rebuilds the five lists; rows that stay
// are kept, rows of results that went show the new ones, and rows no result needs wait
// hidden for a longer list. The query, chip and filter live as long as the page. Gives no
// result.

#include "ui/common/page/page.h"
#include "ui/recipes/recipe_filter.h"
#include "ui/recipes/recipe_filter_button.h"

#include <array>
#include <functional>

class FilterChips;
class ListRow;
class PageBody;
class SearchField;
class SearchSection;

class SearchScreen : public Page {
    Q_OBJECT
public:
    static constexpr int recipeLimit = 12;
    static constexpr int foodLimit = 8;
    static constexpr int articleLimit = 6;
    static constexpr int substitutionLimit = 4;

    enum class Section { recipes, foods, exercises, articles, substitutions };

    explicit SearchScreen(QWidget* parent = nullptr);

    SearchField* searchField() const { return search_; }
    RecipeFilterButton* filtersButton() const { return filters_; }
    FilterChips* mealChips() const { return meals_; }
    RecipeFilter& filter() { return filter_; }
    SearchSection* section(Section which) const { return sections_[size_t(which)]; }
    // "Search everything", shown while there is nothing to search for.
    QWidget* idleState() const { return idle_; }
    // "No results", shown while a search finds nothing.
    QWidget* noResultsState() const { return noResults_; }

    void openFilters();
    // Rebuilds the five lists from the field, the chip and the filter.
    void refresh();

private:
    void chooseMeal(const QList<int>& chips);
    void showRecipes(bool active);
    void showFoods(const QString& q);
    void showExercises(const QString& q);
    void showArticles(const QString& q);
    void showSubstitutions(const QString& q);
    // What a tap on `row` opens, in place of what it opened before.
    void onTap(ListRow* row, std::function<void()> open);
    void chainTabOrder();

    RecipeFilter filter_;
    QStringList articleTexts_;      // what each article is matched on, in article order
    QStringList substitutionTexts_; // "<from> <to>" in lower case, in list order

    PageBody* body_;
    SearchField* search_;
    RecipeFilterButton* filters_;
    FilterChips* meals_;
    QWidget* idle_;
    QWidget* noResults_;
    std::array<SearchSection*, 5> sections_{};
};

#pragma once
// "What Can I Eat?": what is left of today, and recipes for one meal that fit it, in
// titled sections of three cards a page, narrowed by filter chips. From here a suggestion
// is logged (the add-recipe sheet) or opened, a meal is built from single foods, and the
// pantry is edited. Always today, by the state's clock, read afresh at every refresh.
// A refresh updates the views in place: sections, cards and figures are kept.

#include "domain/meal_engine/eat_filter.h"
#include "domain/meal_engine/eat_sections.h"
#include "domain/models/enums.h"
#include "ui/common/list_card/kept_rows.h"
#include "ui/common/page/page.h"

#include <map>
#include <optional>

class AppState;
class ChipChoice;
class FilterChips;
class InfoBanner;
class NothingFitsPanel;
class PageBody;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RemainingGrid;
class SuggestionSection;
struct Remaining;

class WhatCanIEatScreen : public Page {
    Q_OBJECT
public:
    explicit WhatCanIEatScreen(QWidget* parent = nullptr);

    // The chosen meal, else the meal of the hour on the state's clock.
    MealType mealInEffect() const;
    void chooseMeal(MealType meal);
    void setFilters(const EatFilters& filters);
    const EatFilters& filters() const { return filters_; }
    // The page a section shows (0 when never moved).
    int pageOf(const QString& title) const;

    ChipChoice* mealChips() const { return mealChips_; }
    FilterChips* filterChips() const { return filterChips_; }
    QPushButton* buildMealButton() const { return buildMeal_; }
    QPushButton* pantryButton() const { return pantry_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void updateBanners(const EatSections& sections, const Remaining& shownLeft);
    void fillSections(const EatSections& sections, MealType meal, AppState& state);
    SuggestionSection* makeSection(const QString& engineTitle);
    void showNothingFits(AppState& state);
    void showNextPage(const QString& title);
    void openRecipe(const std::shared_ptr<const Recipe>& recipe, std::optional<double> servings);

    std::optional<MealType> meal_;
    EatFilters filters_;
    std::map<QString, int> pages_; // by the engine's section title
    PageBody* body_;
    RemainingGrid* remaining_;
    QLabel* exerciseLine_;
    ChipChoice* mealChips_;
    QWidget* banners_;
    InfoBanner* proteinBanner_;
    InfoBanner* carbsBanner_;
    InfoBanner* fibreBanner_;
    QPushButton* buildMeal_;
    QPushButton* pantry_;
    FilterChips* filterChips_;
    QVBoxLayout* results_;                 // the sections, or what to eat when nothing fits
    KeptRows<SuggestionSection> sections_; // by the engine's section title
    NothingFitsPanel* nothingFits_ = nullptr;
};

// The title of a suggestion section: "Best Matches" names the meal ("Snack Suggestions — Best Matches").
QString suggestionSectionTitle(const QString& engineTitle, MealType meal);

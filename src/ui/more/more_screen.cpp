#include "ui/more/more_screen.h"

#include "ui/checkin/check_in_history_screen.h"
#include "ui/common/list_card/responsive_grid.h"
#include "ui/common/page/kept_page.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/eat/what_can_i_eat_screen.h"
#include "ui/favourites/favourites_screen.h"
#include "ui/history/history_screen.h"
#include "ui/history/nutrition_details_screen.h"
#include "ui/learn/education_screen.h"
#include "ui/more/more_tile.h"
#include "ui/planner/planner_screen.h"
#include "ui/progress/achievements_screen.h"
#include "ui/recipes/substitutions_screen.h"
#include "ui/search/search_screen.h"
#include "ui/settings/about_screen.h"
#include "ui/settings/help_screen.h"
#include "ui/settings/settings_screen.h"
#include "ui/shopping/shopping_screen.h"
#include "ui/trackers/water_screen.h"
#include "ui/trackers/weight_history_screen.h"

#include <functional>

namespace {

struct Tile {
    MaterialIcon icon;
    const char* title;
    const char* subtitle;
    std::function<Page*(const QWidget* opener)> make;
};

const QList<Tile>& tiles()
{
    static const QList<Tile> list{
        {MaterialIcon::lightbulb, "What Can I Eat?", "Meals that fit what you have left",
         [](const QWidget*) -> Page* { return new WhatCanIEatScreen; }},
        {MaterialIcon::search, "Search", "Recipes, foods, ingredients, exercises and articles",
         [](const QWidget*) -> Page* { return new SearchScreen; }},
        {MaterialIcon::calendarViewWeek, "Weekly Meal Planner", "Plan Monday to Sunday",
         [](const QWidget*) -> Page* { return new PlannerScreen; }},
        {MaterialIcon::shoppingCart, "Shopping List", "Ingredients grouped by aisle",
         [](const QWidget*) -> Page* { return new ShoppingScreen; }},
        {MaterialIcon::waterDrop, "Water Tracker", "Log and review hydration",
         [](const QWidget*) -> Page* { return new WaterScreen; }},
        {MaterialIcon::calendarMonth, "Daily History", "Review or edit any day",
         [](const QWidget*) -> Page* { return new HistoryScreen; }},
        {MaterialIcon::pieChart, "Nutrition Details", "Full breakdown for any period",
         [](const QWidget*) -> Page* { return new NutritionDetailsScreen; }},
        {MaterialIcon::scale, "Weight Tracker", "Weight, waist and body fat records",
         [](const QWidget*) -> Page* { return new WeightHistoryScreen; }},
        {MaterialIcon::checklist, "Progress Check-In", "Review and recalculate targets",
         [](const QWidget*) -> Page* { return new CheckInHistoryScreen; }},
        {MaterialIcon::favorite, "Favourites & Recent", "Recipes, foods, meals and exercises",
         [](const QWidget*) -> Page* { return new FavouritesScreen; }},
        {MaterialIcon::school, "Learn", "Nutrition and healthy-fat education",
         [](const QWidget*) -> Page* { return new EducationScreen; }},
        {MaterialIcon::swapHoriz, "Substitutions", "Low-carb and allergy-friendly swaps",
         [](const QWidget*) -> Page* { return new SubstitutionsScreen; }},
        {MaterialIcon::trophy, "Streaks & Achievements", "Milestones without penalties",
         [](const QWidget* opener) -> Page* { return keptPage<AchievementsScreen>(opener); }},
        {MaterialIcon::settings, "Settings", "Profile, targets, units, data and privacy",
         [](const QWidget*) -> Page* { return new SettingsScreen; }},
        {MaterialIcon::help, "Help", "How things work", [](const QWidget*) -> Page* { return new HelpScreen; }},
        {MaterialIcon::info, "About", "Version, credits and disclaimer",
         [](const QWidget*) -> Page* { return new AboutScreen; }},
    };
    return list;
}

} // namespace

MoreScreen::MoreScreen(QWidget* parent) : Page(QStringLiteral("More"), parent)
{
    setObjectName(QStringLiteral("moreScreen"));
    auto* body = new PageBody;
    body->setMaxWidth(QWIDGETSIZE_MAX); // the hub spreads across the whole tab
    auto* grid = new ResponsiveGrid(&MoreScreen::columnsForWidth, 12, 8);
    grid->setObjectName(QStringLiteral("moreGrid"));
    for (const Tile& tile : tiles()) {
        auto* view = new MoreTile(tile.icon, QString::fromUtf8(tile.title), QString::fromUtf8(tile.subtitle));
        const std::function<Page*(const QWidget*)> make = tile.make;
        connect(view, &SectionCard::tapped, this, [this, make] {
            if (Navigator* navigator = Navigator::of(this))
                navigator->push(make(this));
        });
        grid->addWidget(view);
    }
    body->addWidget(grid);
    setBody(body);
}

/*
 * Builds the hub page from one static table. Each row of tiles() holds an icon, two texts and a
 * function that makes the target page; the constructor turns each row into a MoreTile and connects
 * its tap to a push on the navigator. No target page is made until its tile is tapped. A tap makes
 * a new page each time, except for the achievements, which come from keptPage(). A new destination
 * needs only a new row and its include.
 */
#include "ui/more/more_screen.h"

#include "ui/about/about_screen.h"
#include "ui/about/help_screen.h"
#include "ui/checkin/check_in_history_screen.h"
#include "ui/common/behaviour/desktop_keys.h"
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
#include "ui/settings/settings_screen.h"
#include "ui/shopping/shopping_screen.h"
#include "ui/trackers/water_screen.h"
#include "ui/trackers/weight_history_screen.h"

#include <functional>

namespace {

// One row of the hub. It holds no widgets and no translated text, so the same rows can serve any
// number of MoreScreen objects.
struct Tile {
    MaterialIcon icon;
    // Source text, translated only when a tile is made. The plain pointers stay valid because the
    // rows give them string literals, which live as long as the program.
    const char* title;
    const char* subtitle;
    // Called at each tap. The opener is the MoreScreen that was tapped; keptPage() needs it, and
    // the other rows ignore it.
    std::function<Page*(const QWidget* opener)> make;
    // A function and not a stored key, so the key is asked for when a tile is made, not when the
    // table is. Rows without a key leave it out and get null.
    QKeySequence (*keys)() = nullptr; // the window's key that opens it too, shown in its tooltip
};

// The table is built on the first call and shared from then on, so references to its rows stay
// valid until the program ends.
const QList<Tile>& tiles()
{
    // The rows stand in the order in which the tiles are added to the grid. The constructor looks
    // the texts up with MoreScreen's tr(), so a row marked with another context would stay
    // untranslated.
    static const QList<Tile> list{
        {MaterialIcon::lightbulb, QT_TRANSLATE_NOOP("MoreScreen", "What Can I Eat?"),
         QT_TRANSLATE_NOOP("MoreScreen", "Meals that fit what you have left"),
         [](const QWidget*) -> Page* { return new WhatCanIEatScreen; }},
        {MaterialIcon::search, QT_TRANSLATE_NOOP("MoreScreen", "Search"),
         QT_TRANSLATE_NOOP("MoreScreen", "Recipes, foods, ingredients, exercises and articles"),
         [](const QWidget*) -> Page* { return new SearchScreen; }, &DesktopKeys::find},
        {MaterialIcon::calendarViewWeek, QT_TRANSLATE_NOOP("MoreScreen", "Weekly Meal Planner"),
         QT_TRANSLATE_NOOP("MoreScreen", "Plan Monday to Sunday"),
         [](const QWidget*) -> Page* { return new PlannerScreen; }},
        {MaterialIcon::shoppingCart, QT_TRANSLATE_NOOP("MoreScreen", "Shopping List"),
         QT_TRANSLATE_NOOP("MoreScreen", "Ingredients grouped by aisle"),
         [](const QWidget*) -> Page* { return new ShoppingScreen; }},
        {MaterialIcon::waterDrop, QT_TRANSLATE_NOOP("MoreScreen", "Water Tracker"),
         QT_TRANSLATE_NOOP("MoreScreen", "Log and review hydration"),
         [](const QWidget*) -> Page* { return new WaterScreen; }},
        {MaterialIcon::calendarMonth, QT_TRANSLATE_NOOP("MoreScreen", "Daily History"),
         QT_TRANSLATE_NOOP("MoreScreen", "Review or edit any day"),
         [](const QWidget*) -> Page* { return new HistoryScreen; }},
        {MaterialIcon::pieChart, QT_TRANSLATE_NOOP("MoreScreen", "Nutrition Details"),
         QT_TRANSLATE_NOOP("MoreScreen", "Full breakdown for any period"),
         [](const QWidget*) -> Page* { return new NutritionDetailsScreen; }},
        {MaterialIcon::scale, QT_TRANSLATE_NOOP("MoreScreen", "Weight Tracker"),
         QT_TRANSLATE_NOOP("MoreScreen", "Weight, waist and body fat records"),
         [](const QWidget*) -> Page* { return new WeightHistoryScreen; }},
        {MaterialIcon::checklist, QT_TRANSLATE_NOOP("MoreScreen", "Progress Check-In"),
         QT_TRANSLATE_NOOP("MoreScreen", "Review and recalculate targets"),
         [](const QWidget*) -> Page* { return new CheckInHistoryScreen; }},
        {MaterialIcon::favorite, QT_TRANSLATE_NOOP("MoreScreen", "Favourites & Recent"),
         QT_TRANSLATE_NOOP("MoreScreen", "Recipes, foods, meals and exercises"),
         [](const QWidget*) -> Page* { return new FavouritesScreen; }},
        {MaterialIcon::school, QT_TRANSLATE_NOOP("MoreScreen", "Learn"),
         QT_TRANSLATE_NOOP("MoreScreen", "Nutrition and healthy-fat education"),
         [](const QWidget*) -> Page* { return new EducationScreen; }},
        {MaterialIcon::swapHoriz, QT_TRANSLATE_NOOP("MoreScreen", "Substitutions"),
         QT_TRANSLATE_NOOP("MoreScreen", "Low-carb and allergy-friendly swaps"),
         [](const QWidget*) -> Page* { return new SubstitutionsScreen; }},
        {MaterialIcon::trophy, QT_TRANSLATE_NOOP("MoreScreen", "Streaks & Achievements"),
         QT_TRANSLATE_NOOP("MoreScreen", "Milestones without penalties"),
         [](const QWidget* opener) -> Page* { return keptPage<AchievementsScreen>(opener); }},
        {MaterialIcon::settings, QT_TRANSLATE_NOOP("MoreScreen", "Settings"),
         QT_TRANSLATE_NOOP("MoreScreen", "Profile, targets, units, data and privacy"),
         [](const QWidget*) -> Page* { return new SettingsScreen; }},
        {MaterialIcon::help, QT_TRANSLATE_NOOP("MoreScreen", "Help"),
         QT_TRANSLATE_NOOP("MoreScreen", "How things work"), [](const QWidget*) -> Page* { return new HelpScreen; },
         &DesktopKeys::help},
        {MaterialIcon::info, QT_TRANSLATE_NOOP("MoreScreen", "About"),
         QT_TRANSLATE_NOOP("MoreScreen", "Version, credits and disclaimer"),
         [](const QWidget*) -> Page* { return new AboutScreen; }},
    };
    return list;
}

} // namespace

MoreScreen::MoreScreen(QWidget* parent) : Page(tr("More"), parent)
{
    setObjectName(QStringLiteral("moreScreen"));
    auto* body = new PageBody;
    body->setMaxWidth(QWIDGETSIZE_MAX); // the hub spreads across the whole tab
    // The grid gets the function itself, not a number, so it can ask again when its width changes:
    // 1000 gives 3 columns, 999 gives 2 and 639 gives 1.
    auto* grid = new ResponsiveGrid(&MoreScreen::columnsForWidth, 12, 8);
    grid->setObjectName(QStringLiteral("moreGrid"));
    for (const Tile& tile : tiles()) {
        auto* view = new MoreTile(tile.icon, tr(tile.title), tr(tile.subtitle));
        // Null for the rows without a key, so it has to be tested before the call. This only shows
        // the key in the tooltip; the loop binds no key to the tile.
        if (tile.keys)
            DesktopKeys::showKeysInToolTip(view, tr(tile.title), tile.keys());
        // The handler outlives this turn of the loop, so it takes its own copy of the function and
        // does not refer to the row.
        const std::function<Page*(const QWidget*)> make = tile.make;
        connect(view, &SectionCard::tapped, this, [this, make] {
            // The navigator is looked up at the tap, since the screen need not be inside one while
            // it is being constructed. It is tested before make() runs, so that without a
            // navigator no page is created that nobody would take over.
            if (Navigator* navigator = Navigator::of(this))
                navigator->push(make(this));
        });
        grid->addWidget(view);
    }
    body->addWidget(grid);
    setBody(body);
}

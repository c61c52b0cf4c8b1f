/*
 * Builds the table that pairs each screen's name with a function that opens it. An opener gets a
 * ScreenScene, works through its navigator, its shell or a click on a widget, and returns a dialog
 * only where the call it makes hands one back; otherwise it returns null and the stage looks for a
 * visible dialog itself. Most entries come from the makers tab(), page() and tapOn(), while sheets
 * and dialogs have lambdas of their own. The table is built once, but the openers read the state,
 * the day and the chosen recipe when they run, so one entry can serve many windows.
 */
#include "screen_list.h"

#include "data/app_state/app_state.h"
#include "data/content/articles.h"
#include "ui/about/about_screen.h"
#include "ui/about/help_screen.h"
#include "ui/about/legal_pages.h"
#include "ui/about/licences_screen.h"
#include "ui/checkin/check_in_detail_screen.h"
#include "ui/checkin/check_in_flow.h"
#include "ui/checkin/check_in_history_screen.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/shell_nav.h"
#include "ui/common/page/text_page.h"
#include "ui/common/sheet_dialog/confirm.h"
#include "ui/common/sheet_dialog/pick_date_range.h"
#include "ui/common/sheet_dialog/pick_day.h"
#include "ui/common/sheet_dialog/pick_time.h"
#include "ui/cook_mode/cook_mode_screen.h"
#include "ui/cook_mode/ingredient_sheet.h"
#include "ui/eat/build_meal_screen.h"
#include "ui/eat/pantry_screen.h"
#include "ui/eat/what_can_i_eat_screen.h"
#include "ui/exercise/exercise_form.h"
#include "ui/favourites/favourites_screen.h"
#include "ui/foods/barcode_screen.h"
#include "ui/foods/custom_food_form.h"
#include "ui/foods/food_quantity_sheet.h"
#include "ui/foods/food_search_screen.h"
#include "ui/history/history_screen.h"
#include "ui/history/nutrition_details_screen.h"
#include "ui/home/daily_summary_sheet.h"
#include "ui/learn/article_screen.h"
#include "ui/learn/education_screen.h"
#include "ui/meals/create_meal_screen.h"
#include "ui/meals/entry_sheet.h"
#include "ui/meals/favourites_sheet.h"
#include "ui/planner/planner_screen.h"
#include "ui/progress/achievements_screen.h"
#include "ui/progress/body_style_screen.h"
#include "ui/progress/weekly_summary_screen.h"
#include "ui/recipes/add_recipe_sheet.h"
#include "ui/recipes/custom_recipe_form.h"
#include "ui/recipes/recipe_detail_screen.h"
#include "ui/recipes/recipe_filter.h"
#include "ui/recipes/recipe_filter_sheet.h"
#include "ui/recipes/substitutions_screen.h"
#include "ui/search/search_screen.h"
#include "ui/settings/data_settings.h"
#include "ui/settings/edit_page.h"
#include "ui/settings/exercise_adjust_page.h"
#include "ui/settings/food_prefs_screen.h"
#include "ui/settings/goal_page.h"
#include "ui/settings/notifications_screen.h"
#include "ui/settings/personal_info_page.h"
#include "ui/settings/plan_pages.h"
#include "ui/settings/routine_pages.h"
#include "ui/settings/settings_screen.h"
#include "ui/shell/shell.h"
#include "ui/shell/tandelo_app.h"
#include "ui/shopping/shopping_item_dialog.h"
#include "ui/shopping/shopping_screen.h"
#include "ui/trackers/water_screen.h"
#include "ui/trackers/weight_form.h"
#include "ui/trackers/weight_history_screen.h"

#include <QTest>

#include <algorithm>

// The app must already have its navigator when an opener runs, since the pointer is dereferenced
// without a check.
Navigator& ScreenScene::navigator() const
{
    return *app.navigator();
}

// The cast gives null when the navigator's root is some other widget. The openers that select a
// tab use the result unchecked, so they belong only in entries that leave firstRun false.
Shell* ScreenScene::shell() const
{
    return qobject_cast<Shell*>(app.navigator()->root());
}

namespace {

using Open = std::function<QDialog*(ScreenScene&)>;

// Captures just the index. The shell is looked up in the scene at each run, because every opening
// has a new window and so a new shell.
Open tab(int index)
{
    return [index](ScreenScene& s) -> QDialog* {
        s.shell()->select(index);
        return nullptr;
    };
}

// A page pushed over the shell, as its tile, row or button pushes it.
template <typename Make>
Open page(Make make)
{
    // The maker is copied into the opener and called at each run, not when the table is built.
    // Every window therefore gets a page of its own, made from that scene's state.
    return [make](ScreenScene& s) -> QDialog* {
        s.navigator().push(make(s));
        return nullptr;
    };
}

// A row or button of the screen `first` opens, clicked by its object name.
Open tapOn(Open first, const char* objectName)
{
    // The name is captured as a bare pointer, so it must outlive the table; the string literals
    // passed below do.
    return [first, objectName](ScreenScene& s) -> QDialog* {
        // The result of the first opener is dropped, so it should be one that opens a page, not
        // one whose dialog the caller needs.
        first(s);
        // The pushed page's queued events, layout requests among them, are delivered before the
        // search, so that the row has its real size when the click is aimed at its centre.
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        // Searches the whole window, not just the new page, and takes the first match. An object
        // name used here has to be unique among all the widgets alive in the window.
        auto* target = s.app.findChild<QWidget*>(QLatin1String(objectName));
        // A renamed row does not stop the run: the warning names it, and the screen is shown as
        // the first opener left it, without the tap.
        if (!target) {
            qWarning("no widget named %s", objectName);
            return nullptr;
        }
        // The click runs whatever the row is connected to, and a dialog opened that way cannot be
        // returned from here. Null leaves it to the stage to find it among the visible top-level
        // windows.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        return nullptr;
    };
}

// The widget that sheets and dialogs are opened from: the navigator's top page, or its root when
// top() gives null. Openers that push a page first must call this after the push, or the dialog is
// tied to the widget below.
QWidget* top(ScreenScene& s)
{
    QWidget* shown = s.navigator().top();
    return shown ? shown : s.navigator().root();
}

// Taken from the state, whose clock the stage sets to a fixed moment, and not from the system
// date, which would make the pictures differ from day to day.
QString today(ScreenScene& s)
{
    return s.state.today();
}

// One string shared by setScreenRecipe(), which writes it through the reference, and
// firstRecipe(), which reads it. Being local to the function, it is constructed at the first call
// and does not depend on the order in which files initialise their globals.
QString& screenRecipeId()
{
    static QString id;
    return id;
}

// Gives the recipe picked with setScreenRecipe(), and the first of the list only when no id
// matches. The returned pointer shares ownership, so the recipe lives at least as long as the
// caller holds it.
std::shared_ptr<const Recipe> firstRecipe(ScreenScene& s)
{
    const auto& recipes = s.state.recipes();
    const auto chosen =
        std::find_if(recipes.begin(), recipes.end(), [](const auto& recipe) { return recipe->id == screenRecipeId(); });
    // The fallback needs at least one recipe in the state, since first() may not be called on an
    // empty list.
    return chosen != recipes.end() ? *chosen : recipes.first();
}

// The order here is the order of rendering. Names go into the picture files, so tab_home at width
// 600, double text and high contrast becomes tab_home_600_2x_contrast.png; two entries with one
// name would overwrite each other, and a renamed one no longer pairs with older pictures. The
// prefixes also serve the filters: --only=sheet_ renders just the sheets.
std::vector<ScreenEntry> makeList()
{
    std::vector<ScreenEntry> list{
        {QStringLiteral("tab_home"), tab(homeTab)},
        {QStringLiteral("tab_meals"), tab(mealsTab)},
        {QStringLiteral("tab_recipes"), tab(recipesTab)},
        {QStringLiteral("tab_exercise"), tab(exerciseTab)},
        {QStringLiteral("tab_progress"), tab(progressTab)},
        {QStringLiteral("tab_more"), tab(moreTab)},

        // The More hub's pages.
        {QStringLiteral("more_what_can_i_eat"), page([](ScreenScene&) { return new WhatCanIEatScreen; })},
        {QStringLiteral("more_search"), page([](ScreenScene&) { return new SearchScreen; })},
        {QStringLiteral("more_planner"), page([](ScreenScene&) { return new PlannerScreen; })},
        {QStringLiteral("more_shopping"), page([](ScreenScene&) { return new ShoppingScreen; })},
        {QStringLiteral("more_water"), page([](ScreenScene&) { return new WaterScreen; })},
        {QStringLiteral("more_history"), page([](ScreenScene&) { return new HistoryScreen; })},
        {QStringLiteral("more_nutrition_details"), page([](ScreenScene&) { return new NutritionDetailsScreen; })},
        {QStringLiteral("more_weight_history"), page([](ScreenScene&) { return new WeightHistoryScreen; })},
        {QStringLiteral("more_check_in_history"), page([](ScreenScene&) { return new CheckInHistoryScreen; })},
        {QStringLiteral("more_favourites"), page([](ScreenScene&) { return new FavouritesScreen; })},
        {QStringLiteral("more_learn"), page([](ScreenScene&) { return new EducationScreen; })},
        {QStringLiteral("more_substitutions"), page([](ScreenScene&) { return new SubstitutionsScreen; })},
        {QStringLiteral("more_achievements"), page([](ScreenScene&) { return new AchievementsScreen; })},
        {QStringLiteral("more_settings"), page([](ScreenScene&) { return new SettingsScreen; })},
        {QStringLiteral("more_help"), page([](ScreenScene&) { return new HelpScreen; })},
        {QStringLiteral("more_about"), page([](ScreenScene&) { return new AboutScreen; })},

        // Settings' pages.
        {QStringLiteral("settings_personal_info"), page([](ScreenScene&) { return makePersonalInfoPage(); })},
        {QStringLiteral("settings_body_style"),
         page([](ScreenScene& s) { return new BodyStyleScreen(s.state.profile.sex, s.state.profile.currentBody); })},
        {QStringLiteral("settings_goal"), page([](ScreenScene&) { return makeGoalPage(); })},
        {QStringLiteral("settings_activity"), page([](ScreenScene&) { return makeActivityPage(); })},
        {QStringLiteral("settings_targets"),
         tapOn(page([](ScreenScene&) { return new SettingsScreen; }), "targetsRow")},
        {QStringLiteral("settings_carb_target"), page([](ScreenScene&) { return makeCarbTargetPage(); })},
        {QStringLiteral("settings_net_carbs"), page([](ScreenScene&) { return makeNetCarbPage(); })},
        {QStringLiteral("settings_meals_per_day"), page([](ScreenScene&) { return makeMealsPerDayPage(); })},
        {QStringLiteral("settings_food_prefs"), page([](ScreenScene&) { return new FoodPrefsScreen; })},
        {QStringLiteral("settings_exercise_adjust"), page([](ScreenScene&) { return new ExerciseAdjustPage; })},
        {QStringLiteral("settings_water_goal"),
         tapOn(page([](ScreenScene&) { return new SettingsScreen; }), "waterGoalRow")},
        {QStringLiteral("settings_check_in_frequency"), page([](ScreenScene&) { return makeCheckInFrequencyPage(); })},
        {QStringLiteral("settings_units"), page([](ScreenScene&) { return makeUnitsPage(); })},
        {QStringLiteral("settings_notifications"), page([](ScreenScene&) { return new NotificationsScreen; })},
        {QStringLiteral("settings_text_size"), page([](ScreenScene&) { return makeTextSizePage(); })},
        {QStringLiteral("settings_data"), page([](ScreenScene&) { return new DataScreen; })},
        {QStringLiteral("settings_privacy"), page([](ScreenScene&) { return makePrivacyPage(); })},
        {QStringLiteral("settings_terms"), page([](ScreenScene&) { return makeTermsOfUsePage(); })},
        {QStringLiteral("settings_licences"), page([](ScreenScene&) { return new LicencesScreen; })},

        // Pages pushed from the tabs.
        {QStringLiteral("page_food_search"),
         page([](ScreenScene& s) { return new FoodSearchScreen(MealType::lunch, today(s), false); })},
        {QStringLiteral("page_custom_food"), page([](ScreenScene&) { return new CustomFoodForm; })},
        {QStringLiteral("page_barcode"), page([](ScreenScene&) { return new BarcodeScreen; })},
        {QStringLiteral("page_create_meal"),
         page([](ScreenScene& s) { return new CreateMealScreen(MealType::dinner, today(s)); })},
        {QStringLiteral("page_recipe_detail"),
         page([](ScreenScene& s) { return new RecipeDetailScreen(firstRecipe(s)); })},
        {QStringLiteral("page_custom_recipe"), page([](ScreenScene&) { return new CustomRecipeForm; })},
        {QStringLiteral("page_cook_mode"), page([](ScreenScene& s) { return new CookModeScreen(*firstRecipe(s), 2); })},
        {QStringLiteral("page_exercise_form"), page([](ScreenScene& s) { return new ExerciseForm(today(s)); })},
        {QStringLiteral("page_weekly_summary"), page([](ScreenScene&) { return new WeeklySummaryScreen; })},
        {QStringLiteral("page_check_in_flow"), page([](ScreenScene&) { return new CheckInFlow; })},
        {QStringLiteral("page_check_in_detail"),
         page([](ScreenScene& s) { return new CheckInDetailScreen(*s.state.checkIns.last()); })},
        {QStringLiteral("page_pantry"), page([](ScreenScene&) { return new PantryScreen; })},
        {QStringLiteral("page_build_meal"),
         page([](ScreenScene&) { return new BuildMealScreen(MealType::dinner, EatFilters{}); })},
        {QStringLiteral("page_article"), page([](ScreenScene&) { return new ArticleScreen(articles().first()); })},

        // Sheets.
        {QStringLiteral("sheet_daily_summary"),
         [](ScreenScene& s) -> QDialog* {
             showDailySummary(top(s), today(s));
             return nullptr;
         }},
        {QStringLiteral("sheet_entry"),
         [](ScreenScene& s) -> QDialog* {
             // Needs at least one entry on the state's day, so the data must reach up to the fixed
             // clock.
             showEntrySheet(top(s), s.state.entriesFor(today(s)).first());
             return nullptr;
         }},
        {QStringLiteral("sheet_favourites"),
         [](ScreenScene& s) -> QDialog* {
             showFavouritesSheet(top(s), MealType::lunch, today(s));
             return nullptr;
         }},
        {QStringLiteral("sheet_food_quantity"),
         [](ScreenScene& s) -> QDialog* {
             // The search must find something, as its first result is dereferenced. Which food the
             // picture shows depends on the order of the results.
             showFoodQuantitySheet(top(s), *s.state.searchFoods(QStringLiteral("chicken")).first(), today(s),
                                   MealType::lunch);
             return nullptr;
         }},
        {QStringLiteral("sheet_add_recipe"),
         [](ScreenScene& s) -> QDialog* {
             // The recipe is looked up when the sheet opens, so this sheet follows --recipe like
             // the recipe pages.
             showAddRecipeSheet(top(s), *firstRecipe(s), std::nullopt, std::nullopt, false, {});
             return nullptr;
         }},
        {QStringLiteral("sheet_recipe_filter"),
         [](ScreenScene& s) -> QDialog* {
             static RecipeFilter filter; // outlives the sheet, as the recipes screen's own does
             // The static object survives from one opening to the next, so it is reset here;
             // otherwise choices left in it would show in later pictures.
             filter = RecipeFilter{};
             // The tab is selected first so that the sheet stands over the recipes, and because
             // top() has to see the window as it will be. The callback is empty, as no list here
             // needs refreshing.
             s.shell()->select(recipesTab);
             showRecipeFilterSheet(top(s), filter, [] {});
             return nullptr;
         }},
        {QStringLiteral("sheet_ingredients"),
         [](ScreenScene& s) -> QDialog* {
             // The page is pushed before its sheet opens, so that the sheet belongs to a page
             // already in the window. Both get the same recipe and the same number, 2, and have to
             // be changed together.
             auto* cook = new CookModeScreen(*firstRecipe(s), 2);
             s.navigator().push(cook);
             openIngredientSheet(cook, *firstRecipe(s), 2);
             return nullptr;
         }},
        {QStringLiteral("sheet_weight"),
         [](ScreenScene& s) -> QDialog* {
             showWeightForm(top(s));
             return nullptr;
         }},

        // Dialogs.
        {QStringLiteral("dialog_confirm"),
         [](ScreenScene& s) {
             // The callback ignores the answer, so nothing is deleted when the stage later rejects
             // the dialog. The dialog is returned directly, and the lambda needs no written return
             // type because it has no null return.
             return confirm(top(s), QStringLiteral("Delete"), QStringLiteral("This removes the weighing of today."),
                            QStringLiteral("Delete this weighing?"), {.destructive = true}, [](bool) {});
         }},
        {QStringLiteral("dialog_pick_day"),
         [](ScreenScene& s) { return pickDayOnStateClock(top(s), today(s), [](QString) {}); }},
        {QStringLiteral("dialog_pick_time"),
         [](ScreenScene& s) {
             // A fixed time, so that the picture does not depend on when the tool is run.
             return pickTime(top(s), TimeOfDay{8, 30}, [](std::optional<TimeOfDay>) {});
         }},
        {QStringLiteral("dialog_pick_date_range"),
         [](ScreenScene& s) {
             // The range ends on the state's day and covers seven days, both ends included: with 5
             // March 2025 as the day it starts on 27 February.
             const QDate day = s.state.now().date();
             return pickDateRange(
                 top(s), DayRange{day.addDays(-6), day}, [](std::optional<DayRange>) {}, day);
         }},
        {QStringLiteral("dialog_shopping_item"),
         [](ScreenScene& s) {
             // The page is pushed first so that top() returns it and the dialog opens over the
             // shopping list. The data must hold at least one shopping item for first().
             s.navigator().push(new ShoppingScreen);
             return editShoppingItem(top(s), s.state.shopping.first());
         }},

        // The first-run setup, its first steps.
        {QStringLiteral("first_run_welcome"), [](ScreenScene&) -> QDialog* { return nullptr; }, true},
        {QStringLiteral("first_run_step2"),
         [](ScreenScene& s) -> QDialog* {
             // Moves the setup on by clicking its button. If no widget has this name, nothing is
             // clicked and no warning is given, so the picture then equals that of
             // first_run_welcome.
             if (auto* next = s.app.findChild<QWidget*>(QStringLiteral("stepMain")))
                 QTest::mouseClick(next, Qt::LeftButton, {}, next->rect().center());
             return nullptr;
         },
         true},
    };
    return list;
}

} // namespace

// The id is not checked here, as no recipes are loaded yet. A mistyped one shows only in that the
// first recipe is opened.
void setScreenRecipe(const QString& id)
{
    screenRecipeId() = id;
}

const std::vector<ScreenEntry>& screenList()
{
    // Built at the first call and kept until the program ends, so callers may hold references to
    // the entries.
    static const std::vector<ScreenEntry> list = makeList();
    return list;
}

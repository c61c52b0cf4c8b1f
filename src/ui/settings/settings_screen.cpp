/*
 * Shows the settings list and opens an editor for the row tapped. The constructor turns a table of
 * sections into rows, and keeps the rows and their subtitle functions in two lists that match by
 * index. refresh() runs those functions against the app state, once at the start and again through
 * the callback registered with StateAccess. Most rows push a page; the calorie targets and the
 * water goal go through methods of the screen that store the answer themselves.
 */
#include "ui/settings/settings_screen.h"

#include "core/units.h"
#include "data/app_state/app_state.h"
#include "data/services/app_info.h"
#include "domain/calc/energy_calculator.h"
#include "domain/nutrients.h"
#include "ui/about/about_screen.h"
#include "ui/about/help_screen.h"
#include "ui/about/legal_pages.h"
#include "ui/common/control/parse_number.h"
#include "ui/common/list_card/list_row.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/page/text_page.h"
#include "ui/common/sheet_dialog/prompt_text.h"
#include "ui/progress/body_style_screen.h"
#include "ui/settings/data_settings.h"
#include "ui/settings/edit_page.h"
#include "ui/settings/exercise_adjust_page.h"
#include "ui/settings/food_prefs_screen.h"
#include "ui/settings/goal_page.h"
#include "ui/settings/notifications_screen.h"
#include "ui/settings/personal_info_page.h"
#include "ui/settings/plan_pages.h"
#include "ui/settings/routine_pages.h"
#include "ui/settings/settings_section.h"
#include "ui/settings/settings_subtitles.h"
#include "ui/settings/targets_editor.h"

#include <functional>

namespace {

// Water is stored in millilitres; this factor serves both directions for imperial users, so the
// value shown and the value saved agree.
constexpr double mlPerFluidOunce = 29.5735295625;

using namespace SettingsSubtitles;

// One row of the table. The title is the untranslated source text, marked with QT_TR_NOOP and
// passed through tr() when the row is built. The subtitle is a function, not a text, so that it
// can be worked out again after the state changes. The screen is handed to open at the tap, so the
// table need not hold a pointer to it.
struct RowSpec {
    MaterialIcon icon;
    const char* title;
    const char* objectName;
    std::function<QString(AppState&)> subtitle;
    std::function<void(SettingsScreen&)> open;
};

// The title is source text here too, translated when the section is added to the body.
struct SectionSpec {
    const char* title;
    QList<RowSpec> rows;
};

// Opens the page `make` builds over the screen.
std::function<void(SettingsScreen&)> pushing(std::function<Page*()> make)
{
    // make runs at the tap, so each opening gets a new page built from the state of that moment.
    // It is called only once a navigator is found; otherwise a page would be created with nobody
    // to take it.
    return [make = std::move(make)](SettingsScreen& screen) {
        if (Navigator* navigator = Navigator::of(&screen))
            navigator->push(make());
    };
}

} // namespace

SettingsScreen::SettingsScreen(QWidget* parent) : Page(tr("Settings"), parent)
{
    setObjectName(QStringLiteral("settingsScreen"));
    // These three rows need the screen itself, for its own methods or as the starting point of the
    // body style choice, so they do not use pushing().
    const auto openTargets = [](SettingsScreen& screen) { screen.editTargets(); };
    const auto openWater = [](SettingsScreen& screen) { screen.editWaterGoal(); };
    const auto openBodyStyle = [](SettingsScreen& screen) { chooseBodyStyle(&screen); };
    const auto today = [](const AppState& state) { return state.now().date(); };

    // The order of this table is the order on the page. To add a row, one entry is enough: the
    // loop below builds the row, connects it and files its subtitle. The object names are fixed
    // identifiers and are not translated.
    const QList<SectionSpec> sections{
        {QT_TR_NOOP("Profile"),
         {{MaterialIcon::person, QT_TR_NOOP("Personal Information"), "personalInfoRow",
           [today](AppState& s) { return personalInfo(s.profile, today(s)); }, pushing(makePersonalInfoPage)},
          {MaterialIcon::accessibilityNew, QT_TR_NOOP("Current Body Style"), "bodyStyleRow",
           [](AppState& s) { return bodyStyle(s.profile); }, openBodyStyle},
          {MaterialIcon::flag, QT_TR_NOOP("Goal"), "goalRow", [](AppState& s) { return goal(s.profile); },
           pushing(makeGoalPage)},
          {MaterialIcon::directionsWalk, QT_TR_NOOP("Activity Level"), "activityRow",
           [](AppState& s) { return label(s.profile.activity); }, pushing(makeActivityPage)}}},
        {QT_TR_NOOP("Nutrition targets"),
         {{MaterialIcon::localFireDepartment, QT_TR_NOOP("Calorie & Macro Targets"), "targetsRow",
           [](AppState& s) { return targets(s.targets()); }, openTargets},
          {MaterialIcon::grain, QT_TR_NOOP("Carbohydrate Target"), "carbTargetRow",
           [](AppState& s) { return carbTarget(s.profile); }, pushing(makeCarbTargetPage)},
          {MaterialIcon::calculate, QT_TR_NOOP("Net Carb Calculation"), "netCarbRow",
           [](AppState& s) { return label(s.profile.sugarAlcohol); }, pushing(makeNetCarbPage)},
          {MaterialIcon::restaurant, QT_TR_NOOP("Meals Per Day"), "mealsPerDayRow",
           [](AppState& s) { return mealsPerDay(s.profile, s.mealSplit()); }, pushing(makeMealsPerDayPage)},
          {MaterialIcon::noFood, QT_TR_NOOP("Dietary Preferences & Allergies"), "foodPrefsRow",
           [](AppState& s) { return foodPrefs(s.profile); }, pushing([] { return new FoodPrefsScreen; })},
          {MaterialIcon::fitnessCenter, QT_TR_NOOP("Exercise Adjustment"), "exerciseAdjustRow",
           [](AppState& s) { return exerciseAdjust(s.profile); }, pushing([] { return new ExerciseAdjustPage; })},
          {MaterialIcon::waterDrop, QT_TR_NOOP("Water Goal"), "waterGoalRow",
           [](AppState& s) { return Fmt::water(s.profile.units, s.profile.waterGoalMl); }, openWater}}},
        {QT_TR_NOOP("Progress"),
         {{MaterialIcon::eventAvailable, QT_TR_NOOP("Progress Check-In Frequency"), "checkInRow",
           [](AppState& s) { return checkIn(s.profile); }, pushing(makeCheckInFrequencyPage)}}},
        {QT_TR_NOOP("App"),
         {{MaterialIcon::straighten, QT_TR_NOOP("Measurement Units"), "unitsRow",
           [](AppState& s) { return units(s.profile); }, pushing(makeUnitsPage)},
          {MaterialIcon::notifications, QT_TR_NOOP("Notifications"), "notificationsRow",
           [](AppState& s) { return reminders(s.reminders); }, pushing([] { return new NotificationsScreen; })},
          {MaterialIcon::textFields, QT_TR_NOOP("Text Size & Contrast"), "textSizeRow",
           [](AppState& s) { return textSize(s.profile); }, pushing(makeTextSizePage)}}},
        {QT_TR_NOOP("Data & privacy"),
         {{MaterialIcon::backup, QT_TR_NOOP("Data Backup, Restore & Export"), "dataRow",
           [](AppState&) { return tr("Back up, restore, export or delete your data"); },
           pushing([] { return new DataScreen; })},
          {MaterialIcon::privacyTip, QT_TR_NOOP("Privacy"), "privacyRow",
           [](AppState&) { return tr("What is stored on this device and what is sent"); }, pushing(makePrivacyPage)},
          {MaterialIcon::gavel, QT_TR_NOOP("Terms of Use"), "termsRow",
           [](AppState&) { return tr("Not medical advice, data sources, allergies, no warranty"); },
           pushing(makeTermsOfUsePage)}}},
        {QT_TR_NOOP("About"),
         {{MaterialIcon::help, QT_TR_NOOP("Help"), "helpRow", [](AppState&) { return tr("How things work"); },
           pushing([] { return new HelpScreen; })},
          {MaterialIcon::info, QT_TR_NOOP("About"), "aboutRow",
           [](AppState&) { return QStringLiteral("Tandelo ") + AppInfo::version(); },
           pushing([] { return new AboutScreen; })}}},
    };

    auto* body = new PageBody;
    QList<std::function<QString(AppState&)>> subtitles;
    for (const SectionSpec& section : sections) {
        QList<ListRow*> rows;
        for (const RowSpec& spec : section.rows) {
            // The subtitle is left empty because refresh() fills it at the end of the constructor.
            ListRow* row = iconRow(spec.icon, tr(spec.title), {}, spec.objectName);
            row->setSubtitleLines(2);
            row->setChevron(true);
            // The action belongs to the screen: a row only asks for it.
            connect(row, &ListRow::tapped, this, [this, open = spec.open] { open(*this); });
            rows << row;
            // Must be added once per row and in the same order as the rows, or refresh() would put
            // texts under the wrong titles.
            subtitles << spec.subtitle;
        }
        addRowSection(body, tr(section.title), rows);
        // Appends the section's rows to one flat list across all sections, which is what lets a
        // single index serve rows and subtitles.
        rows_ << rows;
    }
    setBody(body);

    // Has to be in place before refresh() can run, as that indexes subtitles_ for every row.
    subtitles_ = std::move(subtitles);
    StateAccess::app(this, [this] { refresh(); });
    refresh();
}

// Compares with the title on display, so the caller must pass the translated text. The first match
// wins, and an unknown title gives a null pointer.
ListRow* SettingsScreen::row(const QString& title) const
{
    for (ListRow* shown : rows_)
        if (shown->title() == title)
            return shown;
    return nullptr;
}

void SettingsScreen::refresh()
{
    AppState& state = StateAccess::appRead();
    // Every subtitle is worked out again, because one change can affect several rows: new units,
    // for example, alter the water goal text as well as the units row.
    for (qsizetype i = 0; i < rows_.size(); ++i)
        rows_[i]->setSubtitle(subtitles_[i](state));
}

void SettingsScreen::editTargets()
{
    AppState& state = StateAccess::appRead();
    // The editor starts from values taken at the tap: the targets in force, the recommended ones,
    // and the energy estimate's floor as the lowest calories.
    TargetsEditor::Fields fields{
        .current = state.targets(),
        .recommended = state.recommendedTargets(),
        .title = tr("Calorie & Macro Targets"),
        .saveLabel = tr("Save targets"),
        .minKcal = state.energyEstimate().floor,
    };
    if (Navigator* navigator = Navigator::of(this))
        navigator->push(new TargetsEditor(std::move(fields)), guarded(this, [](std::optional<Targets> chosen) {
                            // No value means nothing was chosen, and the targets stay as they are.
                            // The state is fetched again here because the answer comes later,
                            // after this method has returned.
                            if (chosen)
                                StateAccess::appRead().setTargets(*chosen);
                        }));
}

void SettingsScreen::editWaterGoal()
{
    const Profile& profile = StateAccess::appRead().profile;
    // Decided once and captured by value, so the answer is read in the unit the prompt's label
    // named, even if the setting changes in between.
    const bool metric = profile.units == UnitSystem::metric;
    PromptTextOptions options;
    options.keyboardType = Qt::ImhFormattedNumbersOnly;
    options.label = metric ? tr("Millilitres") : tr("Fluid ounces");
    // The stored millilitres are converted for display: 2000 ml is about 67.6 fluid ounces.
    options.initial = metric ? Fmt::g(profile.waterGoalMl) : Fmt::d1(profile.waterGoalMl / mlPerFluidOunce);
    promptText(this, tr("Daily water goal"), options, [metric](std::optional<QString> answer) {
        // Anything but a positive number within a day's water is let go without a word.
        const std::optional<double> amount = parseNumber(answer);
        if (!amount || *amount <= 0)
            return;
        // An answer of 64 fluid ounces becomes about 1892.7 ml. The conversion comes before the
        // limit check because the limits are in millilitres; checking the ounces themselves would
        // compare different units.
        const double ml = metric ? *amount : *amount * mlPerFluidOunce;
        if (!NumberLimits::waterMl.contains(ml))
            return;
        // Only the water goal is touched, directly in the stored profile and without a draft, so
        // other fields keep whatever they hold by the time the answer arrives.
        StateAccess::appRead().updateProfile([ml](Profile& p) { p.waterGoalMl = ml; });
    });
}

// Every composite view as a screen reader meets it on the screens that show it: one node in
// its role, named by its spoken label, with nothing inside read apart (only its own controls
// inside it).
#include "domain/models/recipe.h"
#include "ui/common/nutrition/energy_breakdown.h"
#include "ui/common/text_icon/recipe_image.h"
#include "ui/shell/tandelo_app.h"

#include "support/accessible_tree.h"
#include "support/staged_screens.h"
#include "support/ui_fixture.h"

#include <QDialog>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Composite {
    const char* screen;
    const char* view; // a class, an object name, or the start of one ending in "_"
    QAccessible::Role role;
    const char* name; // a pattern over the whole name
};

// The screens' composites and what each must be heard as (the data is the heavy user's).
const Composite kComposites[] = {
    {"tab_home", "MacroRing", QAccessible::StaticText,
     R"((Calories|Protein|Fat|Net Carbs): [\d,]+ of [\d,]+ (kcal|g)(, over target)?)"},
    {"tab_home", "left_", QAccessible::StaticText,
     R"((Calories|Protein|Fat|Net Carbs|Fibre) -?\d+ (kcal|g) (remaining|over target))"},
    {"tab_home", "MacroBar", QAccessible::StaticText, R"((Total Carbs|Fibre) [\d,]+ of [\d,]+ g)"},
    {"tab_meals", "MacroMini", QAccessible::StaticText, R"((Protein|Fat|Net Carbs|Fibre) \d+ of \d+ grams)"},
    {"tab_progress", "BarChart", QAccessible::Chart, R"(Calories for the last 7 days: [\d,]+(, [\d,]+){6})"},
    {"tab_progress", "LinePlot", QAccessible::Chart, R"(.+\d.+)"},
    {"tab_progress", "currentCell", QAccessible::StaticText, R"(Current: [\d.]+ (kg|lb))"},
    {"tab_progress", "totalCell", QAccessible::StaticText, R"(.+: [\d.]+ (kg|lb))"},
    {"tab_progress", "recentChangeCell", QAccessible::StaticText, R"(Average Recent Change: .+)"},
    {"tab_progress", "startBodyPicture", QAccessible::Graphic, R"(Starting body style: .+)"},
    {"tab_progress", "currentBodyPicture", QAccessible::Graphic, R"(Current body style: .+)"},
    {"tab_recipes", "RecipeCard", QAccessible::Button,
     R"(.+, [\d,]+ kcal, \d+ g net carbs(, \d+ (min|h)( \d+ min)?)?)"},
    {"page_recipe_detail", "RecipePill", QAccessible::StaticText,
     R"((Prep|Cook|Total) .+|Serves \d+|Easy|Medium|Hard)"},
    {"page_recipe_detail", "RecipeFact", QAccessible::StaticText,
     R"((Storage|Leftovers|Equipment|Cooking temperature): .+)"},
    {"page_recipe_detail", "SourceChip", QAccessible::StaticText, R"(.+)"},
    {"page_recipe_detail", "StepNumber", QAccessible::StaticText, R"(Step \d+)"},
    {"sheet_daily_summary", "summaryRow", QAccessible::StaticText, R"([^:]+: .+)"},
    {"first_run_step2", "stepProgressBox", QAccessible::ProgressBar, R"(Step \d+ of 12)"},
    {"first_run_welcome", "appPicture", QAccessible::Graphic, R"(Tandelo)"},
    {"more_about", "appPicture", QAccessible::Graphic, R"(Tandelo)"},
    // Figures in words, not the screen's arrows, slashes and short units.
    {"sheet_add_recipe", "ForecastLine", QAccessible::StaticText,
     R"((Calories|Protein|Fat|Net Carbs|Fibre): [\d,.]+ (kcal|g) now, [\d,.]+ \2 after, of [\d,.]+ \2(, over)?)"},
    {"tab_meals", "mealEntry", QAccessible::Button,
     R"(.+, [\d,]+ kcal, protein [\d.]+ g, fat [\d.]+ g, net carbs [\d.]+ g)"},
    {"tab_progress", "averagesPeriod7", QAccessible::RadioButton, R"(7 days)"},
    {"settings_text_size", "slider", QAccessible::Slider, R"(Text size, \d+ percent)"},
    {"settings_meals_per_day", "slider", QAccessible::Slider, R"((Breakfast|Lunch|Dinner|Snacks?) \d+ percent)"},
};

bool isView(const QWidget* widget, const char* view)
{
    const QLatin1String name(view);
    return widget->inherits(view) || widget->objectName() == name ||
           (name.endsWith(QLatin1Char('_')) && widget->objectName().startsWith(name));
}

void expectOneNode(QAccessibleInterface* node, QAccessible::Role role, const QString& namePattern)
{
    EXPECT_EQ(node->role(), role);
    const QString name = node->text(QAccessible::Name);
    EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(namePattern)).match(name).hasMatch())
        << name.toStdString();
    // Nothing inside is read apart; a control that acts on its own (a card's heart) stays
    // reachable inside it.
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        EXPECT_TRUE(child->role() == QAccessible::Button || child->role() == QAccessible::CheckBox)
            << name.toStdString() << " holds " << child->text(QAccessible::Name).toStdString();
    }
}

using AccessibleCompositesTest = StagedScreensTest<size_t>;

TEST_P(AccessibleCompositesTest, IsOneNodeWithItsRoleAndSpokenLabel)
{
    const Composite& c = kComposites[GetParam()];
    stage()->show(screenNamed(c.screen), {}, [&c](StagedScreen& shown) {
        // As a screen reader finds them: through the window's tree, among what shows.
        int found = 0;
        for (const AccessibleNode& at : shownNodes(&shown.app)) {
            const QWidget* widget = widgetOf(at.node);
            if (!widget || !isView(widget, c.view))
                continue;
            ++found;
            SCOPED_TRACE(found);
            expectOneNode(at.node, c.role, QString::fromUtf8(c.name));
        }
        EXPECT_GT(found, 0) << "no " << c.view << " shows on " << c.screen;
    });
}

INSTANTIATE_TEST_SUITE_P(OnTheirScreens, AccessibleCompositesTest, ::testing::Range(size_t(0), std::size(kComposites)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(kComposites[info.param].screen) + "_" + kComposites[info.param].view;
                         });

class StandaloneCompositesTest : public UiTest {};

TEST_F(StandaloneCompositesTest, ARecipePictureIsOneGraphicNamedByItsDescription)
{
    // The heavy user's recipes have no pictures; these come with the tests.
    const Recipe described{.name = QStringLiteral("Salmon bowl"),
                           .imageName = QStringLiteral("dish_1.jpg"),
                           .imageAlt = QStringLiteral("Salmon on greens in a white bowl")};
    const Recipe plain{.name = QStringLiteral("Lentil soup"), .imageName = QStringLiteral("dish_2.jpg")};
    for (const Recipe* recipe : {&described, &plain}) {
        SCOPED_TRACE(recipe->name.toStdString());
        QWidget card; // in a card, as the screens hold it
        auto* image = new RecipeImage(*recipe, 160, 120, 12, &card);
        card.show();
        image->grab(); // decoded when first drawn
        ASSERT_TRUE(image->hasPicture());
        expectOneNode(QAccessible::queryAccessibleInterface(image), QAccessible::Graphic,
                      QRegularExpression::escape(recipe->imageAlt.value_or(recipe->name)));
    }
}

TEST_F(StandaloneCompositesTest, EachEnergyRowIsOneTextOfTitleValueAndCaption)
{
    // Shown during the set-up, which the screens above do not reach this far.
    EnergyEstimate estimate;
    estimate.bmi = 24.1;
    estimate.bmr = 1480;
    estimate.tdee = 2035;
    estimate.target = 1535;
    EnergyBreakdown breakdown(estimate, Goal::lose, QStringLiteral("Mifflin-St Jeor"));
    breakdown.show();
    const QList<QWidget*> rows = breakdown.findChildren<QWidget*>(QStringLiteral("energyRow"));
    ASSERT_EQ(rows.size(), 4);
    const char* expected[] = {R"(BMI: 24\.1\. Body mass index \(range 18\.5–24\.9\))",
                              R"(BMR: 1,480 kcal\. Basal metabolic rate, Mifflin-St Jeor equation)",
                              R"(TDEE / maintenance: 2,035 kcal\. .+)", R"(.+: 1,535 kcal\. .+)"};
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        expectOneNode(QAccessible::queryAccessibleInterface(rows[i]), QAccessible::StaticText,
                      QString::fromUtf8(expected[i]));
    }
}

} // namespace

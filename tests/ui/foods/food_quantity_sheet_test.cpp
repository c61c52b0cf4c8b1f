/*
 * Drives the sheet for choosing a food's quantity through its real widgets and checks the texts it
 * shows, the diary entry it stores or hands back, and the toast. Tests start with open(), which
 * shows the sheet, lets pending events settle and returns the form inside it. They then type, pick
 * a unit or press a key, call settle() again and read closedWith and the fixture's state. Settling
 * comes first because the sheet closes, and its callback runs, by way of the event loop. The last
 * test saves screenshots and compares nothing.
 */
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/drop_down_field.h"
#include "ui/common/nutrition/nutrition_table.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/foods/food_quantity_form.h"
#include "ui/foods/food_quantity_sheet.h"

#include "ui/foods_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The sheet gets this day and the tests query the same one, so nothing depends on the date of the
// run.
const QString kQuantityDay = QStringLiteral("2026-03-10");

// The nutrients are per 100 g, so a typed 150 g must show them scaled by 1.5.
Food chickenBreast()
{
    Food food;
    food.id = QStringLiteral("cnf:2001");
    food.name = QStringLiteral("Chicken breast, roasted");
    food.basis = Nutrients({.kcal = 165, .protein = 31, .fat = 3.6, .carbs = 0});
    food.basisLabel = QStringLiteral("100 g");
    // The weight of the basis is what makes g and oz possible as units; the soup below leaves it
    // unset and is offered its bowl alone.
    food.basisGrams = 100;
    food.source = DataSource::verified;
    food.sourceNote = QStringLiteral("Canadian Nutrient File, food 2001");
    return food;
}

// One of the user's own foods with no weight on its serving.
Food soupWithoutWeight()
{
    Food food;
    food.id = QStringLiteral("c:soup");
    food.name = QStringLiteral("Grandma's lentil soup");
    food.brand = QStringLiteral("Home");
    // Carbs and fibre are both set so that the net carbs note has something to say: 2.5 bowls hold
    // 60 g of carbs and 20 g of fibre.
    food.basis = Nutrients({.kcal = 180, .protein = 12, .fat = 4, .carbs = 24, .fibre = 8});
    food.basisLabel = QStringLiteral("1 bowl");
    return food;
}

} // namespace

class FoodQuantitySheetTest : public FoodsTest {
protected:
    // Two levels: the outer optional is empty until the callback has run, and the inner result is
    // null when the sheet was dismissed. Tests therefore check closedWith, then *closedWith,
    // before they read the entry.
    std::optional<DiaryResult> closedWith; // set once the sheet has closed

    FoodQuantityForm* open(const Food& food, MealType meal = MealType::lunch, bool returnOnly = false)
    {
        // Cleared before the sheet is shown, so a result left from an earlier sheet in the same
        // test can't pass for this one's.
        closedWith.reset();
        showFoodQuantitySheet(navigator, food, kQuantityDay, meal, returnOnly,
                              [this](DiaryResult entry) { closedWith = std::move(entry); });
        settle();
        return form();
    }
    // Null when no sheet is open or the top one holds something else, which is why callers assert
    // on the result before using it.
    FoodQuantityForm* form() const
    {
        BottomSheet* sheet = BottomSheet::topOf(window.get());
        return sheet ? qobject_cast<FoodQuantityForm*>(sheet->content()) : nullptr;
    }
    static QLineEdit* quantityEdit(FoodQuantityForm* f) { return f->quantityField()->lineEdit(); }
    static QString heading(FoodQuantityForm* f)
    {
        return f->findChild<QLabel*>(QStringLiteral("quantityHeading"))->text();
    }
    // What the user's pick of that unit in the drop-down does.
    static void chooseUnit(FoodQuantityForm* f, const QString& label)
    {
        // setCurrentIndex() does not emit activated(), the signal QComboBox keeps for a user's
        // pick, so it is emitted by hand once the index is set.
        QComboBox* combo = f->unitField()->comboBox();
        const int index = combo->findText(label);
        // findText() gives -1 for a missing label. An ASSERT leaves this helper only: the test
        // goes on, with the failure recorded.
        ASSERT_GE(index, 0) << label.toStdString();
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    static QStringList unitLabels(FoodQuantityForm* f)
    {
        QStringList labels;
        QComboBox* combo = f->unitField()->comboBox();
        for (int i = 0; i < combo->count(); ++i)
            labels << combo->itemText(i);
        return labels;
    }
    // True when the table shows the energy of `expected`.
    static bool showsEnergyOf(FoodQuantityForm* f, const Nutrients& expected)
    {
        // The expected text comes from nutritionRows(), whose first row is the energy, so the
        // check follows the app's own rounding and format: 165 kcal scaled by 1.5 is 247.5 before
        // formatting.
        const QString energy = nutritionRows(expected, SugarAlcoholPolicy::none).front().value;
        auto* table = f->findChild<NutritionTable*>(QStringLiteral("quantityNutrition"));
        for (QLabel* label : table->findChildren<QLabel*>())
            if (label->text() == energy)
                return true;
        return false;
    }
};

TEST_F(FoodQuantitySheetTest, CatalogFoodOpensOnHundredGramsAndLogsToTheChosenMeal)
{
    const Food food = chickenBreast();
    FoodQuantityForm* f = open(food);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->unitField()->comboBox()->currentText(), QStringLiteral("g"));
    EXPECT_EQ(quantityEdit(f)->text(), QStringLiteral("100"));
    EXPECT_TRUE(quantityEdit(f)->hasFocus());
    EXPECT_EQ(heading(f), QStringLiteral("Nutrition for this quantity (100 g)"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("quantitySourceNote"))->text(),
              QStringLiteral("Source: Canadian Nutrient File, food 2001"));
    EXPECT_EQ(f->confirmButton()->text(), QStringLiteral("Add to Lunch"));

    retype(quantityEdit(f), QStringLiteral("150"));
    EXPECT_EQ(heading(f), QStringLiteral("Nutrition for this quantity (150 g)"));
    EXPECT_TRUE(showsEnergyOf(f, food.basis.scale(1.5)));

    auto* meals = f->findChild<ChipChoice*>(QStringLiteral("quantityMeals"));
    ASSERT_TRUE(meals);
    // The third chip is Dinner. The sheet was opened for lunch, so the button's text has to change
    // and the entry must land in dinner alone.
    QTest::mouseClick(meals->chip(2), Qt::LeftButton);
    EXPECT_EQ(f->confirmButton()->text(), QStringLiteral("Add to Dinner"));
    QTest::mouseClick(f->confirmButton(), Qt::LeftButton);
    settle();

    EXPECT_FALSE(BottomSheet::topOf(window.get()));
    ASSERT_TRUE(closedWith && *closedWith);
    const SharedList<DiaryEntry> dinner = state->entriesForMeal(kQuantityDay, MealType::dinner);
    ASSERT_EQ(dinner.size(), 1);
    EXPECT_EQ(dinner.front(), *closedWith); // the very entry handed back is the one stored
    EXPECT_EQ(dinner.front()->quantity, 150);
    EXPECT_EQ(dinner.front()->unit, QStringLiteral("g"));
    EXPECT_EQ(dinner.front()->ref, food.id);
    EXPECT_TRUE(state->entriesForMeal(kQuantityDay, MealType::lunch).isEmpty());
    // A logged food goes to the front of the recent foods.
    EXPECT_EQ(state->recentFoods.value(0), food.id);
    EXPECT_EQ(toastShown(), QStringLiteral("Added to Dinner."));
}

TEST_F(FoodQuantitySheetTest, ReturnOnlyHandsTheEntryBackAndStoresNothing)
{
    FoodQuantityForm* f = open(chickenBreast(), MealType::breakfast, true);
    ASSERT_TRUE(f);
    // The caller has fixed the meal in this mode, so there are no chips to change it; the entry
    // comes back with the breakfast passed to open().
    EXPECT_FALSE(f->findChild<ChipChoice*>(QStringLiteral("quantityMeals")));
    EXPECT_EQ(f->confirmButton()->text(), QStringLiteral("Use this quantity"));
    retype(quantityEdit(f), QStringLiteral("80"));
    // Return in the quantity field does what a click on the confirm button does.
    QTest::keyClick(quantityEdit(f), Qt::Key_Return);
    settle();

    ASSERT_TRUE(closedWith && *closedWith);
    const DiaryEntry& entry = **closedWith;
    EXPECT_EQ(entry.meal, MealType::breakfast);
    EXPECT_EQ(entry.date, kQuantityDay);
    EXPECT_EQ(entry.quantity, 80);
    EXPECT_TRUE(state->entriesFor(kQuantityDay).isEmpty());
    EXPECT_TRUE(state->recentFoods.isEmpty());
    EXPECT_TRUE(toastShown().isEmpty());
}

TEST_F(FoodQuantitySheetTest, EscDismissesWithNothing)
{
    FoodQuantityForm* f = open(chickenBreast());
    ASSERT_TRUE(f);
    QTest::keyClick(quantityEdit(f), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(BottomSheet::topOf(window.get()));
    // The callback runs on dismissal too, with a null result, so a caller can tell "closed with
    // nothing" from "still open".
    ASSERT_TRUE(closedWith);
    EXPECT_FALSE(*closedWith);
    EXPECT_TRUE(state->entriesFor(kQuantityDay).isEmpty());
    EXPECT_TRUE(toastShown().isEmpty());
}

TEST_F(FoodQuantitySheetTest, ChoosingAUnitWritesItsOwnDefault)
{
    FoodQuantityForm* f = open(chickenBreast());
    ASSERT_TRUE(f);
    // The typed 250 must not survive the change of unit or be converted. Ounces start at 3, which
    // is 3 x 28.35 = 85.05, shown as 85 g, and going back to grams gives 100 again.
    retype(quantityEdit(f), QStringLiteral("250"));
    chooseUnit(f, QStringLiteral("oz"));
    EXPECT_EQ(quantityEdit(f)->text(), QStringLiteral("3"));
    EXPECT_EQ(heading(f), QStringLiteral("Nutrition for this quantity (85 g)"));
    chooseUnit(f, QStringLiteral("g"));
    EXPECT_EQ(quantityEdit(f)->text(), QStringLiteral("100"));

    QTest::mouseClick(f->confirmButton(), Qt::LeftButton);
    settle();
    ASSERT_TRUE(closedWith && *closedWith);
    EXPECT_EQ((*closedWith)->unit, QStringLiteral("g"));
    EXPECT_EQ((*closedWith)->quantity, 100);
}

TEST_F(FoodQuantitySheetTest, NoQuantityMeansNoEntry)
{
    FoodQuantityForm* f = open(chickenBreast());
    ASSERT_TRUE(f);
    // A comma is read as the decimal separator: "0,5" is a half, "0,0" is zero and a lone comma is
    // no number. 10000 is the largest quantity accepted.
    const struct {
        const char* typed;
        bool enabled;
    } cases[] = {{"", false},   {"0", false},        {"0,0", false},
                 {",", false},  {"10000,01", false}, // past any entry's quantity
                 {"0,5", true}, {"10000", true}};
    for (const auto& c : cases) {
        retype(quantityEdit(f), QString::fromLatin1(c.typed));
        EXPECT_EQ(f->confirmButton()->isEnabled(), c.enabled) << c.typed;
    }
    // The last case typed, 10000, is valid, so the messages of the refused ones before it must be
    // gone.
    EXPECT_EQ(f->quantityField()->errorText(), QString());

    retype(quantityEdit(f), QString());
    EXPECT_EQ(f->quantityField()->errorText(), QStringLiteral("Enter a number"));
    retype(quantityEdit(f), QStringLiteral("0"));
    EXPECT_EQ(f->quantityField()->errorText(), QStringLiteral("Must be at least 0.01"));
    // Enter with the button disabled neither stores nor closes.
    QTest::keyClick(quantityEdit(f), Qt::Key_Return);
    settle();
    // The same form pointer shows that the first sheet is still open, not a new one in its place.
    EXPECT_EQ(form(), f);
    EXPECT_FALSE(closedWith);
    EXPECT_TRUE(state->entriesFor(kQuantityDay).isEmpty());
}

TEST_F(FoodQuantitySheetTest, OwnFoodWithoutWeightLogsServings)
{
    const Food food = soupWithoutWeight();
    FoodQuantityForm* f = open(food, MealType::snack);
    ASSERT_TRUE(f);
    EXPECT_EQ(unitLabels(f), QStringList{QStringLiteral("1 bowl")});
    EXPECT_EQ(quantityEdit(f)->text(), QStringLiteral("1"));
    // With no weight known the heading leaves out the grams in brackets.
    EXPECT_EQ(heading(f), QStringLiteral("Nutrition for this quantity"));
    EXPECT_FALSE(f->findChild<QLabel*>(QStringLiteral("quantitySourceNote")));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("quantityBrand"))->text(), QStringLiteral("Home"));

    retype(quantityEdit(f), QStringLiteral("2,5"));
    EXPECT_EQ(heading(f), QStringLiteral("Nutrition for this quantity"));
    // 2.5 bowls of 180 kcal make 450 kcal.
    EXPECT_TRUE(showsEnergyOf(f, food.basis.scale(2.5)));
    const QString note = netCarbsNote(food.basis.scale(2.5), SugarAlcoholPolicy::none);
    // An empty note would match any empty label in the search below, which would then prove
    // nothing.
    ASSERT_FALSE(note.isEmpty());
    bool noteShown = false;
    for (QLabel* label : f->findChildren<QLabel*>())
        noteShown = noteShown || label->text() == note;
    EXPECT_TRUE(noteShown);
    QTest::keyClick(quantityEdit(f), Qt::Key_Return);
    settle();

    const SharedList<DiaryEntry> snacks = state->entriesForMeal(kQuantityDay, MealType::snack);
    ASSERT_EQ(snacks.size(), 1);
    EXPECT_EQ(snacks.front()->quantity, 2.5);
    EXPECT_EQ(snacks.front()->unit, QStringLiteral("1 bowl"));
    // The entry keeps the nutrients of one unit, not the total; the total follows from the
    // quantity of 2.5.
    EXPECT_EQ(snacks.front()->unitNutrients, food.basis);
    EXPECT_FALSE(snacks.front()->gramsPerUnit);
    EXPECT_EQ(snacks.front()->name, QStringLiteral("Grandma's lentil soup (Home)"));
    EXPECT_EQ(toastShown(), QStringLiteral("Added to Snacks."));
}

TEST_F(FoodQuantitySheetTest, OwnFoodWithWeightOpensOnItsServing)
{
    const Shared<Food> bar = ownFood(QStringLiteral("c:bar"), QStringLiteral("Oat bar"));
    FoodQuantityForm* f = open(*bar);
    ASSERT_TRUE(f);
    // The food's own serving comes before the weight units. Just the first three labels are
    // compared, so further units may follow.
    EXPECT_EQ(unitLabels(f).mid(0, 3),
              (QStringList{QStringLiteral("1 bar"), QStringLiteral("g"), QStringLiteral("oz")}));
    EXPECT_EQ(quantityEdit(f)->text(), QStringLiteral("1"));
    EXPECT_EQ(heading(f), QStringLiteral("Nutrition for this quantity (45 g)"));
}

TEST_F(FoodQuantitySheetTest, Pictures)
{
    Food own = soupWithoutWeight();
    own.name = QStringLiteral("Grandma's lentil soup with smoked paprika and a long name");
    for (const double scale : {1.0, 2.0}) {
        // The theme is applied before the window is opened, so the window is built at the scale
        // its picture is named for.
        applyTheme(*qApp, buildTheme(false, scale));
        for (const int width : {1200, 600}) {
            openWindow({width, 820});
            // Names the variant, such as "_600_2x". Two scales, two widths and two foods make
            // eight pictures.
            const QString suffix = QStringLiteral("_%1_%2x").arg(width).arg(int(scale));
            for (const auto& [food, name] : {std::pair{chickenBreast(), QStringLiteral("quantity_sheet_catalog")},
                                             std::pair{own, QStringLiteral("quantity_sheet_own")}}) {
                FoodQuantityForm* f = open(food);
                ASSERT_TRUE(f);
                saveScreen(window.get(), name + suffix);
                // The sheet is closed before the next one opens, so each picture shows a single
                // sheet.
                BottomSheet::topOf(window.get())->dismiss();
                settle();
            }
        }
    }
}

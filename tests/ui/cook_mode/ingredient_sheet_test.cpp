// Cook mode's ingredient sheet: the recipe's ingredients scaled to the servings cooked.
#include "cook_mode_fixture.h"

#include "ui/common/sheet_dialog/bottom_sheet.h"

namespace {

using IngredientSheetTest = CookModeTest;

TEST_F(IngredientSheetTest, IngredientSheetScaledToTheServings)
{
    open(recipeWithSteps(kSteps), 8);
    // The sheet is asked for without a tap on the screen, and the null check stops the test before
    // `sheet` is dereferenced.
    BottomSheet* sheet = screen->showIngredients();
    ASSERT_NE(sheet, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(sheet->findChild<QLabel*>(QStringLiteral("ingredientTitle"))->text(),
              QStringLiteral("Ingredients · serves 8"));
    QStringList lines;
    // Headings and lines are picked from one walk over the labels. Two searches by name would lose
    // where the heading stands among the lines.
    for (const QLabel* label : sheet->findChildren<QLabel*>())
        if (label->objectName() == QStringLiteral("ingredientLine") ||
            label->objectName() == QStringLiteral("ingredientHeading"))
            lines.append(label->text());
    EXPECT_EQ(lines, (QStringList{QStringLiteral("For the sauce"), QStringLiteral("•  4 cups spinach"),
                                  QStringLiteral("•  2 (28 oz) can tomatoes"), QStringLiteral("•  salt to taste")}));
    // The sheet opens at 70% of the window's height; the tolerance of 2 pixels allows for
    // rounding.
    EXPECT_NEAR(sheet->panel()->height(), window.window->height() * 0.7, 2);
    // The drag asks for the full height, and the panel stops at 95% of it.
    sheet->dragTo(window.window->height());
    QApplication::processEvents();
    EXPECT_NEAR(sheet->panel()->height(), window.window->height() * 0.95, 2);
    sheet->dismiss();
}

TEST_F(IngredientSheetTest, StoredZeroServingsScalesTheWholeRecipe)
{
    Recipe recipe = recipeWithSteps(kSteps);
    // A factor of cooked by stored servings would divide by zero here, yet the sheet must still
    // show a usable amount.
    recipe.servings = 0;
    open(recipe, 2);
    BottomSheet* sheet = screen->showIngredients();
    QApplication::processEvents();
    const auto lines = sheet->findChildren<QLabel*>(QStringLiteral("ingredientLine"));
    // Stops an empty result before `front()`, which is undefined on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front()->text(), QStringLiteral("•  4 cups spinach"));
    sheet->dismiss();
}

} // namespace

// The recipe library's filter sheet: its limits apply at once, Reset keeps the query and the
// category, and "Show recipes" closes it.
#include "recipes_screen_fixture.h"

#include "ui/common/control/icon_button.h"
#include "ui/common/control/search_field.h"
#include "ui/common/control/value_slider.h"
#include "ui/common/list_card/settings_rows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

using RecipeFilterSheetTest = RecipesScreenTest;

// In this sheet row 1 is the minimum protein and row 3 the longest time, as the checks on filter()
// show. The steps share one page, so each starts from the filter the step before left behind.
TEST_F(RecipeFilterSheetTest, TheFilterSheetAppliesAtOnceAndResetKeepsQueryAndCategory)
{
    open();
    QTest::keyClicks(screen->searchField(), QStringLiteral("soup"));
    click(screen->categoryChips()->chip(chip(QStringLiteral("Soups"))));
    EXPECT_FALSE(screen->filtersBadgeShown());

    RecipeFilterSheet* sheet = openSheet();
    ASSERT_TRUE(sheet);
    saveScreen(window.get(), QStringLiteral("recipes_filter_sheet_1200"));
    window->resize(600, 820);
    settle();
    saveScreen(window.get(), QStringLiteral("recipes_filter_sheet_600"));
    EXPECT_EQ(sheet->valueLabel(1)->text(), "Any");
    EXPECT_EQ(sheet->slider(1)->slider()->value(), sheet->slider(1)->slider()->maximum()) << "unset: at the top";
    EXPECT_TRUE(sheet->clearButton(1)->isHidden());
    // A limit of 0 is set, not unset: Tomato Soup passes it and stays in the grid, yet the badge
    // and the row's clear button have to appear.
    sheet->slider(1)->slider()->setValue(0);
    settle();
    EXPECT_EQ(screen->filter().minProtein, 0.0);
    EXPECT_EQ(sheet->valueLabel(1)->text(), "0 g");
    EXPECT_FALSE(sheet->clearButton(1)->isHidden());
    EXPECT_EQ(sheet->clearButton(1)->toolTip(), "Clear Minimum protein");
    EXPECT_TRUE(screen->filtersBadgeShown()) << "a limit of 0 still narrows";
    EXPECT_EQ(shownNames(), QStringList{"Tomato Soup"});

    // Tomato Soup takes 25 minutes, so a limit of 10 empties the grid, and clearing this one row
    // must be enough to bring it back.
    sheet->slider(3)->slider()->setValue(0); // 10 min
    settle();
    EXPECT_EQ(sheet->valueLabel(3)->text(), "10 min");
    EXPECT_TRUE(shownNames().isEmpty()) << "the grid follows behind the sheet";
    click(sheet->clearButton(3));
    EXPECT_FALSE(screen->filter().maxMinutes);
    EXPECT_EQ(shownNames(), QStringList{"Tomato Soup"});

    // The badge goes off while the query and the category are still set, because neither of them
    // counts as narrowing.
    click(sheet->resetButton());
    EXPECT_FALSE(screen->filtersBadgeShown());
    EXPECT_EQ(screen->filter().query, "soup");
    EXPECT_EQ(screen->filter().category, "Soups");
    EXPECT_EQ(sheet->valueLabel(1)->text(), "Any");

    QTest::keyClick(BottomSheet::topOf(window.get()), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(BottomSheet::topOf(window.get()));
    // The sheet is looked up again, since the pointer from before Escape belongs to the sheet that
    // closed.
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    sheet->dietRow()->switchControl()->click();
    settle();
    EXPECT_TRUE(screen->filter().matchDiet);
    // The cast holds only while the sheet's action area is itself one push button; anything else
    // would hand click() a null pointer.
    click(qobject_cast<QPushButton*>(BottomSheet::topOf(window.get())->actions()));
    EXPECT_FALSE(BottomSheet::topOf(window.get())) << "\"Show recipes\" closes";
    EXPECT_TRUE(screen->filter().matchDiet) << "no cancel";
}

} // namespace

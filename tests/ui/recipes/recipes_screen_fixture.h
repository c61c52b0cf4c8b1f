/*
 * Sets up a library page over three recipes and gives the tests short ways to drive and read it.
 * SetUp() adds the recipes, then open() pushes the page and stores it in `screen`. The other
 * helpers dereference `screen`, so a test has to call open() first; opening again points them at
 * the new page. What the page closes with arrives in `closed`.
 */
#pragma once
// The recipe library as a tab or a picker over three recipes, and what it shows: the empty
// state's texts, the names in the grid, the category chips and the filter sheet.
#include "ui/recipes_library_fixture.h"

#include "ui/common/control/chip_choice.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/recipes/recipe_filter_sheet.h"
#include "ui/recipes/recipe_grid.h"
#include "ui/recipes/recipes_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <optional>

class RecipesScreenTest : public RecipesLibraryTest {
protected:
    RecipesScreen* screen = nullptr;
    // The outer optional stays empty while the page is open; the inner one is empty if the page
    // closes without a result.
    std::optional<std::optional<DiaryResult>> closed;

    void SetUp() override
    {
        RecipesLibraryTest::SetUp();
        addRecipe({.name = QStringLiteral("Chicken Thigh Bake"), .tags = {QStringLiteral("Chicken")}, .total = 40});
        addRecipe({.name = QStringLiteral("Tomato Soup"), .tags = {QStringLiteral("Soups")}, .total = 25});
        // Category and tag differ and there is no total time, so tests can tell tag matching from
        // category matching.
        addRecipe({.name = QStringLiteral("Beef Chili"),
                   .tags = {QStringLiteral("Beef")},
                   .category = QStringLiteral("Soups")});
    }
    void open(std::optional<LogTarget> target = std::nullopt, bool returnOnly = false)
    {
        screen = pushPage(new RecipesScreen(std::move(target), returnOnly), closed);
    }
    QString emptyMessage() const
    {
        QWidget* empty = screen->emptyState();
        if (!empty)
            return {};
        QStringList texts;
        for (QLabel* label : empty->findChildren<QLabel*>())
            texts.append(label->text());
        return texts.join(QLatin1Char('|'));
    }
    QStringList shownNames() const
    {
        QStringList out;
        for (const auto& r : screen->grid()->recipes())
            out.append(r->name);
        return out;
    }
    int chip(const QString& label) const
    {
        for (int i = 0; i < screen->categoryChips()->count(); ++i)
            if (screen->categoryChips()->chip(i)->text() == label)
                return i;
        // Callers pass the index straight to chip(), so the label must match the chip's text
        // exactly.
        return -1;
    }
    RecipeFilterSheet* openSheet()
    {
        click(screen->filtersButton());
        BottomSheet* sheet = BottomSheet::topOf(window.get());
        return sheet ? sheet->findChild<RecipeFilterSheet*>() : nullptr;
    }
};

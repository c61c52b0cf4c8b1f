// The shopping list's item dialog, for new and existing items: the category that follows the
// name, what an edit keeps, and what a blank name or Esc saves.
#include "shopping_list_fixture.h"

#include <QTest>

namespace {

using ShoppingItemDialogTest = ShoppingScreenTest;

// Two dialogs in turn: the first lets the category follow the name all the way to the save, the
// second picks one half way and goes on typing.
TEST_F(ShoppingItemDialogTest, NewItemCategoryFollowsTheNameUntilPicked)
{
    open();
    openNew();
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Add item"));
    EXPECT_TRUE(edit("shoppingItemName")->hasFocus());
    EXPECT_EQ(category()->value(), QStringLiteral("Other"));
    QTest::keyClicks(edit("shoppingItemName"), QStringLiteral("frozen peas"));
    EXPECT_EQ(category()->value(), QStringLiteral("Frozen"));
    save();
    ASSERT_EQ(state->shopping.size(), 1);
    EXPECT_EQ(state->shopping[0]->category, QStringLiteral("Frozen"));
    EXPECT_FALSE(state->shopping[0]->id.isEmpty());

    openNew();
    QTest::keyClicks(edit("shoppingItemName"), QStringLiteral("salmon"));
    EXPECT_EQ(category()->value(), QStringLiteral("Seafood"));
    // Picking Other, the value a new dialog starts with, shows that the pick itself stops the
    // following, not a change of value. "salmon fillet" still holds the word that gave Seafood, so
    // a category still following would not stay at Other.
    pickCategory(QStringLiteral("Other"));
    QTest::keyClicks(edit("shoppingItemName"), QStringLiteral(" fillet"));
    EXPECT_EQ(category()->value(), QStringLiteral("Other"));
    QTest::keyClicks(edit("shoppingItemQuantity"), QStringLiteral("  "));
    QTest::keyClick(edit("shoppingItemName"), Qt::Key_Return); // Enter saves
    settle();
    ASSERT_EQ(state->shopping.size(), 2);
    EXPECT_EQ(state->shopping[1]->category, QStringLiteral("Other"));
    EXPECT_EQ(state->shopping[1]->name, QStringLiteral("salmon fillet"));
    EXPECT_EQ(state->shopping[1]->quantity, QString()); // blanks are stored as nothing
    EXPECT_TRUE(aisles().contains(QStringLiteral("Other: salmon fillet")));
}

TEST_F(ShoppingItemDialogTest, EditingARecipeItemKeepsItsRecipeAndTick)
{
    const Shared<ShoppingItem> beans =
        item(QStringLiteral("Black beans"), QStringLiteral("Pantry"), QStringLiteral("1 can"), QStringLiteral("Chili"));
    // item() has already stored this object. Saving it a second time must not add an entry, which
    // the size check after the edit relies on.
    beans->done = true;
    state->saveShoppingItem(beans);
    open();
    chooseOption(beans, QStringLiteral("Edit"));
    ASSERT_TRUE(dialog());
    EXPECT_EQ(dialog()->windowTitle(), QStringLiteral("Edit item"));
    EXPECT_EQ(edit("shoppingItemName")->text(), QStringLiteral("Black beans"));
    EXPECT_EQ(edit("shoppingItemQuantity")->text(), QStringLiteral("1 can"));
    EXPECT_EQ(category()->value(), QStringLiteral("Pantry"));
    // An existing item's category never follows the name.
    edit("shoppingItemName")->selectAll();
    // The first key replaces the selected text. "Frozen" would move a new item's category to
    // Frozen, so Pantry proves that nothing follows here, and the outer blanks must be gone from
    // the saved name.
    QTest::keyClicks(edit("shoppingItemName"), QStringLiteral("  Frozen beans "));
    EXPECT_EQ(category()->value(), QStringLiteral("Pantry"));
    save();

    ASSERT_EQ(state->shopping.size(), 1);
    // This compares pointers, not contents: the edit has to change the stored object itself, so
    // the checks below can read it through beans.
    EXPECT_EQ(state->shopping[0], beans);
    EXPECT_EQ(beans->name, QStringLiteral("Frozen beans"));
    EXPECT_TRUE(beans->done);
    EXPECT_EQ(beans->recipe, QStringLiteral("Chili"));
    EXPECT_EQ(row(beans)->subtitle(), QStringLiteral("Chili"));
    EXPECT_TRUE(row(beans)->checkBox()->isChecked());
}

TEST_F(ShoppingItemDialogTest, BlankNameSavesNothing)
{
    const Shared<ShoppingItem> milk = item(QStringLiteral("Milk"), QStringLiteral("Dairy"));
    open();
    openNew();
    QTest::keyClicks(edit("shoppingItemName"), QStringLiteral("   "));
    save();
    // The one item is the milk stored before the screen opened.
    EXPECT_EQ(state->shopping.size(), 1);

    chooseOption(milk, QStringLiteral("Edit"));
    edit("shoppingItemName")->clear();
    // The quantity is valid by itself, so its absence afterwards shows that a blank name drops the
    // whole edit and not just the name.
    QTest::keyClicks(edit("shoppingItemQuantity"), QStringLiteral("2 L"));
    save();
    EXPECT_EQ(milk->name, QStringLiteral("Milk"));
    EXPECT_EQ(milk->quantity, QString());

    // Esc cancels.
    chooseOption(milk, QStringLiteral("Edit"));
    QTest::keyClicks(edit("shoppingItemName"), QStringLiteral(" shake"));
    QTest::keyClick(dialog(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(milk->name, QStringLiteral("Milk"));
}

} // namespace

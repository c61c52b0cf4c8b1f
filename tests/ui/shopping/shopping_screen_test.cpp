// The shopping list over a real state: grouping by aisle, ticks, clearing, and where the item
// dialog leaves an item.
#include "shopping_list_fixture.h"

#include "ui/common/control/icon_button.h"

#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

TEST_F(ShoppingScreenTest, EmptyListShowsOnlyTheEmptyState)
{
    open();
    auto* empty = screen->findChild<QWidget*>(QStringLiteral("emptyState"));
    ASSERT_TRUE(empty);
    QStringList texts;
    for (QLabel* label : empty->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Your shopping list is empty")));
    EXPECT_TRUE(texts.contains(
        QStringLiteral("Open any recipe and choose \"Add Ingredients to Shopping List\", or add your own items.")));
    EXPECT_TRUE(summary().isEmpty());
    EXPECT_TRUE(aisles().isEmpty());
    // isVisibleTo() asks whether the button itself is hidden within the screen, whatever the state
    // of the window around it.
    EXPECT_FALSE(screen->clearButton()->isVisibleTo(screen));
    EXPECT_TRUE(screen->addButton()->isVisible());
    EXPECT_EQ(screen->addButton()->accessibleName(), QStringLiteral("Add Item"));
}

// Items are stored with their aisles mixed and Dairy first, yet Produce leads the expected list,
// so the order of the cards does not come from the first item stored. Within Produce, Spinach
// stays ahead of Apples, so rows are not sorted by name.
TEST_F(ShoppingScreenTest, AislesInTheirOrderAndItemsInListOrder)
{
    item(QStringLiteral("Milk"), QStringLiteral("Dairy"), QStringLiteral("1 L"));
    const Shared<ShoppingItem> spinach =
        item(QStringLiteral("Spinach"), QStringLiteral("Produce"), QStringLiteral("2 cups"), QStringLiteral("Dal"));
    item(QStringLiteral("Sourdough"), QStringLiteral("Bakery")); // no aisle of the list
    item(QStringLiteral("Apples"), QStringLiteral("Produce"));
    item(QStringLiteral("Yoghurt"), QStringLiteral("Dairy"));
    open();
    const QStringList expected{
        QStringLiteral("Produce: 2 cups Spinach, Apples"),
        QStringLiteral("Dairy: 1 L Milk, Yoghurt"),
        QStringLiteral("Other: Sourdough"),
    };
    EXPECT_EQ(aisles(), expected);
    EXPECT_EQ(row(spinach)->subtitle(), QStringLiteral("Dal"));
    // Assistive technology reaches the row's check mark and menu inside the row's node.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(row(spinach));
    ASSERT_EQ(node->childCount(), 2);
    EXPECT_EQ(node->child(0)->text(QAccessible::Name), QStringLiteral("Purchased: 2 cups Spinach"));
    EXPECT_EQ(node->child(1)->text(QAccessible::Name), QStringLiteral("Item options: 2 cups Spinach"));
    EXPECT_EQ(summary(), QStringLiteral("0 of 5 purchased"));

    tick(spinach);
    EXPECT_EQ(aisles(), expected); // a tick moves nothing
}

// The counts run from five items to four after one is cleared, then to one after three more.
TEST_F(ShoppingScreenTest, TicksCountAndClearPurchasedTellsHowMany)
{
    SharedList<ShoppingItem> items;
    for (const char* name : {"Apples", "Pears", "Leeks", "Kale", "Figs"})
        items.append(item(QString::fromLatin1(name), QStringLiteral("Produce")));
    open();
    // Kept so that the check after the tick can tell an updated row from a rebuilt one, which
    // would also have lost the keyboard focus.
    ShoppingRow* first = row(items[0]);
    first->checkBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first->checkBox(), Qt::Key_Space);
    settle();
    EXPECT_TRUE(items[0]->done);
    EXPECT_EQ(row(items[0]), first); // updated in place
    EXPECT_TRUE(first->checkBox()->hasFocus());
    EXPECT_TRUE(first->checkBox()->isChecked());
    EXPECT_TRUE(first->titleLabel()->font().strikeOut());
    EXPECT_EQ(summary(), QStringLiteral("1 of 5 purchased"));
    ASSERT_TRUE(screen->clearButton()->isVisibleTo(screen));

    QTest::mouseClick(screen->clearButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(state->shopping.size(), 4);
    // One item takes the singular; the second clearing checks the plural.
    EXPECT_EQ(toastShown(), QStringLiteral("1 purchased item cleared."));
    EXPECT_FALSE(screen->clearButton()->isVisibleTo(screen));

    // These are Pears, Leeks and Kale. Apples at index 0 is already cleared and has no row left to
    // tick.
    for (int i = 1; i <= 3; ++i)
        tick(items[i]);
    tick(items[2]); // and off again
    tick(items[2]);
    // Leeks went on, off and on again, so it counts once beside Pears and Kale, and Figs is the
    // one left unticked.
    EXPECT_EQ(summary(), QStringLiteral("3 of 4 purchased"));
    QTest::mouseClick(screen->clearButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(toastShown(), QStringLiteral("3 purchased items cleared."));
    EXPECT_EQ(aisles(), QStringList{QStringLiteral("Produce: Figs")});
}

TEST_F(ShoppingScreenTest, LongListKeepsItsPlaceAcrossTicksAndDeletions)
{
    SharedList<ShoppingItem> items;
    for (int i = 0; i < 100; ++i)
        items.append(item(QStringLiteral("Item %1").arg(i), QStringLiteral("Pantry")));
    open();
    QScrollBar* scroll = qobject_cast<QScrollArea*>(screen->body())->verticalScrollBar();
    ASSERT_TRUE(scroll);
    // setValue() stops at the maximum, so without enough rows the position set next would not be a
    // place in the middle of the list.
    ASSERT_GT(scroll->maximum(), 2000);
    scroll->setValue(1500);
    ShoppingRow* ticked = row(items[40]);
    ticked->checkBox()->setFocus(Qt::TabFocusReason); // the list pages to it
    settle();
    // Read after the focus has moved the list, so the comparison below sees only what the tick
    // does to it.
    const int place = scroll->value();
    QTest::keyClick(ticked->checkBox(), Qt::Key_Space);
    settle();
    EXPECT_EQ(row(items[40]), ticked);
    EXPECT_TRUE(ticked->checkBox()->hasFocus());
    EXPECT_EQ(scroll->value(), place);

    // Focusing the button first brings row 90 into view, so the place noted next already includes
    // that scrolling and only the deletion can change it.
    row(items[90])->menuButton()->setFocus(Qt::TabFocusReason);
    settle();
    const int menuPlace = scroll->value();
    chooseOption(items[90], QStringLiteral("Delete"));
    EXPECT_EQ(state->shopping.size(), 99);
    EXPECT_FALSE(row(items[90]));
    EXPECT_EQ(scroll->value(), menuPlace);
}

// The stored category and the aisle shown are separate things: Bakery is listed under Other but
// stays Bakery in the item through a tick, until a save from the dialog writes the value shown
// there.
TEST_F(ShoppingScreenTest, UnknownAisleIsListedUnderOtherAndStaysUntilEdited)
{
    const Shared<ShoppingItem> bread = item(QStringLiteral("Sourdough"), QStringLiteral("Bakery"));
    open();
    EXPECT_EQ(aisles(), QStringList{QStringLiteral("Other: Sourdough")});
    tick(bread);
    EXPECT_EQ(summary(), QStringLiteral("1 of 1 purchased"));
    EXPECT_EQ(bread->category, QStringLiteral("Bakery"));
    chooseOption(bread, QStringLiteral("Edit"));
    EXPECT_EQ(category()->value(), QStringLiteral("Other"));
    // No field was touched; saving alone replaces Bakery with Other.
    save();
    EXPECT_EQ(bread->category, QStringLiteral("Other"));

    chooseOption(bread, QStringLiteral("Delete"));
    EXPECT_TRUE(state->shopping.isEmpty());
    // Deleting the last item has to bring the empty state back on the open screen.
    EXPECT_TRUE(screen->findChild<QWidget*>(QStringLiteral("emptyState")));
}

// Saves pictures without expectations of its own. The empty list comes first, because the items
// added afterwards stay for all later pictures.
TEST_F(ShoppingScreenTest, Pictures)
{
    for (const int width : {1200, 600}) {
        window->resize(width, 820);
        open();
        saveScreen(window.get(), QStringLiteral("shopping_empty_%1").arg(width));
        screen->back();
        settle();
    }
    item(QStringLiteral("Spinach"), QStringLiteral("Produce"), QStringLiteral("2 cups"),
         QStringLiteral("Red lentil dal"));
    // The tick is set on the object after item() has stored it, with no second save. That is
    // enough here because the screen is opened later and reads the item as it then stands.
    item(QStringLiteral("Red onions"), QStringLiteral("Produce"), QStringLiteral("2"), QStringLiteral("Red lentil dal"))
        ->done = true;
    item(QStringLiteral("Greek yoghurt, plain, full fat, the large tub from the shop on the corner"),
         QStringLiteral("Dairy"), QStringLiteral("500 g"));
    item(QStringLiteral("Eggs"), QStringLiteral("Eggs"), QStringLiteral("12"))->done = true;
    item(QStringLiteral("Ground cumin"), QStringLiteral("Spices"), QStringLiteral("1 tsp"),
         QStringLiteral("Red lentil dal"));
    for (const auto& [width, scale] : {std::pair{1200, 1.0}, {600, 1.0}, {600, 2.0}}) {
        // The theme and the window size are set before open(), so the screen is built under them.
        applyTheme(*qApp, buildTheme(false, scale));
        window->resize(width, 820);
        open();
        // A scale of 1.0 is written as 1, so the names run from shopping_list_1200_1x to
        // shopping_list_600_2x.
        saveScreen(window.get(), QStringLiteral("shopping_list_%1_%2x").arg(width).arg(scale));
        openNew();
        QTest::keyClicks(edit("shoppingItemName"), QStringLiteral("Frozen peas"));
        settle();
        saveScreen(dialog(), QStringLiteral("shopping_dialog_%1_%2x").arg(width).arg(scale));
        // Esc discards the typed peas; saved, they would turn up in the list pictures of the
        // following rounds.
        QTest::keyClick(dialog(), Qt::Key_Escape);
        screen->back();
        settle();
    }
}

} // namespace

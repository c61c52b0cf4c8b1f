/*
 * Puts a ShoppingScreen on the base fixture's navigator and works it as a user would, finding
 * widgets by their object names. Items go straight into the state through item(), and the tests
 * compare that state with what the widgets show. open() has to run before any helper that reads
 * the screen, and the field helpers need an open dialog, since they use what they look up without
 * a check. Helpers that click end with settle(), so the next line sees the result.
 */
#pragma once
// The shopping list over a real state: stored items, the rows and aisles the list shows, a
// row's options, and the item dialog's fields.
#include "ui/foods_fixture.h"

#include "data/store/new_id.h"
#include "ui/common/control/drop_down_field.h"
#include "ui/common/control/extended_fab.h"
#include "ui/common/control/menu_button.h"
#include "ui/common/list_card/section_card.h"
#include "ui/shopping/shopping_row.h"
#include "ui/shopping/shopping_screen.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <optional>

class ShoppingScreenTest : public FoodsTest {
protected:
    // Null until open(), which replaces it on each call, so it is the screen pushed last.
    ShoppingScreen* screen = nullptr;

    ShoppingScreen* open()
    {
        screen = new ShoppingScreen;
        navigator->push(screen);
        settle();
        return screen;
    }
    Shared<ShoppingItem> item(const QString& name, const QString& category, const QString& quantity = {},
                              std::optional<QString> recipe = std::nullopt)
    {
        auto it = std::make_shared<ShoppingItem>();
        // The id ends up in the row's object name, which is how row() tells items apart even when
        // they share a title.
        it->id = newId();
        it->name = name;
        it->category = category;
        it->quantity = quantity;
        it->recipe = std::move(recipe);
        state->saveShoppingItem(it);
        return it;
    }
    // Each aisle as "Aisle: title, title".
    QStringList aisles() const
    {
        QStringList out;
        // findChildren follows the order of the object tree, so a comparison with a fixed list
        // checks the order of the cards and rows as well as their texts.
        for (SectionCard* card : screen->findChildren<SectionCard*>(QStringLiteral("shoppingAisleCard"))) {
            QStringList titles;
            for (ShoppingRow* row : card->findChildren<ShoppingRow*>())
                titles.append(row->title());
            out.append(card->accessibleName() + QStringLiteral(": ") + titles.join(QStringLiteral(", ")));
        }
        return out;
    }
    ShoppingRow* row(const Shared<ShoppingItem>& it) const
    {
        // Null when the item has no row, as after a deletion.
        return screen->findChild<ShoppingRow*>(QStringLiteral("shoppingRow:") + it->id);
    }
    QString summary() const
    {
        auto* label = screen->findChild<QLabel*>(QStringLiteral("shoppingSummary"));
        return label ? label->text() : QString();
    }
    void tick(const Shared<ShoppingItem>& it)
    {
        QTest::mouseClick(row(it)->checkBox(), Qt::LeftButton);
        settle();
    }
    void chooseOption(const Shared<ShoppingItem>& it, const QString& label)
    {
        MenuButton* menu = row(it)->menuButton();
        EXPECT_EQ(menu->toolTip(), QStringLiteral("Item options"));
        QTest::mouseClick(menu, Qt::LeftButton);
        for (QAction* action : menu->menu()->actions())
            if (action->text() == label)
                action->trigger();
        // Triggering an action from code does not close the popup it belongs to, so the menu is
        // closed by hand.
        menu->menu()->close();
        settle();
    }
    QDialog* dialog() const { return window->findChild<QDialog*>(QStringLiteral("shoppingItemDialog")); }
    QLineEdit* edit(const char* name) const { return dialog()->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    DropDownField* category() const
    {
        return dialog()->findChild<DropDownField*>(QStringLiteral("shoppingItemCategory"));
    }
    void openNew()
    {
        QTest::mouseClick(screen->addButton(), Qt::LeftButton);
        settle();
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(dialog());
    }
    void save()
    {
        QTest::mouseClick(dialog()->findChild<QPushButton*>(QStringLiteral("shoppingItemSave")), Qt::LeftButton);
        settle();
    }
    void pickCategory(const QString& aisle)
    {
        QComboBox* combo = category()->comboBox();
        const int index = combo->findText(aisle);
        combo->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex(), so the signal is
        // sent by hand to make this count as a pick.
        Q_EMIT combo->activated(index);
    }
};

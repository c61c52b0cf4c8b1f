// The labelled drop-down field: value by key, the user's pick, its message line.
#include "ui/common/control/drop_down_field.h"

#include "support/heard_notices.h"
#include "support/ui_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Drives a labelled combo box field as both its caller and its user would. The caller fills the
// list and sets a value by key, a caption or an error, none of which may look like a user's
// choice; keys pressed on the inner combo box are the user's side and emit chosen. Each test gets
// a new field from the fixture, already filled with these four items, whose order matters because
// the arrow keys step through it.
const QStringList kAisles{QStringLiteral("Produce"), QStringLiteral("Meat"), QStringLiteral("Frozen"),
                          QStringLiteral("Other")};

class DropDownFieldTest : public UiTest {
protected:
    // The field is a member and so exists, without items, before this runs. The items are added
    // after the base set-up, and every test starts with the first one, Produce, as the value.
    void SetUp() override
    {
        UiTest::SetUp();
        field.setItems(kAisles);
    }
    // Found by object name, so giving that label another name inside the field breaks the tests
    // that read it.
    QLabel* message() const { return field.findChild<QLabel*>(QStringLiteral("dropDownMessage")); }

    DropDownField field{QStringLiteral("Category")};
};

TEST_F(DropDownFieldTest, ValueIsTheChosenKey)
{
    EXPECT_EQ(field.value(), QStringLiteral("Produce")); // the first until set
    // The result tells whether the key was in the list; on false the earlier value stays, as the
    // Bakery case below shows.
    EXPECT_TRUE(field.setValue(QStringLiteral("Frozen")));
    EXPECT_EQ(field.value(), QStringLiteral("Frozen"));
    EXPECT_EQ(field.comboBox()->currentText(), QStringLiteral("Frozen"));
    EXPECT_FALSE(field.setValue(QStringLiteral("Bakery"))); // not listed: unchanged
    EXPECT_EQ(field.value(), QStringLiteral("Frozen"));
    EXPECT_EQ(field.comboBox()->accessibleName(), QStringLiteral("Category"));
}

TEST_F(DropDownFieldTest, KeysAndLabelsDiffer)
{
    DropDownField unit(QStringLiteral("Unit"));
    // Naming the vector type picks the form with separate keys and labels. A QStringList, as used
    // further down, makes each string both key and label.
    unit.setItems(std::vector<DropDownField::Item>{{QStringLiteral("g"), QStringLiteral("g")},
                                                   {QStringLiteral("cup"), QStringLiteral("cup (240 g)")}});
    ASSERT_TRUE(unit.setValue(QStringLiteral("cup")));
    EXPECT_EQ(unit.comboBox()->currentText(), QStringLiteral("cup (240 g)"));
    // A new list keeps the value while it is listed, else falls back to the first item.
    unit.setItems(std::vector<DropDownField::Item>{{QStringLiteral("oz"), QStringLiteral("oz")},
                                                   {QStringLiteral("cup"), QStringLiteral("cup (236 g)")}});
    // The value is kept by key, not by position or label: cup had the label with 240 g and now has
    // the one with 236 g, yet it stays chosen.
    EXPECT_EQ(unit.value(), QStringLiteral("cup"));
    unit.setItems(QStringList{QStringLiteral("mL")});
    EXPECT_EQ(unit.value(), QStringLiteral("mL"));
    // With no items there is no first one to fall back to, so the value becomes empty.
    unit.setItems(QStringList{});
    EXPECT_TRUE(unit.value().isEmpty());
}

TEST_F(DropDownFieldTest, ReportsTheUsersPickNotTheCallers)
{
    field.show();
    QSignalSpy chosen(&field, &DropDownField::chosen);
    // Besides being a silent change, this sets the starting point for the key press below: one
    // step down from Meat is Frozen.
    field.setValue(QStringLiteral("Meat"));
    field.setItems(kAisles);
    EXPECT_EQ(chosen.count(), 0);

    field.comboBox()->setFocus();
    QTest::keyClick(field.comboBox(), Qt::Key_Down);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("Frozen"));
    EXPECT_EQ(field.value(), QStringLiteral("Frozen"));
}

// A screen reader hears the box by its label with the chosen label as its value, read where
// it reads a closed combo box's value (its text, with no list items to look through), and
// hears a change made with the arrows once; the name stays the label.
TEST_F(DropDownFieldTest, AScreenReaderHearsTheLabelTheValueAndEachChange)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* box = new DropDownField(QStringLiteral("Category"));
    box->setItems(kAisles);
    column->addWidget(box);
    window.show();
    // The window must be active before the combo box can really take the focus, so showing,
    // activating and focusing come in this order, and the events are then processed before
    // anything is read.
    QApplication::setActiveWindow(&window);
    box->comboBox()->setFocus();
    QApplication::processEvents();

    // Qt keeps the interface in its own cache, so the test must not delete it. It is usable only
    // while the combo box exists.
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box->comboBox());
    // Asks the interface anew on each call, so the same lambda serves before and after the key
    // presses. A missing text interface gives a text that cannot match, which fails the comparison
    // instead of dereferencing null.
    const auto heardAs = [node] {
        QAccessibleTextInterface* text = node->textInterface();
        return QStringList{node->text(QAccessible::Name), node->text(QAccessible::Value),
                           text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)"),
                           QString::number(node->childCount())};
    };
    EXPECT_EQ(node->role(), QAccessible::ComboBox);
    EXPECT_EQ(heardAs(), (QStringList{"Category", "Produce", "Produce", "0"}));
    EXPECT_TRUE(node->state().collapsed);

    // Created after the focus has settled, so that what it collects can be compared with exactly
    // the three key presses below.
    HeardNotifications heard;
    // From Produce the keys lead to Meat, Frozen and back to Meat. Events are processed after each
    // press, so that every step is heard on its own and not just the final value.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(box->comboBox(), key);
        QApplication::processEvents();
    }
    EXPECT_EQ(heardAs(), (QStringList{"Category", "Meat", "Meat", "0"}));
    EXPECT_EQ(heard.said(), (QStringList{"Meat", "Frozen", "Meat"}));

    box->setValue(QStringLiteral("Other")); // the screen's own change is no news
    QApplication::processEvents();
    EXPECT_EQ(heard.said().size(), 3);
}

TEST_F(DropDownFieldTest, ErrorReplacesTheCaptionUntilCleared)
{
    // The caption is set first because the error only covers it: once the error is cleared, the
    // same text has to come back without being set again.
    field.setCaption(QStringLiteral("Where it sits in the shop"));
    EXPECT_EQ(message()->text(), QStringLiteral("Where it sits in the shop"));
    field.setError(QStringLiteral("Choose a category"));
    EXPECT_EQ(field.errorText(), QStringLiteral("Choose a category"));
    EXPECT_EQ(message()->text(), QStringLiteral("Choose a category"));
    EXPECT_EQ(message()->property(TdTheme::textToneProperty).toString(), QStringLiteral("error"));
    EXPECT_TRUE(field.comboBox()->property("hasError").toBool());
    EXPECT_EQ(field.comboBox()->accessibleDescription(), QStringLiteral("Choose a category"));
    // An empty text is the way to clear an error; it also takes the hasError mark off the combo
    // box.
    field.setError({});
    EXPECT_EQ(message()->text(), QStringLiteral("Where it sits in the shop"));
    EXPECT_FALSE(field.comboBox()->property("hasError").toBool());
}

TEST_F(DropDownFieldTest, LongLabelsDoNotWidenTheField)
{
    DropDownField unit(QStringLiteral("Unit"));
    unit.setItems(QStringList{QStringLiteral("g"),
                              QStringLiteral("1 large bowl, about two cups, of the cooked and drained lentils")});
    // The minimum width must not follow the longest item, or one long label would force a narrow
    // page to grow.
    EXPECT_LT(unit.minimumSizeHint().width(), 200);
}

TEST_F(DropDownFieldTest, Pictures)
{
    // Three states in one picture: a plain field, an item too long for the width together with a
    // caption, and a field whose message line shows an error.
    saveAtTextScales(QStringLiteral("drop_down_field"), 360, [](ScreenPage& page) {
        auto* meal = page.add(new DropDownField(QStringLiteral("Meal")));
        meal->setItems(QStringList{QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner")});
        meal->setValue(QStringLiteral("Lunch"));
        auto* unit = page.add(new DropDownField(QStringLiteral("Unit")));
        unit->setItems(QStringList{QStringLiteral("1 large bowl, about two cups, of the cooked lentils")});
        unit->setCaption(QStringLiteral("Household measures come from the label"));
        auto* category = page.add(new DropDownField(QStringLiteral("Category")));
        category->setItems(kAisles);
        category->setError(QStringLiteral("Choose a category"));
    });
}

TEST_F(DropDownFieldTest, OpenListPicture)
{
    QWidget page;
    auto* aisle = new DropDownField(QStringLiteral("Category"));
    aisle->setItems(kAisles);
    aisle->setValue(QStringLiteral("Meat"));
    (new QVBoxLayout(&page))->addWidget(aisle);
    page.resize(360, 300);
    page.show();
    aisle->comboBox()->showPopup();
    QApplication::processEvents();
    // The open list is a top-level window of its own, so a picture of the page would not contain
    // it. The view's window() leads to it.
    QWidget* list = aisle->comboBox()->view()->window();
    ASSERT_TRUE(list->isVisible());
    saveScreen(list, QStringLiteral("drop_down_list"));
    aisle->comboBox()->hidePopup();
}

} // namespace

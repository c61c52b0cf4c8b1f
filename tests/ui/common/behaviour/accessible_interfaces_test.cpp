// The program's own accessible interfaces: a composite is one leaf whatever the order in
// which it is named and made a leaf, frames in a window are groupings that keep their
// children, a scroll bar says what it scrolls, and a field's icon is a picture rather than a
// nameless button.
#include "ui/common/behaviour/accessible_interfaces.h"
#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/control/icon_button.h"
#include "ui/common/control/search_field.h"
#include "ui/common/list_card/section_card.h"

#include "support/accessible_tree.h"
#include "support/ui_fixture.h"

#include <QAccessibleActionInterface>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

class AccessibleInterfacesTest : public UiTest {};

// A bar and its text, as the step indicator holds them, to be read as one named node.
struct StepView {
    QWidget box;
    QLabel* text = new QLabel(QStringLiteral("Step 2 of 12"), &box);
    QWidget* bar = new QWidget(&box);
};

QAccessibleInterface* node(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

TEST_F(AccessibleInterfacesTest, ALeafIsOneNodeWhateverTheOrderItIsNamedAndMadeIn)
{
    // A screen reader that listens asks for a widget as soon as its text or name is set, and
    // Qt keeps what it made then: each order must end in the same one node.
    const struct {
        const char* order;
        std::function<void(StepView&)> build;
    } orders[] = {
        {"made a leaf, then named",
         [](StepView& v) {
             makeAccessibleLeaf(&v.box, QAccessible::ProgressBar);
             v.box.setAccessibleName(v.text->text());
         }},
        {"named, then made a leaf",
         [](StepView& v) {
             v.box.setAccessibleName(v.text->text());
             makeAccessibleLeaf(&v.box, QAccessible::ProgressBar);
         }},
        {"named, asked for, then made a leaf",
         [](StepView& v) {
             v.box.setAccessibleName(v.text->text());
             ASSERT_EQ(node(&v.box)->childCount(), 2); // two parts, before it is a leaf
             makeAccessibleLeaf(&v.box, QAccessible::ProgressBar);
         }},
    };
    for (const auto& o : orders) {
        SCOPED_TRACE(o.order);
        StepView view;
        o.build(view);
        view.box.show();
        QAccessibleInterface* step = node(&view.box);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->role(), QAccessible::ProgressBar);
        EXPECT_EQ(step->text(QAccessible::Name), QStringLiteral("Step 2 of 12"));
        EXPECT_EQ(step->childCount(), 0);
    }
}

TEST_F(AccessibleInterfacesTest, ALeafTakesANewRoleAndOnlyControlsArePressed)
{
    QLabel label(QStringLiteral("Ingredients"));
    makeAccessibleLeaf(&label, QAccessible::StaticText);
    QAccessibleInterface* text = node(&label);
    makeAccessibleLeaf(&label, QAccessible::Heading);
    EXPECT_EQ(node(&label), text); // the same node, in its new role
    EXPECT_EQ(text->role(), QAccessible::Heading);
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Ingredients"));

    // A picture on a button that does nothing is no control; a button leaf presses.
    IconButton picture(MaterialIcon::search, QStringLiteral("Search"));
    makeAccessibleLeaf(&picture, QAccessible::Graphic);
    EXPECT_FALSE(node(&picture)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    IconButton button(MaterialIcon::close, QStringLiteral("Dismiss"));
    makeAccessibleLeaf(&button, QAccessible::Button);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    node(&button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(AccessibleInterfacesTest, TheWindowIsAWindowAndItsFramesAreGroupingsThatKeepTheirChildren)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* card = new SectionCard(new QPushButton(QStringLiteral("Log Weight")), QStringLiteral("Weight"));
    // A card is often made apart and asked for before it has its place.
    EXPECT_EQ(node(card)->role(), QAccessible::Window);
    column->addWidget(card);
    auto* footer = new QFrame;
    auto* save = new QPushButton(QStringLiteral("Save"), footer);
    column->addWidget(footer);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    column->addWidget(line);
    auto* label = new QLabel(QStringLiteral("A label is a frame too"));
    column->addWidget(label);
    auto* pages = new QStackedWidget;
    auto* shownPage = new QPushButton(QStringLiteral("Shown page"));
    pages->addWidget(shownPage);
    pages->addWidget(new QPushButton(QStringLiteral("Page under it")));
    column->addWidget(pages);
    window.show();

    EXPECT_EQ(node(&window)->role(), QAccessible::Window); // the one window is heard as one
    EXPECT_EQ(node(card)->role(), QAccessible::Grouping);
    EXPECT_EQ(node(footer)->role(), QAccessible::Grouping);
    EXPECT_EQ(node(line)->role(), QAccessible::Separator);
    EXPECT_EQ(node(label)->role(), QAccessible::StaticText); // Qt's own, not a grouping
    EXPECT_EQ(node(pages)->role(), QAccessible::Grouping);   // not a layered pane
    ASSERT_EQ(node(footer)->childCount(), 1);
    EXPECT_EQ(node(footer)->child(0)->object(), save);
    QStringList buttons;
    for (const AccessibleNode& at : shownNodes(&window)) {
        if (at.depth > 0) {
            EXPECT_NE(at.node->role(), QAccessible::Window);
            EXPECT_NE(at.node->role(), QAccessible::Border);
        }
        if (at.node->role() == QAccessible::Button)
            buttons << at.node->text(QAccessible::Name);
    }
    EXPECT_EQ(buttons,
              (QStringList{QStringLiteral("Log Weight"), QStringLiteral("Save"), QStringLiteral("Shown page")}));
}

TEST_F(AccessibleInterfacesTest, AScrollBarIsNamedByWhatItScrollsAndMovesToAValueItIsGiven)
{
    QScrollArea area;
    auto* tall = new QWidget;
    tall->setFixedSize(600, 2000);
    area.setWidget(tall);
    area.resize(300, 300);
    area.show();
    QAccessibleInterface* down = node(area.verticalScrollBar());
    QAccessibleInterface* across = node(area.horizontalScrollBar());
    EXPECT_EQ(down->role(), QAccessible::ScrollBar);
    EXPECT_EQ(down->text(QAccessible::Name), QStringLiteral("Scroll up and down"));
    EXPECT_EQ(across->text(QAccessible::Name), QStringLiteral("Scroll sideways"));
    area.setAccessibleName(QStringLiteral("Foods"));
    EXPECT_EQ(across->text(QAccessible::Name), QStringLiteral("Scroll Foods"));
    area.horizontalScrollBar()->setAccessibleName(QStringLiteral("Foods, sideways"));
    EXPECT_EQ(across->text(QAccessible::Name), QStringLiteral("Foods, sideways"));

    QAccessibleValueInterface* value = down->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->maximumValue().toInt(), area.verticalScrollBar()->maximum());
    value->setCurrentValue(120);
    EXPECT_EQ(area.verticalScrollBar()->value(), 120);
    EXPECT_EQ(value->currentValue().toInt(), 120);
}

TEST_F(AccessibleInterfacesTest, ASearchFieldsIconIsAPictureAndItsClearButtonIsNamed)
{
    SearchField field(QStringLiteral("Search foods, e.g. chicken breast"));
    field.show();
    field.setText(QStringLiteral("egg"));
    QStringList icons;
    for (auto* button : field.findChildren<QToolButton*>()) {
        if (!button->isVisible())
            continue;
        QAccessibleInterface* icon = node(button);
        icons << QStringLiteral("%1 %2").arg(icon->role() == QAccessible::Graphic ? "picture" : "button",
                                             icon->text(QAccessible::Name));
    }
    EXPECT_EQ(icons, (QStringList{QStringLiteral("picture Search"), QStringLiteral("button Clear")}));
    EXPECT_EQ(node(&field)->text(QAccessible::Name), QStringLiteral("Search foods, e.g. chicken breast"));
}

} // namespace

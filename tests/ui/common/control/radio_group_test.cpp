// One-of-many choices as a desktop radio group, through the real views: each member is read
// as a radio button, the group is one Tab stop (the selected member), and the arrows move
// the focus and select, wrapping round.
#include "ui/common/control/chip_choice.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/radio_group.h"
#include "ui/common/control/segmented_choice.h"
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/private/body_card.h"
#include "ui/settings/activity_chooser.h"

#include "support/heard_notices.h"
#include "support/ui_fixture.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// A view holding one radio group, between two plain buttons.
struct GroupView {
    QWidget* view = nullptr;
    // In the order the arrow keys walk them: the tests turn positions into members through this
    // list, so a different order would fail the arrow test.
    QList<QAbstractButton*> members;
};

struct GroupCase {
    // Also becomes the suffix of the test's name once spaces and hyphens are removed, so it must
    // stay unique among the cases.
    const char* name;
    int selected; // the member selected at the start
    // Builds the view when a test starts. The table itself is filled before main runs, too early
    // for widgets, which need a QApplication.
    std::function<GroupView(QWidget* parent)> make;
};

QList<QAbstractButton*> chipsOf(const ChipRow* row)
{
    QList<QAbstractButton*> chips;
    for (int i = 0; i < row->count(); ++i)
        chips.append(row->chip(i));
    return chips;
}

// The index in each entry has to agree with the value its function passes to the view, as the
// tests take their starting position from it. For the activity cards, moderate is the third of
// five levels, hence 2.
const GroupCase kGroups[] = {
    {"chip choice", 1,
     [](QWidget* parent) {
         auto* chips = new ChipChoice({QStringLiteral("Breakfast"), QStringLiteral("Lunch"), QStringLiteral("Dinner")},
                                      1, ChipFlow::wrap, parent);
         return GroupView{chips, chipsOf(chips)};
     }},
    {"segmented choice", 0,
     [](QWidget* parent) {
         auto* segments = new SegmentedChoice({QStringLiteral("Metric"), QStringLiteral("Imperial")}, 0, parent);
         return GroupView{segments, {segments->segment(0), segments->segment(1)}};
     }},
    {"choice cards", 2,
     [](QWidget* parent) {
         auto* chooser = new ActivityChooser(ActivityLevel::moderate, {}, parent);
         GroupView group{chooser, {}};
         for (const ActivityLevel level : {ActivityLevel::sedentary, ActivityLevel::light, ActivityLevel::moderate,
                                           ActivityLevel::very, ActivityLevel::extreme}) {
             ChoiceCard* card = chooser->card(level);
             // The caller stores the choice and shows it, as the editors do.
             QObject::connect(card, &QAbstractButton::clicked, chooser, [chooser, level] { chooser->setValue(level); });
             group.members.append(card);
         }
         return group;
     }},
    {"body-style cards", 2,
     [](QWidget* parent) {
         auto* picker = new BodyStylePicker(Sex::female, BodyStyle::average, {}, parent);
         GroupView group{picker, {}};
         for (const BodyStyle style :
              {BodyStyle::veryLean, BodyStyle::lean, BodyStyle::average, BodyStyle::overweight, BodyStyle::higher})
             group.members.append(picker->card(style));
         return group;
     }},
};

// Runs each test once per entry of kGroups, with a button on either side so that Tab can be seen
// entering and leaving the group. The window owns the buttons and the view as their Qt parent, so
// the plain pointers are good only as long as it lives.
class RadioGroupTest : public UiTest, public ::testing::WithParamInterface<GroupCase> {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        before = new QPushButton(QStringLiteral("Before"), window.get());
        column->addWidget(before);
        // Qt's default Tab order follows the order of construction, so the group is made after the
        // first button and before the last. Moving this line would change where Tab leads.
        group = GetParam().make(window.get());
        column->addWidget(group.view);
        after = new QPushButton(QStringLiteral("After"), window.get());
        column->addWidget(after);
        window->resize(700, 900);
        window->show();
        // Widgets get the keyboard focus only in the active window. Processing events lets the
        // showing and the activation take effect before a test asks who has the focus.
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
    }

    // Goes through all the members instead of stopping at the first checked one, so that a second
    // checked member is reported as a failure. Gives -1 when none is checked.
    int checkedIndex() const
    {
        int found = -1;
        for (int i = 0; i < group.members.size(); ++i) {
            if (group.members[i]->isChecked()) {
                EXPECT_EQ(found, -1) << "two members selected";
                found = i;
            }
        }
        return found;
    }
    // Sends the key to whichever widget has the focus at that moment, so a run of presses follows
    // the focus around the window. Something must have the focus beforehand, which is why the
    // tests call setFocus first.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    QPushButton* after = nullptr;
    GroupView group;
};

TEST_P(RadioGroupTest, EveryMemberIsReadAsARadioButtonWithItsState)
{
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GE(group.members.size(), 2);
    for (QAbstractButton* member : group.members) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(member);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->role(), QAccessible::RadioButton) << node->text(QAccessible::Name).toStdString();
        // The accessible state keeps checked as a one-bit integer, hence the conversion before it
        // is compared with a bool.
        EXPECT_EQ(bool(node->state().checked), member->isChecked());
        EXPECT_FALSE(node->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(isRadioMember(member));
    }
}

TEST_P(RadioGroupTest, TheGroupIsOneTabStopAtTheSelectedMember)
{
    const int selected = GetParam().selected;
    ASSERT_EQ(checkedIndex(), selected);
    before->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), group.members[selected]);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), after) << "Tab leaves the group after one stop";
    // Shift+Tab reaches a widget as Key_Backtab with Shift held. Coming from behind, the focus
    // must land on the selected member again, not on the last one: for the chips that is index 1
    // of 0 to 2.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), group.members[selected]);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), before);
}

TEST_P(RadioGroupTest, ArrowsMoveAndSelectWrappingRound)
{
    const int count = int(group.members.size());
    const int selected = GetParam().selected;
    group.members[selected]->setFocus(Qt::TabFocusReason);
    struct Step {
        Qt::Key key;
        int expected;
    };
    // Each step starts where the one before it ended, so the order matters. For three chips
    // starting at 1 the positions are 2, 1, 2, 1, 2, 0, 2, 0. With two segments starting at 0,
    // Right gives 1 and Left gives 0 again.
    const Step steps[] = {
        {Qt::Key_Right, (selected + 1) % count},
        {Qt::Key_Left, selected},
        {Qt::Key_Down, (selected + 1) % count},
        {Qt::Key_Up, selected},
        {Qt::Key_End, count - 1},
        {Qt::Key_Right, 0}, // past the last: the first
        {Qt::Key_Left, count - 1},
        {Qt::Key_Home, 0},
    };
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(focused(), group.members[step.expected]) << QTest::toString(step.key);
        EXPECT_EQ(checkedIndex(), step.expected) << QTest::toString(step.key);
    }
    // The Tab stop moved with the choice: the group is entered at the new one.
    before->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    // The steps ended with Home, so the stop is the first member even in groups that began
    // elsewhere.
    EXPECT_EQ(focused(), group.members[0]);
}

// Named by its question, the group is a named grouping around each member: a screen reader
// says the question as the focus comes into the group.
TEST_P(RadioGroupTest, AGroupNamedByItsQuestionIsHeardAroundEachMember)
{
    nameRadioGroup(group.view, QStringLiteral("Which meal?"));
    // value(0) gives an empty string when no named group surrounds the member, so that case fails
    // the comparison instead of reading past the end of the list.
    for (QAbstractButton* member : group.members)
        EXPECT_EQ(namedGroupsAround(member).value(0), QStringLiteral("group: Which meal?"));
}

// GoogleTest takes only letters, digits and underscores in these names, so "body-style cards"
// becomes "bodystylecards".
INSTANTIATE_TEST_SUITE_P(Groups, RadioGroupTest, ::testing::ValuesIn(kGroups), [](const auto& info) {
    QString name = QString::fromLatin1(info.param.name);
    return name.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).toStdString();
});

// A fixture of its own, because RadioGroupTest calls GetParam in SetUp and a plain TEST_F has no
// parameter to give it.
class RadioChoiceTest : public UiTest {};

TEST_F(RadioChoiceTest, AChoiceWithoutAValueIsEnteredAtItsFirstMember)
{
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* before = new QPushButton(QStringLiteral("Before"), &window);
    column->addWidget(before);
    auto* chips =
        new ChipChoice({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, 2, ChipFlow::wrap, &window);
    column->addWidget(chips);
    window.show();
    QApplication::setActiveWindow(&window);
    // The group began at its last chip, so clearing the value has to uncheck that chip and also
    // take the Tab stop away from it. Had the stop stayed behind, the focus would land on chip 2
    // below.
    chips->setValue(std::nullopt);
    for (int i = 0; i < chips->count(); ++i)
        EXPECT_FALSE(chips->chip(i)->isChecked()) << i;
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chips->chip(0));
}

} // namespace

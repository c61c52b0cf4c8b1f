// What of a view's notices goes on to assistive technology: its change notices only while it
// shows, a name or description only when it tells something new, and no activation of a
// window under its own pop-up; every other notice, whatever shows.
#include "ui/common/behaviour/unseen_text_events.h"

#include "support/accessibility_events.h"
#include "support/ui_fixture.h"
#include "ui/app_window_fixture.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/menu_button.h"
#include "ui/onboarding/onboarding_flow.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

QAccessibleStateChangeEvent activation(QObject* object)
{
    QAccessible::State active;
    active.active = true;
    return QAccessibleStateChangeEvent(object, active);
}

TEST(UnseenTextEventsTest, AViewsChangeNoticesPassOnlyWhileItShows)
{
    auto window = std::make_unique<QWidget>();
    auto* field = new QLineEdit(QStringLiteral("80"), window.get());
    QAccessible::State checked;
    checked.checked = true;
    struct Case {
        const char* what;
        std::unique_ptr<QAccessibleEvent> event;
        bool passesHidden;
    };
    Case cases[] = {
        {"cursor", std::make_unique<QAccessibleTextCursorEvent>(field, 2), false},
        {"insert", std::make_unique<QAccessibleTextInsertEvent>(field, 0, QStringLiteral("80")), false},
        {"update", std::make_unique<QAccessibleTextUpdateEvent>(field, 0, QString(), QStringLiteral("80")), false},
        {"selection", std::make_unique<QAccessibleTextSelectionEvent>(field, 0, 2), false},
        {"name", std::make_unique<QAccessibleEvent>(field, QAccessible::NameChanged), false},
        {"description", std::make_unique<QAccessibleEvent>(field, QAccessible::DescriptionChanged), false},
        {"value", std::make_unique<QAccessibleValueChangeEvent>(field, 80), false},
        {"state", std::make_unique<QAccessibleStateChangeEvent>(field, checked), false},
        {"focus", std::make_unique<QAccessibleEvent>(field, QAccessible::Focus), true},
        {"shown", std::make_unique<QAccessibleEvent>(field, QAccessible::ObjectShow), true},
        {"hidden", std::make_unique<QAccessibleEvent>(field, QAccessible::ObjectHide), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passesToAssistiveTechnology(*c.event), c.passesHidden) << c.what << " while hidden";
    window->show();
    for (const Case& c : cases)
        EXPECT_TRUE(passesToAssistiveTechnology(*c.event)) << c.what << " while shown";
    // A table's model change is applied by Qt before it reaches the bridge, which ignores it.
    QAccessibleTableModelChangeEvent model(field, QAccessibleTableModelChangeEvent::ModelReset);
    EXPECT_FALSE(passesToAssistiveTechnology(model));
}

TEST(UnseenTextEventsTest, ANameOrDescriptionPassesOnlyWhenItTellsSomethingNew)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("Save"), &window);
    window.show();
    const auto passes = [button](QAccessible::Event type) {
        QAccessibleEvent event(button, type);
        return passesToAssistiveTechnology(event);
    };
    for (QAccessible::Event type : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        button->setText(QStringLiteral("Save"));
        button->setAccessibleDescription(QStringLiteral("Keeps the entry"));
        EXPECT_TRUE(passes(type)) << type << ": the first time";
        EXPECT_FALSE(passes(type)) << type << ": told again unchanged";
        button->setText(QStringLiteral("Saved"));
        button->setAccessibleDescription(QStringLiteral("Kept"));
        EXPECT_TRUE(passes(type)) << type << ": changed";
        // Hidden, then shown with the text told before: read as it shows, so told once more.
        window.hide();
        EXPECT_FALSE(passes(type)) << type << ": hidden";
        window.show();
        EXPECT_TRUE(passes(type)) << type << ": after a hidden change";
    }
}

TEST(UnseenTextEventsTest, AWindowIsNotToldAsActivatedUnderItsOwnMenu)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tandelo"));
    auto* more = new MenuButton(
        MaterialIcon::moreVert, QStringLiteral("More actions"),
        [](QMenu& menu) {
            menu.addAction(QStringLiteral("Print Recipe"));
            menu.addAction(QStringLiteral("Share Recipe"));
        },
        &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    more->setFocus();
    EXPECT_TRUE(passesToAssistiveTechnology(activation(&window))) << "no menu open";

    AccessibleEventRecorder recorder(AccessibleEventRecorder::Take::passedOn);
    if (!AccessibleEventRecorder::active())
        GTEST_SKIP() << "no accessibility on this platform";
    QMenu* menu = more->openMenu();
    QApplication::processEvents();
    // What Qt sends as the menu opens, of which the window's activation does not go on.
    for (const SentAccessibleEvent& e : recorder.sent())
        EXPECT_NE(e.object, &window) << "told of the window: " << e.type;
    const QList<SentAccessibleEvent> focus = recorder.ofType(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1);
    EXPECT_EQ(focus.front().object, menu);
    // The focused item is a menu item of a pop-up menu, in a tree that goes up to the program.
    QAccessibleInterface* menuNode = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(menuNode, nullptr);
    EXPECT_EQ(menuNode->role(), QAccessible::PopupMenu);
    QAccessibleInterface* item = menuNode->child(focus.front().child);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_EQ(item->text(QAccessible::Name), QStringLiteral("Print Recipe"));
    EXPECT_TRUE(item->state().focused);
    ASSERT_NE(menuNode->parent(), nullptr);
    EXPECT_EQ(menuNode->parent()->role(), QAccessible::Application);
    // The menu's own notices, and the window's once the menu is gone, go on.
    EXPECT_TRUE(passesToAssistiveTechnology(activation(menu)));
    menu->close();
    QApplication::processEvents();
    EXPECT_TRUE(passesToAssistiveTechnology(activation(&window)));
}

using SetUpEndNoticesTest = AppWindowTest;

// The switch from the set-up's last step to Home tells what shows and where the focus is,
// not every view made and named on the way.
TEST_F(SetUpEndNoticesTest, HomeComingInTellsNoNoticeOfUnseenViews)
{
    open({900, 700});
    auto* flow = app->findChild<OnboardingFlow*>();
    ASSERT_NE(flow, nullptr);
    flow->findChild<ChoiceCard*>(QStringLiteral("ackCard"))->click();
    auto* next = static_cast<QWidget*>(flow->mainButton());
    for (int step = 0; step < 11; ++step)
        QTest::mouseClick(next, Qt::LeftButton);
    ASSERT_EQ(flow->step(), 11);
    settle();

    AccessibleEventRecorder recorder(AccessibleEventRecorder::Take::passedOn);
    if (!AccessibleEventRecorder::active())
        GTEST_SKIP() << "no accessibility on this platform";
    QTest::mouseClick(next, Qt::LeftButton);
    settle();
    int names = 0;
    for (const SentAccessibleEvent& e : recorder.sent()) {
        if (e.type != QAccessible::NameChanged && e.type != QAccessible::DescriptionChanged)
            continue;
        ++names;
        ASSERT_TRUE(e.object);
        ASSERT_TRUE(e.object->isWidgetType());
        EXPECT_TRUE(static_cast<QWidget*>(e.object.data())->isVisible()) << e.object->objectName().toStdString();
    }
    EXPECT_EQ(recorder.ofType(QAccessible::Focus).size(), 1);
    EXPECT_LT(names, 40) << "names told as Home comes in";
}

} // namespace

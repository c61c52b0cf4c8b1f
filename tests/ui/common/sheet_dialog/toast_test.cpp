// Toasts: one per window, replaced by the next, timed or kept until used.
#include "ui/common/sheet_dialog/toast.h"

#include "support/accessible_tree.h"
#include "support/ui_fixture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Shows toasts through the free function toast() and inspects the host that the window holds for
// them. A call finds the host from a view, the host puts up a bar, and a plain message also starts
// a single-shot timer, while one with an action leaves the timer stopped. The helpers look up the
// timer and action button by object name on every call, since the bar changes with each toast.
// Time-outs are fired by hand, so no test waits for the clock.
class ToastTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(420, 640);
        auto* layout = new QVBoxLayout(window.get());
        content = new QLabel(QStringLiteral("Page"), window.get());
        layout->addWidget(content);
        host = new ToastHost(window.get());
        window->show();
    }

    QTimer* timer() const { return host->findChild<QTimer*>(QStringLiteral("toastTimer")); }
    // Gives null both when no bar shows and when the bar has no action, so a test that means the
    // second case also checks the bar or its message.
    QPushButton* action() const
    {
        return host->currentBar() ? host->currentBar()->findChild<QPushButton*>(QStringLiteral("toastAction"))
                                  : nullptr;
    }
    // Fires the time-out as the timer would, without waiting for it.
    void expire() { QMetaObject::invokeMethod(timer(), "timeout"); }

    std::unique_ptr<QWidget> window;
    // Label and host are children of the window, which deletes them; these pointers only refer to
    // them.
    QLabel* content = nullptr;
    ToastHost* host = nullptr;
};

TEST_F(ToastTest, FoundFromAnyViewOfTheWindow)
{
    EXPECT_EQ(ToastHost::of(content), host);
    // A widget outside the fixture's window, so the search for a host from it ends with null.
    QWidget stray;
    EXPECT_EQ(ToastHost::of(&stray), nullptr);
    toast(&stray, QStringLiteral("Nowhere")); // no host: nothing happens
    EXPECT_FALSE(host->currentBar());
}

TEST_F(ToastTest, IsOneNotificationNamedByItsMessageWithItsButtonsInside)
{
    toast(content, QStringLiteral("Removed Oat bowl."), {.actionLabel = QStringLiteral("Undo"), .onAction = [] {}});
    QList<QAccessibleInterface*> notices;
    // Walks the accessible tree from the window down instead of asking the bar directly, which
    // also proves that the notice is attached to that tree.
    for (const AccessibleNode& at : shownNodes(window.get())) {
        if (at.node->role() == QAccessible::Notification)
            notices << at.node;
    }
    ASSERT_EQ(notices.size(), 1); // in the window's tree, where a screen reader finds it
    QAccessibleInterface* notice = notices.first();
    EXPECT_EQ(notice->object(), host->currentBar());
    EXPECT_EQ(notice->text(QAccessible::Name), QStringLiteral("Removed Oat bowl."));
    // The message is its name, not a text of its own; its buttons are reached inside it.
    QStringList inside;
    for (int i = 0; i < notice->childCount(); ++i)
        inside << notice->child(i)->text(QAccessible::Name);
    EXPECT_EQ(inside, (QStringList{QStringLiteral("Undo"), QStringLiteral("Dismiss")}));

    // Replaces the notice, so the interface is fetched again from the new bar. A plain toast has
    // no buttons and therefore no accessible children.
    toast(content, QStringLiteral("Added to Lunch."));
    QAccessibleInterface* next = QAccessible::queryAccessibleInterface(host->currentBar());
    EXPECT_EQ(next->role(), QAccessible::Notification);
    EXPECT_EQ(next->text(QAccessible::Name), QStringLiteral("Added to Lunch."));
    EXPECT_EQ(next->childCount(), 0);
}

TEST_F(ToastTest, PlainToastClosesItselfAfterThreeSeconds)
{
    toast(content, QStringLiteral("Saved"));
    ASSERT_TRUE(host->currentBar());
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->currentMessage(), QStringLiteral("Saved"));
    EXPECT_EQ(host->currentBar()->accessibleName(), QStringLiteral("Saved"));
    EXPECT_FALSE(action());
    // Three properties make up the time-out: it is running, it fires once, and it does so after
    // 3000 ms.
    ASSERT_TRUE(timer()->isActive());
    EXPECT_TRUE(timer()->isSingleShot());
    EXPECT_EQ(timer()->interval(), 3000);

    // The host hides along with its bar, so no empty widget is left over the page.
    expire();
    EXPECT_FALSE(host->currentBar());
    EXPECT_FALSE(host->isVisible());
}

TEST_F(ToastTest, NewToastReplacesTheShowingOne)
{
    toast(content, QStringLiteral("First"));
    // A guarded pointer, because the bar is deleted while the test still holds it; it turns null
    // at that moment.
    QPointer<QFrame> first = host->currentBar();
    toast(content, QStringLiteral("Second"));
    EXPECT_EQ(host->currentMessage(), QStringLiteral("Second"));
    EXPECT_NE(host->currentBar(), first.data());
    // Accepts a bar already deleted as well as one hidden and waiting for deletion.
    EXPECT_TRUE(!first || !first->isVisible());
    // Deferred deletions wait for the event loop, so they are delivered here by hand before the
    // pointer is expected to be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    // Counts bars by name to show that the replaced one is gone and did not pile up under the
    // host.
    EXPECT_EQ(host->findChildren<QFrame*>(QStringLiteral("toastBar")).size(), 1);
    // The second one gets its own full time.
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), 3000);
}

TEST_F(ToastTest, UndoToastStaysUntilUsedAndRunsItsActionOnce)
{
    int undone = 0;
    toast(content, QStringLiteral("Entry deleted"),
          {.actionLabel = QStringLiteral("Undo"), .onAction = [&] { ++undone; }});
    ASSERT_TRUE(action());
    EXPECT_EQ(action()->text(), QStringLiteral("Undo"));
    EXPECT_FALSE(timer()->isActive()); // no time-out at all

    // Kept before the click, because action() returns null once the bar is no longer current, and
    // the second press needs the same button.
    QPushButton* button = action();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(undone, 1);
    EXPECT_FALSE(host->currentBar());
    // A second press on the bar on its way out does nothing more.
    button->click();
    EXPECT_EQ(undone, 1);
}

TEST_F(ToastTest, UndoToastCanBeDismissedOrReplacedWithoutRunningIt)
{
    int undone = 0;
    // One set of options serves both toasts, so a run of the action from either would show in the
    // same counter.
    const ToastOptions undo{.actionLabel = QStringLiteral("Undo"), .onAction = [&] { ++undone; }};
    toast(content, QStringLiteral("Entry deleted"), undo);
    auto* dismiss = host->currentBar()->findChild<QAbstractButton*>(QStringLiteral("toastDismiss"));
    ASSERT_TRUE(dismiss);
    EXPECT_EQ(dismiss->accessibleName(), QStringLiteral("Dismiss"));
    QTest::mouseClick(dismiss, Qt::LeftButton);
    EXPECT_FALSE(host->currentBar());

    // The second way out: a plain toast takes the place of the one with the action. The new bar
    // has no action button, its timer runs, and the counter stays at 0.
    toast(content, QStringLiteral("Entry deleted"), undo);
    toast(content, QStringLiteral("Saved"));
    EXPECT_EQ(host->currentMessage(), QStringLiteral("Saved"));
    EXPECT_FALSE(action());
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(undone, 0);
}

TEST_F(ToastTest, PlainToastAfterAnUndoToastDoesNotCloseTheNextOneEarly)
{
    toast(content, QStringLiteral("One"));
    // A plain toast comes first so that its three seconds are already running. If the timer were
    // left on, it would close this second toast, which is meant to stay.
    toast(content, QStringLiteral("Entry deleted"), {.actionLabel = QStringLiteral("Undo"), .onAction = [] {}});
    // The first toast's time-out was cancelled with it.
    EXPECT_FALSE(timer()->isActive());
    EXPECT_EQ(host->currentMessage(), QStringLiteral("Entry deleted"));
}

TEST_F(ToastTest, BarFloatsCentredAboveTheBottomAndFollowsTheWindow)
{
    // With 16 px of margin on each side, a 400 px window leaves 400 - 32 = 368 for the bar, and
    // its top is at 600 - 16 - 48 = 536.
    const QRect narrow = ToastHost::barGeometry(QSize(400, 600), 48, 0);
    EXPECT_EQ(narrow, QRect(16, 600 - 16 - 48, 368, 48));
    // The last argument raises the bar by 68 px. QRect counts its last pixel as inside, so the
    // bottom is 800 - 68 - 16 - 1 = 715, and the centre of 1200 columns numbered 0 to 1199 rounds
    // down to 599.
    const QRect wide = ToastHost::barGeometry(QSize(1200, 800), 48, 68);
    EXPECT_EQ(wide.width(), ToastHost::maxBarWidth);
    EXPECT_EQ(wide.center().x(), 599);
    EXPECT_EQ(wide.bottom(), 800 - 68 - 16 - 1);

    toast(content, QStringLiteral("A message long enough to wrap onto a second line when the window is narrow"),
          {.actionLabel = QStringLiteral("Undo"), .onAction = [] {}});
    QApplication::processEvents();
    // The same margins in a live window of 420 by 640: the bottom is at 623 and the width is 388.
    EXPECT_EQ(host->geometry().bottom(), window->height() - 16 - 1);
    EXPECT_EQ(host->width(), window->width() - 32);
    auto* label = host->currentBar()->findChild<QLabel*>(QStringLiteral("toastMessage"));
    // A wrapping label needs more height as it gets narrower, so its height is compared with the
    // need at its actual width.
    EXPECT_GE(label->height(), label->heightForWidth(label->width())); // no clipped lines
    saveScreen(window.get(), QStringLiteral("toast"));

    // The toast stays up while the window grows, so the host has to place itself again: the width
    // stops at its maximum and the bottom moves to 683.
    window->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(host->width(), ToastHost::maxBarWidth);
    EXPECT_EQ(host->geometry().bottom(), 700 - 16 - 1);
}

} // namespace

// The bottom sheet: scrolling content over actions that stay in view, its heights and
// drag, closing only the top sheet, and what a screen reader and the keyboard meet while it
// is open: a dialog named by its title, Tab going round it, the page behind left out.
#include "ui/common/sheet_dialog/bottom_sheet.h"

#include "ui/common/sheet_dialog/toast.h"

#include "support/accessible_tree.h"
#include "support/ui_fixture.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Content of `lines` wrapping labels and a field, as a long form would be.
QWidget* makeContent(int lines)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* field = new QLineEdit(content);
    field->setObjectName(QStringLiteral("sheetField"));
    column->addWidget(field);
    for (int i = 0; i < lines; ++i) {
        auto* label =
            new QLabel(QStringLiteral("Line %1 of the sheet, long enough to wrap in a narrow window.").arg(i + 1));
        label->setWordWrap(true);
        column->addWidget(label);
    }
    return content;
}

QPushButton* makeAction()
{
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setObjectName(QStringLiteral("sheetSave"));
    TdTheme::setComponent(save, TdComponent::filledButton);
    return save;
}

QRect inWindow(const QWidget* w)
{
    return {w->mapTo(w->window(), QPoint(0, 0)), w->size()};
}

class BottomSheetTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(600, 500);
        // The page the sheets open over.
        auto* page = new QVBoxLayout(window.get());
        behind = new QPushButton(QStringLiteral("Behind"), window.get());
        behind->setObjectName(QStringLiteral("pageButton"));
        page->addWidget(behind);
        host = new ToastHost(window.get());
        window->show();
        QApplication::setActiveWindow(window.get());
    }

    BottomSheet* open(QWidget* content, SheetOptions options = {})
    {
        BottomSheet* sheet = BottomSheet::open(
            window.get(), content, [this] { ++closed; }, options);
        QApplication::processEvents();
        return sheet;
    }

    // The names of the buttons a screen reader finds in the window.
    QStringList buttonsShown() const
    {
        QStringList names;
        for (const AccessibleNode& at : shownNodes(window.get())) {
            if (at.node->role() == QAccessible::Button)
                names << at.node->text(QAccessible::Name);
        }
        return names;
    }

    std::unique_ptr<QWidget> window;
    QPushButton* behind = nullptr;
    ToastHost* host = nullptr;
    int closed = 0;
};

TEST_F(BottomSheetTest, LongContentScrollsWhileTheActionsStayInView)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        applyTheme(*qApp, buildTheme(false, scale));
        QWidget* content = makeContent(30);
        QPointer<BottomSheet> sheet = open(content, {.actions = makeAction()});
        EXPECT_EQ(sheet->panel()->height(), int(500 * BottomSheet::maxShare));
        QScrollBar* bar = sheet->scrollArea()->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        // The thin bar lies over the sheet's side margin, clear of the content's fields.
        EXPECT_GT(inWindow(bar).left(), inWindow(content).right());
        const QRect save = inWindow(sheet->actions());
        EXPECT_TRUE(sheet->panel()->geometry().contains(save));
        EXPECT_LE(save.bottom(), 500 - 24);
        saveScreen(window.get(), scale == 1 ? QStringLiteral("bottom_sheet_scrolling")
                                            : QStringLiteral("bottom_sheet_scrolling_large_text"));
        // The toast goes above the actions, and back down once the sheet has gone.
        toast(window.get(), QStringLiteral("Saved."));
        QApplication::processEvents();
        EXPECT_LT(inWindow(host->currentBar()).bottom(), save.top());
        sheet->dismiss();
        toast(window.get(), QStringLiteral("Saved."));
        QApplication::processEvents();
        EXPECT_EQ(inWindow(host->currentBar()).bottom(), 500 - ToastHost::margin - 1);
        host->dismiss();
    }
}

TEST_F(BottomSheetTest, ShortContentGivesALowSheetAndAStartHeightIsKept)
{
    BottomSheet* low = open(makeContent(1), {.actions = makeAction()});
    EXPECT_LT(low->panel()->height(), 250);
    EXPECT_EQ(low->scrollArea()->verticalScrollBar()->maximum(), 0);
    low->dismiss();
    BottomSheet* half = open(makeContent(1), {.startHeight = 0.5});
    EXPECT_EQ(half->panel()->height(), 250);
    EXPECT_EQ(half->panel()->geometry().bottom(), 499);
}

TEST_F(BottomSheetTest, TheTopEdgeDragsUpToNinetyFivePercent)
{
    BottomSheet* sheet = open(makeContent(40), {.startHeight = 0.5, .resizable = true});
    QWidget* grip = sheet->findChild<QWidget*>(QStringLiteral("sheetGrip"));
    ASSERT_TRUE(grip);
    const QPoint start = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, start);
    QMouseEvent drag(QEvent::MouseMove, QPointF(start.x(), start.y() - 100),
                     grip->mapToGlobal(QPointF(start.x(), start.y() - 100)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grip, &drag);
    EXPECT_EQ(sheet->panel()->height(), 350);
    sheet->dragTo(1000);
    EXPECT_EQ(sheet->panel()->height(), int(500 * BottomSheet::maxDragShare));
    sheet->dragTo(10);
    EXPECT_EQ(sheet->panel()->height(), int(500 * BottomSheet::minDragShare));
    saveScreen(window.get(), QStringLiteral("bottom_sheet_dragged_low"));
    // A sheet that does not ask for it keeps its height.
    sheet->dismiss();
    BottomSheet* fixed = open(makeContent(40), {.startHeight = 0.5});
    fixed->dragTo(450);
    EXPECT_EQ(fixed->panel()->height(), 250);
}

TEST_F(BottomSheetTest, EscAndTheScrimCloseOnlyTheTopSheet)
{
    QPointer<BottomSheet> lower = open(makeContent(2));
    QPointer<BottomSheet> upper = open(makeContent(1));
    EXPECT_EQ(BottomSheet::topOf(window.get()), upper.data());
    auto* field = upper->findChild<QLineEdit*>(QStringLiteral("sheetField"));
    EXPECT_EQ(QApplication::focusWidget(), field);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(lower->isVisible());
    EXPECT_EQ(BottomSheet::topOf(window.get()), lower.data());

    upper = open(makeContent(1));
    QTest::mouseClick(upper, Qt::LeftButton, {}, QPoint(300, 5)); // the scrim above both panels
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(lower->isVisible());
    // A key that reaches the lower sheet still closes only the one on top.
    upper = open(makeContent(1));
    QTest::keyClick(lower, Qt::Key_Escape);
    EXPECT_EQ(closed, 3);
    EXPECT_FALSE(upper->isVisible());
    EXPECT_TRUE(lower->isVisible());
}

TEST_F(BottomSheetTest, IsTheActiveDialogNamedByItsTitleAndThePageBehindIsLeftOut)
{
    EXPECT_EQ(buttonsShown(), QStringList{QStringLiteral("Behind")});
    QPointer<BottomSheet> sheet =
        open(makeContent(1), {.title = QStringLiteral("Log Weight"), .actions = makeAction()});
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(sheet.data());
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QStringLiteral("Log Weight"));
    EXPECT_EQ(buttonsShown(), QStringList{QStringLiteral("Save")});
    // The sheet on top is the active dialog; one under it waits.
    EXPECT_TRUE(dialog->state().active);
    QPointer<BottomSheet> upper = open(makeContent(1), {.title = QStringLiteral("Pick a day")});
    EXPECT_FALSE(dialog->state().active);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(upper.data())->state().active);
    upper->dismiss();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->state().active);
    // A toast shows above the sheet, and is heard with it.
    toast(window.get(), QStringLiteral("Saved."));
    QStringList notices;
    for (const AccessibleNode& at : shownNodes(window.get())) {
        if (at.node->role() == QAccessible::Notification)
            notices << at.node->text(QAccessible::Name);
    }
    EXPECT_EQ(notices, QStringList{QStringLiteral("Saved.")});

    sheet->dismiss();
    EXPECT_EQ(buttonsShown(), QStringList{QStringLiteral("Behind")});
}

TEST_F(BottomSheetTest, TabGoesRoundTheSheetAndNeverReachesThePageBehind)
{
    QWidget* content = makeContent(1);
    auto* check = new QCheckBox(QStringLiteral("Remember"), content);
    content->layout()->addWidget(check);
    QPointer<BottomSheet> sheet = open(content, {.title = QStringLiteral("Form"), .actions = makeAction()});
    auto* field = content->findChild<QLineEdit*>(QStringLiteral("sheetField"));
    auto* save = sheet->findChild<QPushButton*>(QStringLiteral("sheetSave"));
    // Views added while it is open: one to the page, after the sheet; then one to the sheet.
    auto* later = new QPushButton(QStringLiteral("Later behind"), window.get());
    later->show();
    auto* more = new QLineEdit(content);
    content->layout()->addWidget(more);
    more->show();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);

    // From the last stop on to the first, and back, in the sheet's own order.
    const QList<QWidget*> forward{check, save, more, field, check};
    for (QWidget* expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << QApplication::focusWidget()->objectName().toStdString();
    }
    const QList<QWidget*> backward{field, more, save};
    for (QWidget* expected : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), expected) << QApplication::focusWidget()->objectName().toStdString();
    }
    // Space acts on the sheet's control in focus, not on the page.
    QSignalSpy saved(save, &QPushButton::clicked);
    QSignalSpy pressedBehind(behind, &QPushButton::clicked);
    ASSERT_EQ(QApplication::focusWidget(), save);
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(pressedBehind.count(), 0);
    EXPECT_NE(QApplication::focusWidget(), later);
}

} // namespace

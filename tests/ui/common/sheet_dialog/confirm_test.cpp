// The yes-or-no dialog: its answers, its default button and its destructive look.
#include "ui/common/sheet_dialog/confirm.h"

#include "support/ui_fixture.h"
#include "ui/common/page/page.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// Opens the dialog from a label inside a window and collects its answers in order, so a test can
// check both what was answered and how often.
class ConfirmTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(480, 640);
        context = new QLabel(QStringLiteral("Entry"), window.get());
        window->show();
    }

    // Every call replaces the dialog pointer but keeps adding to the same answers, so a test that
    // opens several dialogs reads their answers in the order they closed.
    QDialog* open(bool destructive = true)
    {
        dialog = confirm(context, QStringLiteral("Delete"), QStringLiteral("Delete this entry from the diary?"),
                         QStringLiteral("Delete entry"), {.destructive = destructive},
                         [this](bool ok) { answers.push_back(ok); });
        return dialog;
    }
    // Looks only in the dialog opened last, which must still exist when this is called.
    QPushButton* button(const char* name) const { return dialog->findChild<QPushButton*>(QString::fromLatin1(name)); }

    std::unique_ptr<QWidget> window;
    QWidget* context = nullptr;
    // Turns null by itself if the dialog is deleted, so the tests can ask whether it is still
    // there after it closes.
    QPointer<QDialog> dialog;
    std::vector<bool> answers;
};

TEST_F(ConfirmTest, OpensWindowModalWithCancelThenTheConfirmingButton)
{
    open();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // The dialog was asked for by a label, but it belongs to the label's window.
    EXPECT_EQ(dialog->parentWidget(), window.get());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Delete entry"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("confirmMessage"))->text(),
              QStringLiteral("Delete this entry from the diary?"));
    QPushButton* cancel = button("confirmCancel");
    QPushButton* accept = button("confirmAccept");
    ASSERT_TRUE(cancel && accept);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(accept->text(), QStringLiteral("Delete"));
    EXPECT_LT(cancel->x(), accept->x());
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_FALSE(accept->isDefault());
    // This is the focus inside the dialog, which does not depend on whether the test's window is
    // the active one.
    EXPECT_EQ(dialog->focusWidget(), cancel);
    EXPECT_TRUE(answers.empty()); // nothing until it closes
}

TEST_F(ConfirmTest, ButtonsAnswerTrueAndFalse)
{
    open();
    QTest::mouseClick(button("confirmAccept"), Qt::LeftButton);
    open();
    QTest::mouseClick(button("confirmCancel"), Qt::LeftButton);
    // Comparing the whole list also proves that each dialog answered exactly once.
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(ConfirmTest, ClosingWithoutAChoiceAnswersFalse)
{
    open();
    QTest::keyClick(dialog, Qt::Key_Escape);
    // After Escape the dialog may be hidden or already deleted; both count as closed.
    EXPECT_FALSE(dialog && dialog->isVisible());
    open();
    dialog->close(); // the window's own close button
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

// Goes through Return, the keypad's Enter and Space in turn. The size is asserted before each
// answer is read, since a missing answer would make the index run past the end.
TEST_F(ConfirmTest, EnterNeverConfirmsWhateverHasTheFocus)
{
    open();
    QTest::keyClick(button("confirmCancel"), Qt::Key_Return);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0]);

    // Even with the focus moved onto the confirming button, Enter is Cancel's.
    open();
    button("confirmAccept")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button("confirmAccept"), Qt::Key_Enter);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1]);

    // Space presses the focused confirming button.
    open();
    button("confirmAccept")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button("confirmAccept"), Qt::Key_Space);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[2]);
}

TEST_F(ConfirmTest, DestructiveConfirmingButtonIsInTheErrorColour)
{
    open(true);
    QApplication::processEvents();
    QPushButton* accept = button("confirmAccept");
    const QImage face = accept->grab().toImage();
    // Samples the button's fill near its left edge, halfway down, away from the rounded corners
    // and the centred text. A face 40 high is read at row 20.
    const QColor fill = face.pixelColor(8, face.height() / 2);
    EXPECT_EQ(fill.rgb(), TdTheme::colors().error.rgb());
    saveScreen(dialog, QStringLiteral("confirm"));
    // Closes the first dialog before the next one opens over the same window. This adds a false
    // answer, which the test does not look at.
    dialog->reject();

    open(false);
    QApplication::processEvents();
    const QImage normal = button("confirmAccept")->grab().toImage();
    EXPECT_EQ(normal.pixelColor(8, normal.height() / 2).rgb(), TdTheme::colors().primary.rgb());
}

// Deletes first the label that asked and then the whole page, each while a dialog is open, and
// presses the confirming button both times.
TEST_F(ConfirmTest, TheAnswerIsTiedToThePageNotToTheView)
{
    // A view rebuilt while the dialog is open does not take the answer with it...
    auto* page = new Page(QStringLiteral("Diary"), window.get());
    context = new QLabel(QStringLiteral("Entry"), page);
    open();
    delete context;
    ASSERT_TRUE(dialog);
    QTest::mouseClick(button("confirmAccept"), Qt::LeftButton);
    EXPECT_EQ(answers, std::vector<bool>{true});

    // ...but once the page that asked has gone, nobody is left to answer.
    context = new QLabel(QStringLiteral("Entry"), page);
    open();
    // Deletes the label along with its page, so context would be left dangling if it were not
    // cleared next.
    delete page;
    context = nullptr;
    // The dialog outlives the page because its parent is the window. Its button can still be
    // pressed, but the callback no longer runs and the count stays at the one earlier answer.
    ASSERT_TRUE(dialog);
    QTest::mouseClick(button("confirmAccept"), Qt::LeftButton);
    EXPECT_EQ(answers.size(), 1u);
}

} // namespace

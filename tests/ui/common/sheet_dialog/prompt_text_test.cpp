// The one-field text dialog.
#include "ui/common/sheet_dialog/prompt_text.h"

#include "support/ui_fixture.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Opens the one-field prompt over a shown window, types and clicks as a user would, and checks
// what its callback receives. open() stores the latest dialog and collects each answer in one
// list, while child() finds the dialog's parts by object name. A test must call open() before
// child(), which searches the dialog stored last.
class PromptTextTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(480, 640);
        window->show();
    }

    void open(const PromptTextOptions& options)
    {
        dialog = promptText(window.get(), QStringLiteral("Rename meal"), options,
                            [this](std::optional<QString> text) { answers.push_back(std::move(text)); });
    }
    template <class T>
    T* child(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<QWidget> window;
    QPointer<QDialog> dialog;
    // One element for each callback, so the size shows how often the prompt answered. An element
    // without a value means the prompt was left without saving, which differs from saving an empty
    // text.
    std::vector<std::optional<QString>> answers;
};

TEST_F(PromptTextTest, SaveAnswersTheTextAsTyped)
{
    open({.initial = QStringLiteral("Lunch"), .label = QStringLiteral("Name")});
    auto* field = child<QLineEdit>("promptField");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), QStringLiteral("Lunch"));
    EXPECT_EQ(dialog->focusWidget(), field);
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Name"));
    // The field starts with "Lunch", so it is emptied first; the outer spaces typed next must come
    // back untrimmed.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("  Late lunch "));
    saveScreen(dialog, QStringLiteral("prompt_text"));
    QTest::mouseClick(child<QPushButton>("promptSave"), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], QStringLiteral("  Late lunch "));
}

TEST_F(PromptTextTest, CancelEscAndCloseAnswerNothing)
{
    open({.initial = QStringLiteral("Lunch")});
    QTest::mouseClick(child<QPushButton>("promptCancel"), Qt::LeftButton);
    // The list is not cleared between dialogs: three ways out must add up to exactly three
    // answers.
    open({});
    QTest::keyClick(child<QLineEdit>("promptField"), Qt::Key_Escape);
    open({});
    dialog->close();
    ASSERT_EQ(answers.size(), 3u);
    for (const auto& answer : answers)
        EXPECT_FALSE(answer.has_value());
}

TEST_F(PromptTextTest, EnterSavesASingleLine)
{
    open({.initial = QStringLiteral("Snack")});
    QTest::keyClicks(child<QLineEdit>("promptField"), QStringLiteral(" 2"));
    QTest::keyClick(child<QLineEdit>("promptField"), Qt::Key_Return);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], QStringLiteral("Snack 2"));
}

TEST_F(PromptTextTest, EnterStartsANewLineWhenSeveralAreAllowed)
{
    open({.initial = QStringLiteral("Mix"), .label = QStringLiteral("Note"), .maxLines = 3});
    auto* field = child<QPlainTextEdit>("promptField");
    ASSERT_TRUE(field);
    // Both kinds of field share one object name, so only the type in the lookup tells them apart.
    EXPECT_FALSE(child<QLineEdit>("promptField"));
    // The line break must go after "Mix"; with the cursor at the start it would land before it.
    field->moveCursor(QTextCursor::End);
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClicks(field, QStringLiteral("then bake "));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(answers.empty());
    // Three lines fit without scrolling.
    EXPECT_GE(field->height(), 3 * field->fontMetrics().lineSpacing());
    saveScreen(dialog, QStringLiteral("prompt_text_lines"));
    QTest::mouseClick(child<QPushButton>("promptSave"), Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], QStringLiteral("Mix\nthen bake "));
}

} // namespace

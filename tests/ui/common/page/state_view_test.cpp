// A card that shows the state: a change it can show is shown in the same content, a change of
// shape builds the content anew, in its place in Tab order and with the focus found again.
#include "ui/common/page/state_view.h"

#include "ui/home_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Today's note with an "Edit" button, or an "Add" button while there is none.
class NoteCard : public StateView {
public:
    NoteCard() : StateView(QStringLiteral("2025-03-05")) { rebuild(); }

    int builds = 0;
    QLabel* text = nullptr;

protected:
    QWidget* build(AppState& state) override
    {
        ++builds;
        noted_ = state.notes.find(date());
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        text = noted_ ? new QLabel(box) : nullptr;
        if (text)
            column->addWidget(text);
        auto* button = new QPushButton(noted_ ? QStringLiteral("Edit") : QStringLiteral("Add"), box);
        button->setObjectName(QStringLiteral("noteButton"));
        column->addWidget(button);
        return box;
    }
    bool showState(AppState& state) override
    {
        const QString* note = state.notes.find(date());
        if (bool(note) != noted_)
            return false;
        if (text)
            text->setText(*note);
        return true;
    }

private:
    bool noted_ = false;
};

class StateViewTest : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(window.get());
        before = new QPushButton(QStringLiteral("before"), window.get());
        column->addWidget(before);
        card = new NoteCard;
        column->addWidget(card);
        after = new QPushButton(QStringLiteral("after"), window.get());
        column->addWidget(after);
        window->resize(300, 300);
        window->show();
        settle();
    }
    void TearDown() override
    {
        window.reset();
        HomeTest::TearDown();
    }
    QPushButton* noteButton() const { return card->findChild<QPushButton*>(QStringLiteral("noteButton")); }

    std::unique_ptr<QWidget> window;
    QPushButton* before = nullptr;
    NoteCard* card = nullptr;
    QPushButton* after = nullptr;
};

TEST_F(StateViewTest, AChangeItCanShowIsShownInTheSameContent)
{
    state->setNote(today, QStringLiteral("Slept well"));
    settle();
    ASSERT_EQ(card->builds, 2); // the shape changed once
    const QPointer<QWidget> content = card->content();
    const QPointer<QLabel> text = card->text;
    state->setNote(today, QStringLiteral("Slept badly"));
    // On the next turn of the event loop, not inside the change.
    EXPECT_EQ(text->text(), QStringLiteral("Slept well"));
    settle();
    EXPECT_EQ(card->builds, 2);
    EXPECT_EQ(card->content(), content.data());
    EXPECT_EQ(card->text, text.data());
    EXPECT_EQ(text->text(), QStringLiteral("Slept badly"));
    // A change elsewhere keeps it too.
    state->addWater(today, 250);
    settle();
    EXPECT_EQ(card->content(), content.data());
    EXPECT_EQ(card->builds, 2);
}

TEST_F(StateViewTest, ANewShapeIsBuiltInPlaceWithTheFocusFoundAgain)
{
    noteButton()->setFocus(Qt::TabFocusReason);
    const QPointer<QWidget> old = card->content();
    state->setNote(today, QStringLiteral("Slept well"));
    settle();
    EXPECT_FALSE(old);
    EXPECT_EQ(card->builds, 2);
    EXPECT_EQ(card->text->text(), QStringLiteral("Slept well"));
    // The button of the new content has the focus, and Tab keeps the order on screen.
    EXPECT_EQ(QApplication::focusWidget(), noteButton());
    QTest::keyClick(noteButton(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(StateViewTest, AKeptButtonKeepsTheFocusAcrossRefreshes)
{
    state->setNote(today, QStringLiteral("Slept well"));
    settle();
    const QPointer<QPushButton> button = noteButton();
    button->setFocus(Qt::TabFocusReason);
    for (const char* note : {"One", "Two", "Three"}) {
        state->setNote(today, QString::fromLatin1(note));
        settle();
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->hasFocus()) << note;
    }
}

} // namespace

// The tag editor: adding, ignoring duplicates in any case, removing.
#include "ui/common/control/tag_editor.h"

#include "support/heard_notices.h"
#include "support/ui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Checks tag lists at two levels: the free functions that work out a new list, and the TagEditor
// widget driven by keys and clicks. The two starting tags are shared and const, so a test can
// compare against them after an edit. A QSignalSpy tells a user's edit, which emits tagsEdited
// with the whole new list, from a list set by the caller, which emits nothing. Removed chips may
// linger until their deferred deletion is delivered, so the tests flush it before they count
// buttons.
const QStringList kTags{QStringLiteral("salmon"), QStringLiteral("kale")};

TEST(TagListTest, AddingTrimsAndSkipsBlanksAndDuplicatesInAnyCase)
{
    // Only the surrounding spaces go: Tuna keeps its capital, as case is ignored for comparing and
    // not changed for storing.
    EXPECT_EQ(tagsWithAdded(kTags, QStringLiteral("  Tuna ")),
              (QStringList{QStringLiteral("salmon"), QStringLiteral("kale"), QStringLiteral("Tuna")}));
    // A refused addition gives an empty result, not the unchanged list, so a caller can tell that
    // there is nothing to report.
    EXPECT_FALSE(tagsWithAdded(kTags, QStringLiteral(" Salmon ")));
    EXPECT_FALSE(tagsWithAdded(kTags, QStringLiteral("KALE")));
    EXPECT_FALSE(tagsWithAdded(kTags, QStringLiteral("  \t")));
    EXPECT_EQ(tagsWithAdded({}, QStringLiteral("x")), QStringList{QStringLiteral("x")});
}

TEST(TagListTest, RemovingTakesExactMatchesOnly)
{
    // Both lower-case entries go in one call while Kale stays, so removal minds the case where
    // adding does not. A tag that matches nothing gives the same list back, not an empty result.
    const QStringList tags{QStringLiteral("Kale"), QStringLiteral("kale"), QStringLiteral("kale")};
    EXPECT_EQ(tagsWithRemoved(tags, QStringLiteral("kale")), QStringList{QStringLiteral("Kale")});
    EXPECT_EQ(tagsWithRemoved(tags, QStringLiteral("KALE")), tags);
}

class TagEditorTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        editor =
            std::make_unique<TagEditor>(QStringLiteral("Ingredients to avoid"), kTags, QStringLiteral("e.g. peanuts"));
        editor->resize(360, 160);
        editor->show();
        // Connected once the editor holds its starting tags, so the counts in the tests cover only
        // what happens afterwards.
        spy = std::make_unique<QSignalSpy>(editor.get(), &TagEditor::tagsEdited);
    }
    // Searches afresh on each call, since an edit may replace the chips and leave earlier button
    // pointers dangling.
    QList<QAbstractButton*> removeButtons() const
    {
        return editor->findChildren<QAbstractButton*>(QStringLiteral("chipRemove"));
    }
    QAbstractButton* addButton() const { return editor->findChild<QAbstractButton*>(QStringLiteral("tagAdd")); }

    // Declared before the spy, so it is destroyed after it and the spy never outlives the object
    // it watches.
    std::unique_ptr<TagEditor> editor;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(TagEditorTest, AddsWithTheButtonOrEnter)
{
    ASSERT_TRUE(addButton());
    EXPECT_EQ(addButton()->toolTip(), QStringLiteral("Add"));
    QTest::keyClicks(editor->field(), QStringLiteral(" Tuna "));
    QTest::mouseClick(addButton(), Qt::LeftButton);
    const QStringList withTuna{QStringLiteral("salmon"), QStringLiteral("kale"), QStringLiteral("Tuna")};
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(spy->at(0).at(0).toStringList(), withTuna);
    EXPECT_EQ(editor->tags(), withTuna);
    EXPECT_TRUE(editor->field()->text().isEmpty());
    // An object given to deleteLater stays a child of the editor until this event is delivered,
    // and findChildren would count its button along with the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(removeButtons().size(), 3);

    QTest::keyClicks(editor->field(), QStringLiteral("eggs"));
    QTest::keyClick(editor->field(), Qt::Key_Return);
    EXPECT_EQ(spy->count(), 2);
    EXPECT_EQ(editor->tags().last(), QStringLiteral("eggs"));
    saveScreen(editor.get(), QStringLiteral("tag_editor"));
}

// The chip appears away from the field, which keeps the focus: the addition is spoken, and
// only an addition (a duplicate adds nothing).
TEST_F(TagEditorTest, AnAddedTagIsSpoken)
{
    // Listening starts before the first key and spans both entries, so a notice for KALE would
    // show up as a second item and fail the comparison.
    HeardNotifications heard;
    for (const QString& typed : {QStringLiteral(" Tuna "), QStringLiteral("KALE")}) {
        QTest::keyClicks(editor->field(), typed);
        QTest::keyClick(editor->field(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(heard.said(), QStringList{"Added Tuna."});
}

TEST_F(TagEditorTest, DuplicateInAnyCaseClearsTheFieldButAddsNothing)
{
    QTest::keyClicks(editor->field(), QStringLiteral("  Salmon "));
    QTest::keyClick(editor->field(), Qt::Key_Return);
    EXPECT_EQ(spy->count(), 0);
    EXPECT_EQ(editor->tags(), kTags);
    EXPECT_TRUE(editor->field()->text().isEmpty());
}

TEST_F(TagEditorTest, BlankFieldAddsNothingAndKeepsItsText)
{
    QTest::keyClicks(editor->field(), QStringLiteral("   "));
    QTest::mouseClick(addButton(), Qt::LeftButton);
    EXPECT_EQ(spy->count(), 0);
    // Text that names a tag, new or duplicate, clears the field; blank text does not, even though
    // neither a blank nor a duplicate is reported.
    EXPECT_EQ(editor->field()->text(), QStringLiteral("   "));
}

TEST_F(TagEditorTest, ChipRemovesItsTag)
{
    QList<QAbstractButton*> buttons = removeButtons();
    // Stops the test here if the chips are missing, as buttons[0] is used next.
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->accessibleName(), QStringLiteral("Remove salmon"));
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(spy->at(0).at(0).toStringList(), QStringList{QStringLiteral("kale")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(removeButtons().size(), 1);
}

TEST_F(TagEditorTest, CallersListShowsWithoutBeingReported)
{
    editor->setTags({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(removeButtons().size(), 3);
    // Setting must stay quiet because callers connect tagsEdited back to setTags; a report from
    // here would call it again.
    EXPECT_EQ(spy->count(), 0);
    editor->setTags({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(removeButtons().isEmpty());
    // The editor itself is shown, so an invisible chip row means that the row was hidden for want
    // of tags.
    EXPECT_FALSE(editor->findChild<QWidget*>(QStringLiteral("tagChips"))->isVisible());
}

// A widget created later joins the end of Qt's Tab chain by default, which would put the chip for
// olives behind the field that follows the editor. Walking the chain shows that the editor's own
// stops still come first.
TEST(TagEditorInFormTest, TabReachesATagAddedWhileShownBeforeWhatFollows)
{
    QWidget form;
    auto* column = new QVBoxLayout(&form);
    auto* editor = new TagEditor(QStringLiteral("Foods to avoid"), kTags, {});
    column->addWidget(editor);
    auto* after = new QLineEdit;
    column->addWidget(after);
    form.show();
    QApplication::setActiveWindow(&form);
    // The connection is direct, so setTags runs with the new list while the editor is still
    // emitting tagsEdited.
    QObject::connect(editor, &TagEditor::tagsEdited, editor, &TagEditor::setTags); // as its callers do

    auto* field = editor->findChild<QLineEdit*>(QStringLiteral("tagField"));
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, QStringLiteral("olives"));
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents(); // the new chips show
    // processEvents does not deliver deferred deletions by itself, so they are sent separately;
    // otherwise old chips could be counted among the three.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QAbstractButton*> removes = editor->findChildren<QAbstractButton*>(QStringLiteral("chipRemove"));
    ASSERT_EQ(removes.size(), 3);

    // The walk starts in the tag field, so the stops are the add button, three remove buttons and
    // the field below. Each Tab goes to the widget that has just taken the focus, so one wrong
    // stop also shifts those after it.
    QList<QWidget*> expected{editor->findChild<QAbstractButton*>(QStringLiteral("tagAdd"))};
    for (QAbstractButton* remove : removes)
        expected.append(remove);
    expected.append(after);
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
}

} // namespace

// The form page, through a small example form: a required name, a serving size, tags and
// a note; it closes with the food it describes.
#include "ui/common/page/form_page.h"

#include "ui/common/control/num_field.h"
#include "ui/common/control/tag_editor.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/result_page.h"
#include "ui/common/sheet_dialog/toast.h"

#include "support/ui_fixture.h"
#include "ui/navigator_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// The value the form closes with. The defaulted comparison lets a test check the whole result at
// once; grams is compared exactly, which works because whole numbers such as 30 and 240 are exact
// in a double.
struct ServingDraft {
    QString name;
    double grams = 0;
    QStringList tags;
    bool operator==(const ServingDraft&) const = default;
};

// The example: how a screen builds a form page.
class ServingForm : public ResultPage<ServingDraft, FormPage> {
public:
    ServingForm() : ResultPage(QStringLiteral("New Serving"))
    {
        auto* body = new PageBody;
        name_ = new QLineEdit(body);
        name_->setObjectName(QStringLiteral("servingName"));
        nameError_ = new QLabel(body);
        nameError_->setObjectName(QStringLiteral("servingNameError"));
        body->addWidget(name_);
        body->addWidget(nameError_);
        grams_ = new NumField(QStringLiteral("Grams"), body);
        grams_->setObjectName(QStringLiteral("servingGrams"));
        // The limits decide what counts as a wrong entry: 9000 is refused as above 5000, and being
        // required means that an empty field is refused too.
        grams_->setMin(1);
        grams_->setMax(5000);
        grams_->setRequired(true);
        body->addWidget(grams_);
        tags_ = new TagEditor(QStringLiteral("Tags"), {}, {}, body);
        body->addWidget(tags_);
        note_ = new QPlainTextEdit(body);
        note_->setObjectName(QStringLiteral("servingNote"));
        body->addWidget(note_);
        body->addWidget(makeSaveButton(QStringLiteral("Save serving")));
        setBody(body);

        // The check both judges and shows. It sets or clears the message on each run, so one left
        // by a refused save goes away once a name is there. Trimming first makes a name of spaces
        // count as empty.
        addCheck([this] {
            const bool named = !name_->text().trimmed().isEmpty();
            nameError_->setText(named ? QString() : QStringLiteral("Please enter a name."));
            return named;
        });
        // The number field brings its own message, so it needs no check written out here. Tags and
        // note are not registered, so this form sets no condition on them.
        addField(grams_);
        setSavedMessage(QStringLiteral("Serving saved."));
    }

    QLineEdit* name_;
    QLabel* nameError_;
    NumField* grams_;
    TagEditor* tags_;
    QPlainTextEdit* note_;

protected:
    // Builds the draft from the controls as they stand, with the name trimmed as in the check; the
    // note is not part of the result. finish() closes the page, so nothing reads the members after
    // it.
    bool submit() override
    {
        finish({name_->text().trimmed(), grams_->value().value_or(0), tags_->tags()});
        return true;
    }
};

// Pushes a fresh form for each test and records how it closes. An empty results list means the
// form is still open, an entry without a value means it was left, and an entry with a draft means
// it was saved.
class FormPageTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        frame = std::make_unique<NavigatorWindow>(QSize(480, 760));
        window = frame->window.get();
        navigator = frame->navigator;
        host = frame->host;
        form = new ServingForm;
        navigator->push(form.data(), [this](std::optional<ServingDraft> d) { results.push_back(std::move(d)); });
        QApplication::processEvents();
    }

    // Replaces the text through key events, as a user would, instead of setText(). Clearing first
    // matters on a second entry: without it, 30 typed after 9000 would be added to the old digits.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<NavigatorWindow> frame;
    QWidget* window = nullptr;
    Navigator* navigator = nullptr;
    ToastHost* host = nullptr;
    // Becomes null when the form is deleted, so a test can check that the form is still there
    // before it reads its fields.
    QPointer<ServingForm> form;
    std::vector<std::optional<ServingDraft>> results;
};

TEST_F(FormPageTest, ARefusedSaveShowsEveryMessageAndKeepsWhatWasTyped)
{
    // With the name left empty and 9000 above the maximum, one click meets two failures.
    type(form->grams_->lineEdit(), QStringLiteral("9000"));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(form);
    EXPECT_TRUE(results.empty());
    // Both wrong fields say so, not only the first.
    EXPECT_EQ(form->nameError_->text(), "Please enter a name.");
    EXPECT_EQ(form->grams_->errorText(), "Must be 5000 or less");
    // The wrong number stays as typed and is not pulled down to 5000.
    EXPECT_EQ(form->grams_->text(), "9000");
    EXPECT_EQ(host->currentMessage(), QString());
    saveScreen(window, QStringLiteral("form_page_refused"));
    // The theme changes while the messages are showing, so the open layout must grow with the
    // text. A label lower than its size hint would cut its message off.
    applyTheme(*qApp, buildTheme(false, 2.0));
    saveScreen(window, QStringLiteral("form_page_refused_large_text"));
    EXPECT_GE(form->nameError_->height(), form->nameError_->sizeHint().height());

    // The spaces around the name show that the result is trimmed.
    type(form->name_, QStringLiteral(" Slice "));
    type(form->grams_->lineEdit(), QStringLiteral("30"));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (ServingDraft{QStringLiteral("Slice"), 30, {}}));
    EXPECT_EQ(navigator->depth(), 0);
    EXPECT_EQ(host->currentMessage(), "Serving saved.");
}

TEST_F(FormPageTest, EnterInAOneLineFieldSavesButNotInTagsOrNotes)
{
    type(form->name_, QStringLiteral("Cup"));
    type(form->grams_->lineEdit(), QStringLiteral("240"));
    type(form->tags_->field(), QStringLiteral("drinks"));
    QTest::keyClick(form->tags_->field(), Qt::Key_Return); // adds the tag
    EXPECT_EQ(form->tags_->tags(), QStringList{"drinks"});
    form->note_->setFocus();
    QTest::keyClick(form->note_, Qt::Key_Return); // a new line
    EXPECT_TRUE(results.empty());

    form->grams_->lineEdit()->setFocus();
    // Qt reports the keypad's Enter as a key of its own, apart from Return, so it is tried
    // separately.
    QTest::keyClick(form->grams_->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (ServingDraft{QStringLiteral("Cup"), 240, {QStringLiteral("drinks")}}));
}

TEST_F(FormPageTest, EnterOnAWrongFormRefusesAndEscLeavesWithNothing)
{
    type(form->name_, QStringLiteral("Cup"));
    QTest::keyClick(form->name_, Qt::Key_Return);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(form->grams_->errorText(), "Enter a number");
    EXPECT_EQ(form->name_->text(), "Cup");
    QTest::keyClick(form->name_, Qt::Key_Escape);
    ASSERT_EQ(results.size(), 1u);
    // Tests whether the optional holds a value: Esc must report a close, but without a draft.
    EXPECT_FALSE(results[0]);
    EXPECT_EQ(host->currentMessage(), QString());
}

TEST_F(FormPageTest, TheBodyKeepsTheFocusedFieldWithItsLabelInSight)
{
    // Low enough that the form no longer fits and the body has to scroll.
    frame->window->resize(480, 300);
    QApplication::processEvents();
    auto* body = qobject_cast<PageBody*>(form->body());
    ASSERT_TRUE(body);
    // True only when the whole widget lies within the visible part of the body; one cut off at an
    // edge does not count.
    const auto inSight = [body](QWidget* view) {
        return body->viewport()->rect().contains(QRect(view->mapTo(body->viewport(), QPoint(0, 0)), view->size()));
    };
    // Without this precondition the later checks could pass with no scrolling at all.
    ASSERT_FALSE(inSight(form->note_));

    // However the focus arrives: set by the program, or with Tab.
    form->note_->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(inSight(form->note_));
    form->name_->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(body->verticalScrollBar()->value(), 0);
    form->grams_->lineEdit()->setFocus();
    QTest::keyClick(form->grams_->lineEdit(), Qt::Key_Tab);
    QApplication::processEvents();
    // The focus lands on a control inside the tag editor, so the test asks for an ancestor, not
    // for the editor itself.
    ASSERT_TRUE(form->tags_->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(inSight(form->tags_)); // the whole editor, its label too
}

} // namespace

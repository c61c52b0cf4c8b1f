// The decimal number field: its messages, when it shows them, and its input filter.
#include "ui/common/control/num_field.h"

#include "support/ui_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

TEST(NumFieldMessageTest, MessagesForTextsAndBounds)
{
    const std::optional<double> none;
    const struct {
        const char* text;
        bool required;
        double min;
        std::optional<double> max;
        const char* message; // null: valid
    } cases[] = {
        {"", false, 0, none, nullptr}, // an optional field left blank
        {"   ", false, 0, none, nullptr},
        {"", true, 0, none, "Enter a number"},
        {",", false, 0, none, "Enter a number"}, // something typed that is no number
        {"1,2.5", false, 0, none, "Enter a number"},
        {"29.9", true, 30, 350.0, "Must be at least 30"},
        {"29,9", true, 30, 350.0, "Must be at least 30"},
        {"30", true, 30, 350.0, nullptr}, // bounds are inclusive
        {"350", true, 30, 350.0, nullptr},
        {"350.1", true, 30, 350.0, "Must be 350 or less"},
        {"0.4", true, 0.5, none, "Must be at least 0.5"},
        {"3", true, 0, 2.25, "Must be 2.25 or less"},         // bounds in the two-decimal format
        {"0.005", true, 0.01, none, "Must be at least 0.01"}, // a one-decimal bound would read 0
        {"0.01", true, 0.05, 20.0, "Must be at least 0.05"},
        {"1e9", true, 0, none, nullptr}, // no upper limit without max
    };
    for (const auto& c : cases) {
        const std::optional<QString> got = numFieldMessage(QString::fromLatin1(c.text), c.required, c.min, c.max);
        if (c.message)
            EXPECT_EQ(got, QString::fromLatin1(c.message)) << c.text;
        else
            EXPECT_FALSE(got) << c.text << " gave " << got.value_or(QString()).toStdString();
    }
}

class NumFieldTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        field = new NumField(QStringLiteral("Weight"), &host);
        field->setSuffix(QStringLiteral("kg"));
        field->setCaption(QStringLiteral("Your weight this morning"));
        field->setRequired(true);
        field->setMin(30);
        field->setMax(350.0);
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(field);
        host.resize(360, 160);
        host.show();
    }
    QLabel* caption() const { return field->findChild<QLabel*>(QStringLiteral("numFieldCaption")); }
    QString spokenDescription() const
    {
        return QAccessible::queryAccessibleInterface(field->lineEdit())->text(QAccessible::Description);
    }

    QWidget host;
    NumField* field = nullptr;
};

TEST_F(NumFieldTest, QuietUntilEditedOrValidated)
{
    field->setText(QStringLiteral("12")); // the caller's text: no message yet
    EXPECT_TRUE(field->errorText().isEmpty());
    EXPECT_EQ(caption()->text(), QStringLiteral("Your weight this morning"));
    EXPECT_FALSE(field->validate()); // the form's Save shows it
    EXPECT_EQ(field->errorText(), QStringLiteral("Must be at least 30"));
    EXPECT_EQ(caption()->text(), QStringLiteral("Must be at least 30"));
    EXPECT_TRUE(field->lineEdit()->property("hasError").toBool());
    // A screen reader hears the message with the field it is in.
    EXPECT_EQ(spokenDescription(), QStringLiteral("Must be at least 30"));
    field->setText(QStringLiteral("80"));
    EXPECT_EQ(spokenDescription(), QStringLiteral("kg")); // the unit again, once the value is good
}

TEST_F(NumFieldTest, ChecksOnEveryEditOnceTheUserTyped)
{
    QSignalSpy edits(field, &NumField::edited);
    QLineEdit* edit = field->lineEdit();
    QTest::keyClicks(edit, QStringLiteral("35"));
    EXPECT_EQ(edits.count(), 2);
    EXPECT_EQ(edits.last().at(0).toString(), QStringLiteral("35"));
    EXPECT_TRUE(field->errorText().isEmpty());
    QTest::keyClicks(edit, QStringLiteral("0,1"));
    EXPECT_EQ(field->errorText(), QStringLiteral("Must be 350 or less"));
    saveScreen(&host, QStringLiteral("num_field_error"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("350"));
    EXPECT_TRUE(field->errorText().isEmpty());
    EXPECT_EQ(caption()->text(), QStringLiteral("Your weight this morning"));
    EXPECT_FALSE(edit->property("hasError").toBool());
    EXPECT_EQ(field->value(), 350.0);
    // A caller's text set after the user typed is checked too.
    field->setText(QString());
    EXPECT_EQ(field->errorText(), QStringLiteral("Enter a number"));
}

TEST_F(NumFieldTest, OnlyDecimalCharactersGetIn)
{
    QTest::keyClicks(field->lineEdit(), QStringLiteral("-7a2,5 kg"));
    EXPECT_EQ(field->text(), QStringLiteral("72,5"));
    EXPECT_EQ(field->value(), 72.5);
}

TEST_F(NumFieldTest, SuffixSitsInsideTheFieldClearOfTheText)
{
    QApplication::processEvents();
    auto* suffix = field->findChild<QLabel*>(QStringLiteral("numFieldSuffix"));
    ASSERT_TRUE(suffix);
    EXPECT_TRUE(suffix->isVisible());
    QLineEdit* edit = field->lineEdit();
    EXPECT_EQ(suffix->parentWidget(), edit);
    EXPECT_LE(suffix->geometry().right(), edit->width() - 16);
    EXPECT_GE(edit->textMargins().right(), suffix->width());
    EXPECT_EQ(edit->accessibleName(), QStringLiteral("Weight"));
    field->setText(QStringLiteral("72.5"));
    saveScreen(&host, QStringLiteral("num_field"));
}

// However the field gets the focus, the value it holds is selected and the first key typed
// replaces it; a click into the field once it has the focus places the cursor.
TEST_F(NumFieldTest, TheValueIsSelectedHoweverTheFieldGetsTheFocus)
{
    auto* before = new QLineEdit(&host);
    host.layout()->addWidget(before);
    before->show();
    QWidget::setTabOrder(before, field->lineEdit());
    QApplication::setActiveWindow(&host);
    QLineEdit* edit = field->lineEdit();

    const struct {
        const char* way;
        std::function<void()> focus;
    } ways[] = {
        {"opening", // as a sheet or a page shows it
         [&] {
             field->hide();
             field->setAutofocus(true);
             field->show();
         }},
        {"Tab", [&] { QTest::keyClick(before, Qt::Key_Tab); }},
        {"a click", [&] { QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center()); }},
    };
    for (const auto& way : ways) {
        before->setFocus();
        field->setText(QStringLiteral("72.5"));
        way.focus();
        QApplication::processEvents();
        EXPECT_TRUE(edit->hasFocus()) << way.way;
        EXPECT_EQ(edit->selectedText(), QStringLiteral("72.5")) << way.way;
        QTest::keyClicks(edit, QStringLiteral("8"));
        EXPECT_EQ(field->text(), QStringLiteral("8")) << way.way;
    }

    // Focused and selected already: a click before the first digit puts the cursor there.
    field->setText(QStringLiteral("72.5"));
    edit->setCursorPosition(0);
    const QPoint start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    edit->selectAll();
    QTest::mouseClick(edit, Qt::LeftButton, {}, start);
    QApplication::processEvents();
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_EQ(edit->cursorPosition(), 0);
    QTest::keyClicks(edit, QStringLiteral("1"));
    EXPECT_EQ(field->text(), QStringLiteral("172.5"));
}

} // namespace

// The step frame, through a small example flow of three steps: a required name, a choice
// and a summary; Next checks the step, Back goes one step back.
#include "ui/common/page/step_frame.h"

#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"

#include "support/heard_notices.h"
#include "support/ui_fixture.h"
#include "ui/navigator_window.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// The example: how a flow drives the frame. It keeps its answers and rebuilds the step
// body on every change of step.
class ExampleFlow : public StepFrame {
public:
    static constexpr int count = 3;

    ExampleFlow()
    {
        connect(this, &StepFrame::mainPressed, this, &ExampleFlow::next);
        connect(this, &StepFrame::backPressed, this, [this] { go(step() - 1); });
        go(0);
    }

    QString name;
    bool finished = false;

private:
    void go(int index)
    {
        setWarning({});
        setMainButton(index == count - 1 ? tr("Start") : tr("Next"),
                      index == count - 1 ? MaterialIcon::checkCircle : MaterialIcon::chevronRight);
        showStep(index, count, titles[index], build(index));
    }
    void next()
    {
        if (step() == 0) {
            name = nameField_->text().trimmed();
            if (name.isEmpty())
                return setWarning(tr("Please enter your name."));
        }
        if (step() == count - 1) {
            finished = true;
            return;
        }
        go(step() + 1);
    }
    QWidget* build(int index)
    {
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        auto* lead = new QLabel(QStringLiteral("A lead paragraph that explains the step and wraps over lines."), body);
        lead->setWordWrap(true);
        column->addWidget(lead);
        if (index == 0) {
            nameField_ = new QLineEdit(name, body);
            nameField_->setObjectName(QStringLiteral("flowName"));
            column->addWidget(nameField_);
        } else if (index == 1) {
            auto* choice = new QCheckBox(QStringLiteral("Remind me"), body);
            choice->setObjectName(QStringLiteral("flowChoice"));
            column->addWidget(choice);
            for (int i = 0; i < 30; ++i)
                column->addWidget(new QLabel(QStringLiteral("More about reminders, line %1").arg(i + 1), body));
        }
        return body;
    }

    const QString titles[count] = {QStringLiteral("About you"), QStringLiteral("Reminders"), QStringLiteral("Start")};
    QPointer<QLineEdit> nameField_;
};

class StepFrameTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        frame = std::make_unique<NavigatorWindow>(QSize(480, 640));
        window = frame->window.get();
        navigator = frame->navigator;
    }

    void openFlow()
    {
        flow = new ExampleFlow;
        navigator->push(flow.data());
        QApplication::processEvents();
    }
    QPushButton* button(const char* name) const { return flow->findChild<QPushButton*>(QString::fromLatin1(name)); }
    QString stepText() const { return flow->findChild<QLabel*>(QStringLiteral("stepText"))->text(); }

    std::unique_ptr<NavigatorWindow> frame;
    QWidget* window = nullptr;
    Navigator* navigator = nullptr;
    QPointer<ExampleFlow> flow;
};

TEST_F(StepFrameTest, NextChecksTheStepAndShowsItsWarningAboveTheButtons)
{
    openFlow();
    EXPECT_EQ(flow->title(), "About you");
    EXPECT_EQ(stepText(), "Step 1 of 3");
    EXPECT_EQ(flow->findChild<QWidget*>(QStringLiteral("stepProgressBox"))->accessibleName(), "Step 1 of 3");
    EXPECT_FALSE(button("stepBack")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), flow->findChild<QLineEdit*>(QStringLiteral("flowName")));

    QTest::mouseClick(button("stepMain"), Qt::LeftButton);
    EXPECT_EQ(flow->step(), 0);
    EXPECT_EQ(flow->warning(), "Please enter your name.");
    auto* banner = flow->findChild<InfoBanner*>(QStringLiteral("stepWarning"));
    EXPECT_TRUE(banner->isWarning());
    EXPECT_LT(banner->mapTo(flow, QPoint(0, banner->height())).y(), button("stepMain")->mapTo(flow, QPoint()).y());
    saveScreen(window, QStringLiteral("step_frame_warning"));

    QTest::keyClicks(flow->findChild<QLineEdit*>(QStringLiteral("flowName")), QStringLiteral("Ada"));
    QTest::mouseClick(button("stepMain"), Qt::LeftButton);
    EXPECT_EQ(flow->step(), 1);
    EXPECT_EQ(flow->warning(), QString());
    EXPECT_EQ(stepText(), "Step 2 of 3");
    EXPECT_TRUE(button("stepBack")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), flow->findChild<QCheckBox*>(QStringLiteral("flowChoice")));
}

TEST_F(StepFrameTest, BackAndEscGoOneStepBackUntilTheFirstStep)
{
    openFlow();
    QTest::keyClicks(flow->findChild<QLineEdit*>(QStringLiteral("flowName")), QStringLiteral("Ada"));
    QTest::mouseClick(button("stepMain"), Qt::LeftButton);
    QTest::mouseClick(button("stepMain"), Qt::LeftButton);
    ASSERT_EQ(flow->step(), 2);
    EXPECT_EQ(button("stepMain")->text(), "Start");
    // With no control in the step, the main button has the focus.
    EXPECT_EQ(QApplication::focusWidget(), button("stepMain"));

    QTest::mouseClick(button("stepBack"), Qt::LeftButton);
    EXPECT_EQ(flow->step(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(flow->step(), 0);
    // What was typed is the flow's: the step comes back filled.
    EXPECT_EQ(flow->findChild<QLineEdit*>(QStringLiteral("flowName"))->text(), "Ada");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(navigator->depth(), 0);
}

// A screen reader hears each step named with its number as the focus comes into it, a
// warning once as it shows (and in the control it is about), and a step change that leaves
// the focus on the main button as an announcement of the step and of the button's new label.
TEST_F(StepFrameTest, EachStepIsHeardByItsTitleAndNumberAndAWarningOnce)
{
    HeardNotifications heard;
    openFlow();
    auto* name = flow->findChild<QLineEdit*>(QStringLiteral("flowName"));
    EXPECT_EQ(namedGroupsAround(name), (QStringList{"form: About you, Step 1 of 3"}));

    heard.clear();
    Q_EMIT flow->mainPressed();
    Q_EMIT flow->mainPressed(); // the same answer twice in one turn
    QApplication::processEvents();
    EXPECT_EQ(heard.said(), (QStringList{"Please enter your name."}));
    flow->setWarning(QStringLiteral("Please enter your name."), name);
    EXPECT_EQ(name->accessibleDescription(), "Please enter your name.");
    flow->setWarning({});
    EXPECT_EQ(name->accessibleDescription(), QString());
    QApplication::processEvents();

    QTest::keyClicks(name, QStringLiteral("Ada"));
    ASSERT_EQ(QApplication::focusWidget(), name);
    Q_EMIT flow->mainPressed(); // as Enter in the field would: the focus is in the step left
    QPointer<QLineEdit> left = name;
    ASSERT_EQ(flow->step(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The step left is kept, hidden, so that a reader can tell the focus came from elsewhere.
    EXPECT_TRUE(left && !left->isVisible());
    EXPECT_EQ(namedGroupsAround(QApplication::focusWidget()), (QStringList{"form: Reminders, Step 2 of 3"}));

    button("stepMain")->setFocus();
    QApplication::processEvents();
    heard.clear();
    QTest::keyClick(button("stepMain"), Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(flow->step(), 2);
    EXPECT_EQ(QApplication::focusWidget(), button("stepMain"));
    EXPECT_EQ(heard.said(), (QStringList{"Start, Step 3 of 3. Start"}));
    EXPECT_FALSE(left); // gone with the next change
}

TEST_F(StepFrameTest, EachStepStartsAtTheTopAndFitsAtTwiceTheTextSize)
{
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        applyTheme(*qApp, buildTheme(false, scale));
        openFlow();
        QTest::keyClicks(flow->findChild<QLineEdit*>(QStringLiteral("flowName")), QStringLiteral("Ada"));
        QTest::mouseClick(button("stepMain"), Qt::LeftButton);
        QApplication::processEvents();
        QScrollBar* bar = flow->pageBody()->verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum());
        QTest::mouseClick(button("stepBack"), Qt::LeftButton);
        QTest::mouseClick(button("stepMain"), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(flow->pageBody()->verticalScrollBar()->value(), 0);
        EXPECT_FALSE(flow->appBar()->property("scrolledUnder").toBool());
        const QLabel* text = flow->findChild<QLabel*>(QStringLiteral("stepText"));
        EXPECT_GE(text->height(), text->sizeHint().height());
        QPushButton* main = button("stepMain");
        EXPECT_GE(main->width(), main->sizeHint().width());
        saveScreen(window, scale == 1 ? QStringLiteral("step_frame") : QStringLiteral("step_frame_large_text"));
        navigator->popToRoot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

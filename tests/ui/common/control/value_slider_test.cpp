// The slider row: steps, the value shown, the keys, what a listener hears.
#include "ui/common/control/value_slider.h"

#include "support/ui_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

namespace {

// Drives a ValueSlider through its setters, the QSlider inside it and the accessibility interface,
// and checks that the value, the text and the moved signal agree. A slider is built from a
// minimum, a maximum and a number of steps; the inner QSlider counts whole steps from 0, while
// value() and moved speak in the caller's unit. Setting a value from code is silent, but keys and
// assistive technology act on the inner slider and are reported. The last test builds three
// sliders for pictures and checks that their labels have room.
QString daysText(double days)
{
    return QStringLiteral("%1 days").arg(qRound(days));
}

class ValueSliderTest : public UiTest {};

TEST_F(ValueSliderTest, StepsAreCleanNumbers)
{
    // Seven steps make eight stops, (1.6 - 0.9) / 7 = 0.1 apart. The lists are compared with exact
    // ==, so a stop must be the very double its literal gives; a trace of rounding error fails.
    ValueSlider scale(0.9, 1.6, 7);
    QList<double> steps;
    for (int i = 0; i <= 7; ++i)
        steps << scale.stepValue(i);
    EXPECT_EQ(steps, (QList<double>{0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6}));
    // Here a step is (90 - 5) / 17 = 5, so stop 1 is 5 + 5 = 10 and stop 17 is 5 + 17 * 5 = 90.
    ValueSlider share(5, 90, 17);
    EXPECT_EQ(share.stepValue(1), 10);
    EXPECT_EQ(share.stepValue(17), 90);
}

TEST_F(ValueSliderTest, KeysMoveByStepsAndReportTheValue)
{
    // 57 steps from 3 to 60 make a step exactly 1, so an arrow key changes the value by one.
    ValueSlider view(3, 60, 57);
    view.setValue(10);
    view.show();
    view.slider()->setFocus();
    QSignalSpy moved(&view, &ValueSlider::moved);
    QTest::keyClick(view.slider(), Qt::Key_Right);
    EXPECT_EQ(view.value(), 11);
    QTest::keyClick(view.slider(), Qt::Key_Left);
    QTest::keyClick(view.slider(), Qt::Key_Left);
    EXPECT_EQ(view.value(), 9);
    QTest::keyClick(view.slider(), Qt::Key_End);
    EXPECT_EQ(view.value(), 60);
    QTest::keyClick(view.slider(), Qt::Key_Home);
    EXPECT_EQ(view.value(), 3);
    // Five keys give five signals: 11, 10, 9, 60, 3. The ASSERT stops the test before at(4) could
    // reach past a shorter list.
    ASSERT_EQ(moved.count(), 5);
    EXPECT_EQ(moved.at(0).at(0).toDouble(), 11);
    EXPECT_EQ(moved.at(4).at(0).toDouble(), 3);
}

TEST_F(ValueSliderTest, ValueOutsideTheRangeIsShownWithTheHandleAtTheEnd)
{
    ValueSlider view(3, 60, 57);
    view.setValueFormat(daysText, 64);
    QSignalSpy moved(&view, &ValueSlider::moved);
    // The value is kept apart from the handle: 90 is past the maximum of 60, so the handle stops
    // at its last step while value() and the text still give 90. Reading the value back from the
    // handle would turn it into 60.
    view.setValue(90);
    EXPECT_EQ(view.value(), 90);
    EXPECT_EQ(view.slider()->value(), view.slider()->maximum());
    EXPECT_EQ(view.valueText(), QStringLiteral("90 days"));
    EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("sliderValue"))->text(), QStringLiteral("90 days"));
    view.setValue(1);
    EXPECT_EQ(view.slider()->value(), 0);
    EXPECT_EQ(moved.count(), 0); // the caller's value is not a move
}

TEST_F(ValueSliderTest, ListenerHearsTheLabelAndValueOrTheSpokenForm)
{
    ValueSlider days(3, 60, 57);
    days.setLabel(QStringLiteral("Every"), 110);
    days.setValueFormat(daysText);
    days.setValue(21);
    EXPECT_EQ(days.slider()->accessibleName(), QStringLiteral("Every 21 days"));

    ValueSlider share(5, 90, 17);
    // This label has 30% written into it, which would be wrong after the first move. The spoken
    // form is made from the value and takes the label's place in the name.
    share.setLabel(QStringLiteral("Lunch — 30%"), 132);
    share.setSpokenFormat([](double v) { return QStringLiteral("Lunch %1 percent").arg(qRound(v)); });
    share.setValue(30);
    EXPECT_EQ(share.slider()->accessibleName(), QStringLiteral("Lunch 30 percent"));
    // 30 is step (30 - 5) / 5 = 5; one step on is 5 + 6 * 5 = 35, and the name has to follow.
    share.slider()->setValue(share.slider()->value() + 1);
    EXPECT_EQ(share.value(), 35);
    EXPECT_EQ(share.slider()->accessibleName(), QStringLiteral("Lunch 35 percent"));
}

TEST_F(ValueSliderTest, AListenerIsToldTheValueNotTheStepNumber)
{
    // The text size, told as the percent the page shows; the meal split in percent already.
    ValueSlider textSize(0.9, 1.6, 7);
    textSize.setSpokenFormat([](double) { return QStringLiteral("Text size"); });
    // Values are told times 100: 0.9 to 1.6 becomes 90 to 160, and a step of 0.1 becomes 10. The
    // share slider sets no factor and is told as it is.
    textSize.setSpokenValueScale(100);
    textSize.setValue(1.0);
    ValueSlider share(5, 90, 17);
    share.setSpokenFormat([](double v) { return QStringLiteral("Lunch %1 percent").arg(qRound(v)); });
    share.setValue(30);

    // Step numbers would read 1 in 0 to 7 for the text size and 5 in 0 to 17 for the share, so no
    // case can pass by telling those.
    const struct {
        ValueSlider* slider;
        const char* name;
        double value, minimum, maximum, step;
    } cases[] = {
        {&textSize, "Text size", 100, 90, 160, 10},
        {&share, "Lunch 30 percent", 30, 5, 90, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(c.slider->slider());
        ASSERT_TRUE(node);
        EXPECT_EQ(node->role(), QAccessible::Slider);
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(c.name));
        QAccessibleValueInterface* value = node->valueInterface();
        ASSERT_TRUE(value);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), c.value);
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), c.minimum);
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), c.maximum);
        EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), c.step);
    }

    // Set by assistive technology in the told unit, it moves as a drag would.
    QSignalSpy moved(&textSize, &ValueSlider::moved);
    // 120 / 100 = 1.2, which is step 3. The number comes in as told, but the signal carries the
    // slider's own unit.
    QAccessible::queryAccessibleInterface(textSize.slider())->valueInterface()->setCurrentValue(120);
    EXPECT_DOUBLE_EQ(textSize.value(), 1.2);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_DOUBLE_EQ(moved[0][0].toDouble(), 1.2);
}

TEST_F(ValueSliderTest, Pictures)
{
    saveAtTextScales(
        QStringLiteral("value_slider"), 420,
        [](ScreenPage& page) {
            auto* days = page.add(new ValueSlider(3, 60, 57));
            days->setLabel(QStringLiteral("Every"), 110);
            days->setValueFormat(daysText, 64);
            days->setValue(21);
            auto* text = page.add(new ValueSlider(0.9, 1.6, 7));
            text->setValueFormat([](double v) { return QStringLiteral("%1%").arg(qRound(v * 100)); });
            text->setValue(1.3);
            auto* off = page.add(new ValueSlider(5, 100, 19));
            off->setLabel(QStringLiteral("Custom"));
            // With (100 - 5) / 19 = 5 per step, 25 falls on step 4.
            off->setValue(25);
            off->setEnabled(false);
        },
        [](ScreenPage& page, double scale) {
            for (auto* label : page.findChildren<QLabel*>())
                if (label->isVisible()) {
                    // A label narrower than its size hint would cut its text. The scale is printed
                    // to tell at which text size it failed.
                    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString() << scale;
                }
        });
}

} // namespace

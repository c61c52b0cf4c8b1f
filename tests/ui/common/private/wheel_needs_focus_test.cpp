// Controls in a scrolling page: until they have the focus they leave the wheel unaccepted, and
// the application then hands a real wheel event on to the page around them.
#include "ui/common/control/drop_down_field.h"
#include "ui/common/control/value_slider.h"

#include "support/ui_fixture.h"

#include <QComboBox>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

class WheelNeedsFocusTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        field = new DropDownField(QStringLiteral("Activity"));
        field->setItems({QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High")});
        slider = new ValueSlider(0, 10, 10);
        column->addWidget(field);
        column->addWidget(slider);
        column->addSpacing(2000); // far taller than the area
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(400, 300);
        area.show();
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        area.setFocus(); // the page has it, as after scrolling to the controls
    }

    // One notch of the wheel down, over the middle of `control`; true when the control took it.
    static bool wheelDownOver(QWidget* control)
    {
        const QPointF at = QRectF(control->rect()).center();
        QWheelEvent wheel(at, control->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &wheel);
        return wheel.isAccepted();
    }

    QScrollArea area;
    DropDownField* field = nullptr;
    ValueSlider* slider = nullptr;
};

TEST_F(WheelNeedsFocusTest, UnfocusedControlsLeaveTheWheelToThePage)
{
    EXPECT_FALSE(wheelDownOver(field->comboBox()));
    EXPECT_EQ(field->value(), QStringLiteral("Low"));
    EXPECT_FALSE(field->comboBox()->hasFocus());

    slider->setValue(5);
    EXPECT_FALSE(wheelDownOver(slider->slider()));
    EXPECT_EQ(slider->value(), 5);
    EXPECT_FALSE(slider->slider()->hasFocus());
}

TEST_F(WheelNeedsFocusTest, FocusedControlsTakeTheWheel)
{
    field->comboBox()->setFocus();
    EXPECT_TRUE(wheelDownOver(field->comboBox()));
    EXPECT_EQ(field->value(), QStringLiteral("Medium"));

    slider->setValue(5);
    slider->slider()->setFocus();
    EXPECT_TRUE(wheelDownOver(slider->slider()));
    EXPECT_NE(slider->value(), 5);
}

} // namespace

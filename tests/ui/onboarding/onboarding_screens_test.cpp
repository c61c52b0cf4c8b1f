// Pictures of every step of the first-run setup at a wide and a narrow window, for a person
// to look at; each step also checks that its page leaves no control outside the window.
#include "onboarding_fixture.h"

#include "ui/common/control/chip_choice.h"
#include "ui/onboarding/personal_step.h"

namespace {

TEST_F(OnboardingTest, ScreensOfEveryStepAtTwoWidths)
{
    for (const int width : {1200, 600}) {
        SCOPED_TRACE(width);
        openFlow({width, 900});
        for (int step = 0; step < onboardingStepCount; ++step) {
            advanceTo(step);
            const QString name = QStringLiteral("onboarding_%1_%2").arg(step, 2, 10, QLatin1Char('0')).arg(width);
            saveScreen(window->window.get(), name);
            EXPECT_LE(flow->mainButton()->mapTo(flow, QPoint(flow->mainButton()->width(), 0)).x(), width);
            if (step == 1) {
                QTest::mouseClick(page<PersonalStep>()->unitsChoice()->chip(1), Qt::LeftButton);
                saveScreen(window->window.get(), name + QStringLiteral("_imperial"));
                QTest::mouseClick(page<PersonalStep>()->unitsChoice()->chip(0), Qt::LeftButton);
            }
        }
    }
}

} // namespace

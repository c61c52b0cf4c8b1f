#pragma once
// The first-run setup as the root of a window over a real, empty state, driven through its
// widgets: the buttons of the frame, the fields and cards of each step.
#include "data/app_state/app_state.h"
#include "ui/common/control/choice_card.h"
#include "ui/common/control/num_field.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/state_access.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/onboarding/onboarding_step.h"
#include "ui/onboarding/welcome_step.h"

#include "support/state_fixture.h"
#include "support/ui_fixture.h"
#include "ui/navigator_window.h"
#include "ui/retype.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class OnboardingTest : public UiTest, protected StateFixture {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        state = makeState();
        state->load();
        AppScope::install(state.get());
    }
    void TearDown() override
    {
        window.reset();
        AppScope::install(nullptr);
        state.reset();
        UiTest::TearDown();
    }

    // A fresh flow, as the root shows it at a first start.
    void openFlow(QSize size = {1200, 800})
    {
        window.reset();
        flow = new OnboardingFlow;
        window = std::make_unique<NavigatorWindow>(size, flow);
        settle();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    template <typename Step>
    Step* page() const
    {
        return qobject_cast<Step*>(flow->currentStep());
    }
    template <typename T>
    T* child(const char* name) const
    {
        T* found = flow->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void pressNext()
    {
        QTest::mouseClick(flow->mainButton(), Qt::LeftButton);
        settle();
    }
    void pressBack()
    {
        QTest::mouseClick(flow->backButton(), Qt::LeftButton);
        settle();
    }

    static void retype(QLineEdit* edit, const QString& text) { ::retype(edit, text); }
    static void retype(NumField* field, const QString& text) { ::retype(field->lineEdit(), text); }

    // Goes on with Next, the health notice acknowledged, until `step` shows.
    void advanceTo(int step)
    {
        while (flow->step() < step) {
            if (flow->step() == 0 && !flow->draft().ack)
                page<WelcomeStep>()->ackCard()->click();
            const int from = flow->step();
            pressNext();
            ASSERT_EQ(flow->step(), from + 1) << "refused: " << flow->warning().toStdString();
        }
    }

    QString warningShown() const
    {
        auto* banner = flow->findChild<InfoBanner*>(QStringLiteral("stepWarning"));
        return banner && banner->isVisible() ? banner->text() : QString();
    }

    std::unique_ptr<AppState> state;
    std::unique_ptr<NavigatorWindow> window;
    OnboardingFlow* flow = nullptr;
};

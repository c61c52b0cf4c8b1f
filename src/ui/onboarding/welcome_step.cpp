/*
 * Shows the introduction and the health notice, then a card that switches the acknowledgement on
 * and off. The answer lives in the flow's draft, not in the card: a click changes the draft and
 * asks the flow to redraw, and refresh() sets the card from the draft.
 */
#include "ui/onboarding/welcome_step.h"

#include "ui/common/control/choice_card.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/text_icon/app_icon.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

WelcomeStep::WelcomeStep(OnboardingFlow& flow, QWidget* parent) : OnboardingStep(parent), flow_(flow)
{
    QVBoxLayout* col = column();
    col->addSpacing(8);
    col->addWidget(makeAppIcon(112, 20), 0, Qt::AlignHCenter);
    col->addSpacing(16);
    col->addWidget(textLabel(tr("Welcome to Tandelo"), TdTextRole::headlineSmall, {.wrap = true}));
    col->addWidget(textLabel(tr("Eat well, track smart and reach your goals. In a few short steps we'll set up "
                                "calorie and macro targets that fit your body and your goal, then help you "
                                "answer one question every day:"),
                             TdTextRole::bodyLarge, {.wrap = true}));
    QLabel* question = textLabel(tr("\"What should I eat next?\""), TdTextRole::titleLarge, {.wrap = true});
    TdTheme::setTextTone(question, TdTextTone::primary);
    col->addWidget(question);
    col->addSpacing(8);
    col->addWidget(new InfoBanner(
        tr("Tandelo is a nutrition and wellness tool, not a medical device. It does not diagnose, treat or "
           "prevent any condition. Calorie, macro and exercise figures are estimates. If you are pregnant or "
           "breastfeeding, under 18, have a medical condition such as diabetes, kidney, heart or liver disease, "
           "take medication that can be affected by diet (for example insulin or blood-pressure medication), or "
           "have a history of disordered eating, please get individual guidance from a doctor or registered "
           "dietitian before changing how you eat."),
        MaterialIcon::healthAndSafety));
    col->addSpacing(8);
    ack_ = new ChoiceCard(tr("I understand"),
                          tr("Tandelo gives general information and estimates, not medical advice."), true);
    ack_->setObjectName(QStringLiteral("ackCard"));
    connect(ack_, &ChoiceCard::clicked, this, [this] {
        // Flips the stored answer, so a second click takes the acknowledgement back; the card
        // itself follows in refresh().
        flow_.draft().ack = !flow_.draft().ack;
        // A message left by Next may no longer hold once the answer has changed; Next checks the
        // step again.
        flow_.clearWarning();
        flow_.redraw();
    });
    col->addWidget(ack_);
    // Needs ack_, so it comes after the card is made. It shows an acknowledgement already in the
    // draft, as when the user comes back to this page.
    refresh();
}

void WelcomeStep::refresh()
{
    ack_->setSelected(flow_.draft().ack);
}

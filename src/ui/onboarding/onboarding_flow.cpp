#include "ui/onboarding/onboarding_flow.h"

#include "core/theme.h"
#include "data/app_state/app_state.h"
#include "ui/common/state_access.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OnboardingFlow::OnboardingFlow(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto* title = new QLabel(QStringLiteral("Welcome to Tandelo"));
    TdTheme::setTextRole(title, TdTextRole::headlineMedium);
    title->setAlignment(Qt::AlignCenter);
    auto* note = new QLabel(QStringLiteral("The guided setup is not there yet. Start with a default profile "
                                           "and the targets recommended for it; you can change both later."));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setMaximumWidth(520);
    auto* start = new QPushButton(QStringLiteral("Get Started"));
    start->setObjectName(QStringLiteral("getStarted"));
    layout->addWidget(title);
    layout->addSpacing(12);
    layout->addWidget(note, 0, Qt::AlignHCenter);
    layout->addSpacing(24);
    layout->addWidget(start, 0, Qt::AlignHCenter);
    layout->addStretch(2);

    connect(start, &QPushButton::clicked, this, [] {
        AppState& state = StateAccess::appRead();
        Profile profile = state.profile;
        profile.disclaimer = true;
        const Targets targets = state.recommendedTargets(profile);
        // The root shows the shell when this notifies.
        state.completeOnboarding(std::move(profile), targets);
    });
}

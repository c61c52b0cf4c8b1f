#pragma once
// Stand-in of the first-run flow: it sets the profile up with the defaults and the
// recommended targets, so the application can be used until the real steps exist.
#include <QWidget>

class OnboardingFlow : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingFlow(QWidget* parent = nullptr);
};

/*
 * Sets up the single top-to-bottom column of a setup page and the two text blocks, lead and
 * heading, that derived steps append to it.
 */
#include "ui/onboarding/onboarding_step.h"

#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QVBoxLayout>

OnboardingStep::OnboardingStep(QWidget* parent) : QWidget(parent)
{
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
}

void OnboardingStep::addLead(const QString& text)
{
    column_->addWidget(textLabel(text, TdTextRole::bodyLarge, {.wrap = true, .objectName = QStringLiteral("lead")}));
    column_->addSpacing(8); // 16 with the column's spacing
}

QLabel* OnboardingStep::addHeading(const QString& text)
{
    QLabel* heading = textLabel(text, TdTextRole::titleMedium, {.wrap = true});
    // Added to the column's own 8, so a heading stands 16 below the group before it.
    column_->addSpacing(8);
    column_->addWidget(heading);
    return heading;
}

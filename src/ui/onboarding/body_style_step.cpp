/*
 * Lets the user pick a picture of their present build or leave the question open. Picker and clear
 * button both go through choose(), which writes the draft and has the flow call refresh() on the
 * page shown, so the widgets follow the draft.
 */
#include "ui/onboarding/body_style_step.h"

#include "ui/common/list_card/info_banner.h"
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/onboarding/onboarding_flow.h"
#include "ui/theme/theme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BodyStyleStep::BodyStyleStep(OnboardingFlow& flow, QWidget* parent) : OnboardingStep(parent), flow_(flow)
{
    const Profile& profile = flow_.draft().profile;
    column()->addWidget(textLabel(tr("Select your current body type"), TdTextRole::titleMedium, {.wrap = true}));
    column()->addWidget(textLabel(tr("Choose the image that looks most like you right now. It is saved as your "
                                     "starting point so you can compare later."),
                                  TdTextRole::bodyLarge, {.wrap = true}));
    column()->addWidget(new InfoBanner(tr("This choice is for visual progress tracking and motivation only. It is "
                                          "not used to calculate body fat, calories or macros, and you can update "
                                          "it later or skip it.")));
    column()->addSpacing(8);
    picker_ = new BodyStylePicker(profile.sex, profile.startBody, [this](BodyStyle style) { choose(style); });
    column()->addWidget(picker_);
    clear_ = new QPushButton(tr("Clear selection"));
    clear_->setObjectName(QStringLiteral("clearBodyStyle"));
    TdTheme::setComponent(clear_, TdComponent::textButton);
    connect(clear_, &QPushButton::clicked, this, [this] { choose(std::nullopt); });
    column()->addWidget(clear_, 0, Qt::AlignLeft);
    // Called directly, because this page is not the flow's current one until it is built; both
    // widgets must exist by now.
    refresh();
}

// Start and current style are set together so that they agree at the outset; nullopt clears both.
void BodyStyleStep::choose(std::optional<BodyStyle> style)
{
    Profile& profile = flow_.draft().profile;
    profile.startBody = style;
    profile.currentBody = style;
    flow_.redraw();
}

void BodyStyleStep::refresh()
{
    const std::optional<BodyStyle> chosen = flow_.draft().profile.startBody;
    picker_->setSelected(chosen);
    // The clear button shows only while there is a choice to clear.
    clear_->setVisible(chosen.has_value());
}

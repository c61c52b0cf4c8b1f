/*
 * Lets the user pick one picture, then hands the pick back as the page's result. The picker
 * reports each choice to select, which keeps it in selected_ and enables the Save button; a click
 * on Save finishes the page with that value. chooseBodyStyle wraps the whole round: it opens the
 * page with the profile's values and stores what comes back.
 */
#include "ui/progress/body_style_screen.h"

#include "data/app_state/app_state.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/nutrition/body_style_picker.h"
#include "ui/common/page/guarded.h"
#include "ui/common/page/navigator.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/progress/body_style_store.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The bottom bar, its button at the end of the page's column.
QWidget* saveBar(QPushButton* save)
{
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("bodyStyleBar"));
    // Capped so that on a wide window the bar does not stretch past the page body's default width.
    bar->setMaximumWidth(PageBody::defaultMaxWidth);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 8, 16, 16);
    row->addStretch(1);
    row->addWidget(save);
    auto* footer = new QWidget;
    auto* centre = new QHBoxLayout(footer);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(bar, 1);
    return footer;
}

} // namespace

BodyStyleScreen::BodyStyleScreen(Sex sex, std::optional<BodyStyle> style, QWidget* parent)
    : ResultPage(tr("Current Body Style"), parent), selected_(style)
{
    setObjectName(QStringLiteral("bodyStyleScreen"));
    auto* body = new PageBody;
    body->addWidget(
        textLabel(tr("Choose the image that looks most like you right now."), TdTextRole::bodyLarge, {.wrap = true}));
    // Inserted before the column's last item: with 3 items the gap takes index 2 and the old last
    // one moves to 3.
    body->column()->insertSpacing(body->column()->count() - 1, 8);
    body->addWidget(new InfoBanner(tr("Your starting selection is kept for comparison. This is for visual tracking "
                                      "only and does not change any calculation.")));
    body->column()->insertSpacing(body->column()->count() - 1, 16);
    picker_ = new BodyStylePicker(sex, style, [this](BodyStyle chosen) { select(chosen); });
    picker_->setObjectName(QStringLiteral("bodyStylePicker"));
    body->addWidget(picker_);
    setBody(body);

    save_ = new QPushButton(tr("Save"));
    save_->setObjectName(QStringLiteral("bodyStyleSave"));
    TdTheme::setComponent(save_, TdComponent::filledButton);
    // Without a style Save waits for select; with one, it can be saved again unchanged.
    save_->setEnabled(selected_.has_value());
    connect(save_, &QPushButton::clicked, this, [this] {
        if (selected_)
            finish(*selected_);
    });
    setFooter(saveBar(save_));
}

void BodyStyleScreen::select(BodyStyle style)
{
    selected_ = style;
    save_->setEnabled(true);
}

void chooseBodyStyle(QWidget* opener)
{
    // Sex and style are copied into the page, which does not follow later changes of the profile.
    const Profile& profile = StateAccess::appRead().profile;
    Navigator::of(opener)->push(new BodyStyleScreen(profile.sex, profile.currentBody),
                                guarded(opener, [](std::optional<BodyStyle> style) {
                                    // An empty result leaves the profile as it was.
                                    if (style)
                                        storeBodyStyle(StateAccess::appRead(), *style);
                                }));
}

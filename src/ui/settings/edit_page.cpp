/*
 * Carries an edit from a copied profile to the stored one. The page's builder receives a reference
 * to draft_ and a callback for changes; save checks the draft, stores it and then closes the page,
 * either directly or once the offer of new targets is answered. The free functions give other
 * settings pages the same footer and the same way of closing.
 */
#include "ui/settings/edit_page.h"

#include "data/app_state/app_state.h"
#include "domain/calc/macro_calculator.h"
#include "ui/common/behaviour/submit_on_enter.h"
#include "ui/common/list_card/info_banner.h"
#include "ui/common/page/page_body.h"
#include "ui/common/page/state_access.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/settings/profile_draft_store.h"
#include "ui/settings/targets_offer.h"
#include "ui/theme/theme.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

EditPage* withName(EditPage* page, const char* objectName)
{
    page->setObjectName(QString::fromLatin1(objectName));
    return page;
}

QPushButton* addSaveFooter(Page* page, std::function<void()> onSave)
{
    auto* save = new QPushButton(EditPage::tr("Save"));
    save->setObjectName(QStringLiteral("settingsSave"));
    TdTheme::setComponent(save, TdComponent::filledButton);
    // The page is the context object, so onSave is not called once the page is destroyed.
    QObject::connect(save, &QPushButton::clicked, page, std::move(onSave));
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("saveFooter"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 16);
    auto* column = new QWidget(row);
    // The 32 is the row's left and right margin of 16 each.
    column->setMaximumWidth(PageBody::defaultMaxWidth - 32);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(save);
    layout->addWidget(column, 1);
    page->setFooter(row);
    return save;
}

EditPage::EditPage(const QString& title, const BuildContent& build, Validate validate, bool recalculates,
                   QWidget* parent)
    : Page(title, parent),
      // A deep copy through the stored form, so that nothing the page edits is shared.
      draft_(Profile::fromJson(StateAccess::appRead().profile.toJson())), validate_(std::move(validate)),
      recalculates_(recalculates)
{
    auto* body = new PageBody;
    body->setObjectName(QStringLiteral("editPageBody"));
    // The build function must not call the callback while it runs: changed writes to the banner,
    // which is created only below.
    const Content content = build(draft_, [this] { changed(); });
    refresh_ = content.refresh;
    if (content.view)
        body->addWidget(content.view);

    // The box holds the gap of 12 above the banner, so hiding it removes the gap as well.
    bannerBox_ = new QWidget;
    auto* bannerColumn = new QVBoxLayout(bannerBox_);
    bannerColumn->setContentsMargins(0, 12, 0, 0);
    banner_ = new InfoBanner({}, MaterialIcon::warning, true, bannerBox_);
    banner_->setObjectName(QStringLiteral("editPageError"));
    bannerColumn->addWidget(banner_);
    bannerBox_->hide();
    body->addWidget(bannerBox_);
    setBody(body);

    save_ = addSaveFooter(this, [this] { save(); });
    submitOnEnter(this, [this] { save(); });
}

QString EditPage::error() const
{
    // isHidden looks at the box's own flag, so a message counts even while the page is not on
    // screen.
    return bannerBox_->isHidden() ? QString() : banner_->text();
}

void EditPage::setError(const QString& message)
{
    banner_->setText(message);
    bannerBox_->setVisible(!message.isEmpty());
}

void EditPage::changed()
{
    setError({});
    if (refresh_)
        refresh_();
}

void EditPage::save()
{
    // Enter or another click during an open offer would store the draft again and could open a
    // second offer.
    if (offerOpen_)
        return;
    if (validate_) {
        if (const std::optional<QString> message = validate_(draft_)) {
            setError(*message);
            return;
        }
    }
    setError({});
    AppState& state = StateAccess::appRead();
    storeProfileDraft(state, draft_);
    if (!recalculates_) {
        closeSaved(this);
        return;
    }
    // The draft has to be stored before this: the recommendation is asked of the state, not of
    // draft_.
    const Targets current = state.targets();
    const Targets next = MacroCalculator::applyOverrides(state.recommendedTargets(), current);
    if (!targetsMovedEnough(current, next)) {
        closeSaved(this);
        return;
    }
    offerOpen_ = true;
    // The answer may come after the page is gone. An accepted offer is still stored, from the copy
    // of next; only the closing is skipped.
    openTargetsOffer(this, current, next, [page = QPointer<EditPage>(this), next](bool accepted) {
        if (accepted)
            StateAccess::appRead().setTargets(next);
        if (page) {
            page->offerOpen_ = false;
            closeSaved(page);
        }
    });
}

void closeSaved(Page* page)
{
    if (!page->isPushed())
        return;
    // Taken before back, after which the page may be gone; the toast needs a widget that stays.
    const QPointer<QWidget> window = page->window();
    page->back();
    if (window)
        toast(window, EditPage::tr("Saved."));
}

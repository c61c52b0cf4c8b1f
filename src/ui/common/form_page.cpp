#include "ui/common/form_page.h"

#include "core/theme.h"
#include "ui/common/page_body.h"
#include "ui/common/submit_on_enter.h"
#include "ui/common/toast.h"

#include <QApplication>
#include <QPushButton>

FormPage::FormPage(const QString& title, QWidget* parent) : Page(title, parent)
{
    submitOnEnter(this, [this] { save(); });
    focusFollower_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { showFocused(now); });
}

// The focus leaves the children as they go, after this part of the page is gone.
FormPage::~FormPage()
{
    disconnect(focusFollower_);
}

void FormPage::showFocused(QWidget* focused)
{
    auto* body = qobject_cast<PageBody*>(this->body());
    if (!focused || !body || !body->columnWidget()->isAncestorOf(focused))
        return;
    // The column's whole view that holds the focus, so that a field's label shows too; only
    // the focused widget (its cursor) when that view is taller than the body.
    QWidget* column = body->columnWidget();
    QWidget* view = focused;
    while (view->parentWidget() != column)
        view = view->parentWidget();
    constexpr int margin = 16;
    if (view->height() + 2 * margin > body->viewport()->height()) {
        body->ensureWidgetVisible(focused, 0, margin);
        return;
    }
    // By its rectangle: ensureWidgetVisible would keep only the cursor of a text field in view.
    const QRect shown(view->mapTo(column, QPoint(0, 0)), view->size());
    body->ensureVisible(shown.left(), shown.center().y(), 0, shown.height() / 2 + margin);
}

void FormPage::addCheck(std::function<bool()> check)
{
    checks_.push_back(std::move(check));
}

QPushButton* FormPage::makeSaveButton(const QString& label, QWidget* parent)
{
    saveButton_ = new QPushButton(label, parent ? parent : this);
    saveButton_->setObjectName(QStringLiteral("formSave"));
    TdTheme::setComponent(saveButton_, TdComponent::filledButton);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    return saveButton_;
}

bool FormPage::save()
{
    bool valid = true;
    for (const std::function<bool()>& check : checks_)
        valid = check() && valid; // every field shows its message, not just the first
    if (!valid)
        return false;
    // The page is deleted later, the window stays: the toast goes there.
    QPointer<QWidget> window = this->window();
    const QString message = savedMessage_;
    if (!submit())
        return false;
    if (window && !message.isEmpty())
        toast(window, message);
    return true;
}

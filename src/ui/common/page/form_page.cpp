/*
 * Runs the checks of a form, submits it and reports success. Enter and the save button both lead
 * to save(), which calls submit() only when the checks have all passed.
 */
#include "ui/common/page/form_page.h"

#include "ui/common/behaviour/submit_on_enter.h"
#include "ui/common/sheet_dialog/toast.h"
#include "ui/theme/theme.h"

#include <QPushButton>

FormPage::FormPage(const QString& title, QWidget* parent) : Page(title, parent)
{
    submitOnEnter(this, [this] { save(); });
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
    // Checks run in the order they were added; with none, the form counts as valid.
    for (const std::function<bool()>& check : checks_)
        valid = check() && valid; // every field shows its message, not just the first
    if (!valid)
        return false;
    // The page is deleted later, the window stays: the toast goes there.
    QPointer<QWidget> window = this->window();
    // Copied before submit(), which closes the page, so the toast needs nothing from it
    // afterwards.
    const QString message = savedMessage_;
    if (!submit())
        return false;
    if (window && !message.isEmpty())
        toast(window, message);
    return true;
}

#include "ui/common/control/field_message.h"

#include "ui/common/behaviour/announcement.h"
#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>

FieldMessage::FieldMessage(QWidget* field, QWidget* parent, const QString& objectName)
    : field_(field), label_(textLabel({}, TdTextRole::bodySmall, {.wrap = true, .objectName = objectName}, parent))
{
    TdTheme::setTextTone(label_, TdTextTone::muted);
    label_->hide();
}

void FieldMessage::setCaption(const QString& caption)
{
    caption_ = caption;
    show();
}

void FieldMessage::setError(const QString& error)
{
    // A new error is heard once: in the focused field as its description changes, else
    // announced (a form's Save shows the errors of fields away from the focus).
    const bool spoken = !error.isEmpty() && error != error_ && !field_->hasFocus();
    error_ = error;
    show();
    if (spoken)
        announce(field_, error);
}

void FieldMessage::setDescription(const QString& description)
{
    description_ = description;
    show();
}

void FieldMessage::show()
{
    const bool hasError = !error_.isEmpty();
    label_->setText(hasError ? error_ : caption_);
    label_->setVisible(!label_->text().isEmpty());
    TdTheme::setTextTone(label_, hasError ? TdTextTone::error : TdTextTone::muted);
    if (field_->property("hasError").toBool() != hasError) {
        field_->setProperty("hasError", hasError);
        TdTheme::restyle(field_);
    }
    field_->setAccessibleDescription(hasError ? error_ : description_);
}

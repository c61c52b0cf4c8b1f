/*
 * Makes a field's label and ties the two together, for the keyboard and for assistive technology.
 */
#include "ui/common/field_label.h"

#include "core/theme.h"

#include <QLabel>

QLabel* makeFieldLabel(const QString& text, QWidget* field, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("fieldLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setBuddy(field);
    TdTheme::setTextRole(label, TdTextRole::labelLarge);
    // Unlike setBuddy, this needs a field that is not null.
    field->setAccessibleName(text);
    return label;
}

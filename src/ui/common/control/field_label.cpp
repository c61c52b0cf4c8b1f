/*
 * Makes a field's label its buddy and copies the text once, so a later change of text must update
 * both.
 */
#include "ui/common/control/field_label.h"

#include "ui/common/text_icon/text_label.h"

#include <QLabel>

QLabel* makeFieldLabel(const QString& text, QWidget* field, QWidget* parent)
{
    QLabel* label =
        textLabel(text, TdTextRole::labelLarge, {.wrap = true, .objectName = QStringLiteral("fieldLabel")}, parent);
    label->setBuddy(field);
    field->setAccessibleName(text);
    return label;
}

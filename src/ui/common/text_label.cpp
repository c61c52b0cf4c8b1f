/*
 * Makes a plain-text label styled by a theme role, picking the label class by whether the text
 * wraps and applying the options before the text is set.
 */
#include "ui/common/text_label.h"

#include "core/theme.h"
#include "ui/common/accessible_leaf.h"
#include "ui/common/wrapped_label.h"

#include <QLabel>

QLabel* textLabel(const QString& text, TdTextRole role, const TextLabelOptions& options, QWidget* parent)
{
    QLabel* label = options.wrap ? new WrappedLabel(parent) : new QLabel(parent);
    if (options.heading)
        markHeading(label);
    // With the format fixed first, setText() has no need to test for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(options.wrap);
    if (options.alignment)
        label->setAlignment(options.alignment);
    if (!options.objectName.isEmpty())
        label->setObjectName(options.objectName);
    TdTheme::setTextRole(label, role);
    label->setText(text);
    return label;
}

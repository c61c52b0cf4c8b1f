#include "ui/common/text_label.h"

#include "core/theme.h"

#include <QLabel>

QLabel* textLabel(const QString& text, TdTextRole role, const TextLabelOptions& options, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(options.wrap);
    if (options.alignment)
        label->setAlignment(options.alignment);
    if (!options.objectName.isEmpty())
        label->setObjectName(options.objectName);
    TdTheme::setTextRole(label, role);
    return label;
}

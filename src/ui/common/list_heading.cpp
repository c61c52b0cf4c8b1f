#include "ui/common/list_heading.h"

#include "core/theme.h"
#include "ui/common/accessible_leaf.h"
#include "ui/common/text_label.h"

#include <QLabel>

QLabel* listHeading(const QString& title, QWidget* parent)
{
    QLabel* heading =
        textLabel({}, TdTextRole::titleSmall, {.wrap = true, .objectName = QStringLiteral("listHeading")}, parent);
    TdTheme::setTextTone(heading, TdTextTone::primary);
    // The rows' text starts 12 in; a heading starts a group, so more room above than below.
    heading->setContentsMargins(12, 16, 12, 8);
    // Marked before it has a text: setting one may already make assistive technology's
    // node of it, and that node keeps the role it was made with.
    markHeading(heading);
    heading->setText(title);
    return heading;
}

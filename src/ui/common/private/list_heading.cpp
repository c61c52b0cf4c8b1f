#include "ui/common/private/list_heading.h"

#include "ui/common/text_icon/text_label.h"
#include "ui/theme/theme.h"

#include <QLabel>

QLabel* listHeading(const QString& title, QWidget* parent)
{
    QLabel* heading = textLabel(title, TdTextRole::titleSmall,
                                {.wrap = true, .objectName = QStringLiteral("listHeading"), .heading = true}, parent);
    TdTheme::setTextTone(heading, TdTextTone::primary);
    // The rows' text starts 12 in; a heading starts a group, so more room above than below.
    heading->setContentsMargins(12, 16, 12, 8);
    return heading;
}

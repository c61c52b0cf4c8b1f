#include "ui/common/text_icon/plain_tool_tip.h"

#include <QString>
#include <QTextDocument>
#include <QWidget>

void setPlainToolTip(QWidget* widget, const QString& text)
{
    // The test Qt makes before it shows a tooltip as rich text. The paragraph keeps the
    // spaces and line breaks that a plain tooltip shows.
    if (!Qt::mightBeRichText(text)) {
        widget->setToolTip(text);
        return;
    }
    widget->setToolTip(QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
                       QStringLiteral("</p>"));
}

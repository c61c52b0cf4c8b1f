#include "ui/common/plain_tool_tip.h"

#include <QTextDocument>
#include <QWidget>

QString plainToolTip(const QString& text)
{
    // The test Qt makes before it shows a tooltip as rich text; a text that passes it shows
    // as written, and the markup of one that does not is written out. The paragraph keeps
    // the spaces and line breaks a plain tooltip shows.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

void setPlainToolTip(QWidget* widget, const QString& text)
{
    widget->setToolTip(plainToolTip(text));
}

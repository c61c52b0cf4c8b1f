/*
 * Builds plain-text labels styled by a theme role, and finds the height a role needs for a number
 * of lines by measuring a sample text.
 */
#include "ui/common/text_icon/text_label.h"

#include "ui/common/behaviour/accessible_leaf.h"
#include "ui/common/private/wrapped_label.h"
#include "ui/theme/theme.h"

#include <QFontMetrics>
#include <QLabel>

QLabel* textLabel(const QString& text, TdTextRole role, const TextLabelOptions& options, QWidget* parent)
{
    QLabel* label = options.wrap ? new WrappedLabel(parent) : new QLabel(parent);
    if (options.heading)
        markHeading(label);
    // Fixed before setText(), so the text isn't tested for markup under QLabel's default automatic
    // format.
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

int labelLinesHeight(TdTextRole role, int lines)
{
    // Three lines measure "X\nX\nX"; a count of zero or less still measures one line.
    QString text = QStringLiteral("X");
    for (int i = 1; i < lines; ++i)
        text += QStringLiteral("\nX");
    // As a label lays out plain text: line by line, each as high as the font's line.
    return QFontMetrics(TdTheme::text()[role].font())
        .boundingRect(QRect(0, 0, 1 << 16, 1 << 16), Qt::AlignLeft | Qt::AlignTop, text)
        .height();
}

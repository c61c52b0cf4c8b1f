#include "ui/common/control/multi_line_edit.h"

#include "ui/theme/theme.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextDocument>

QPlainTextEdit* makeMultiLineEdit(int lines, QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    edit->setInputMethodHints(Qt::ImhMultiLine);
    // The lines in the font the theme gives text fields (the widget has it only once
    // polished), the field's padding and border, and the document's own margin.
    const int lineSpacing = QFontMetrics(TdTheme::text()[TdTextRole::bodyLarge].font()).lineSpacing();
    const int height = lineSpacing * lines + 2 * (13 + 1) + qRound(2 * edit->document()->documentMargin());
    edit->setFixedHeight(height);
    return edit;
}

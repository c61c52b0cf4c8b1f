#include "ui/common/multi_line_edit.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QPlainTextEdit* makeMultiLineEdit(int lines, QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setTabChangesFocus(true);
    edit->setInputMethodHints(Qt::ImhMultiLine);
    // The lines, the style sheet's padding and border, and the document's own margin.
    const int height =
        edit->fontMetrics().lineSpacing() * lines + 2 * (13 + 1) + qRound(2 * edit->document()->documentMargin());
    edit->setFixedHeight(height);
    return edit;
}

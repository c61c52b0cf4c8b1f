#pragma once
// What a person reads in a view: a label's text as the label shows it (its markup rendered
// where the label reads its text as rich text, the marks of a shortcut key dropped where it
// names a buddy), a button's text without those marks, and the tooltip a widget shows when
// pointed at, as the tooltip window shows it.
#include <QAbstractButton>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

inline bool showsAsRichText(const QLabel& label)
{
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// "&&" shows as "&", and "&x" as an underlined x.
inline QString withoutShortcutMarks(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

inline QString shownText(const QLabel& label)
{
    if (showsAsRichText(label)) {
        QTextDocument rendered;
        rendered.setHtml(label.text());
        return rendered.toPlainText();
    }
    return label.buddy() ? withoutShortcutMarks(label.text()) : label.text();
}

inline QString shownText(const QAbstractButton& button)
{
    return withoutShortcutMarks(button.text());
}

// The tooltip shown on pointing at the middle of `widget`; empty when none shows.
inline QString shownToolTip(QWidget& widget)
{
    if (widget.toolTip().isEmpty())
        return {}; // no tooltip opens (one still fading out would be read otherwise)
    const QPoint at = widget.rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget.mapToGlobal(at));
    QApplication::sendEvent(&widget, &help);
    QString shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<QLabel*>(window);
        if (tip && tip->objectName() == QLatin1String("qtooltip_label") && tip->isVisible())
            shown = shownText(*tip);
    }
    QToolTip::hideText();
    return shown;
}

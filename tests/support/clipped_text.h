#pragma once
// Whether any shown label under a view is cut: a wrapping label lower than its text needs
// at its width, or a one-line label narrower or lower than its text.
#include <QLabel>
#include <QStringList>
#include <QWidget>

inline QStringList clippedLabels(const QWidget* root)
{
    QStringList cut;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                            : label->width() >= label->sizeHint().width() &&
                                                  label->height() >= label->sizeHint().height();
        if (!fits)
            cut << label->objectName() + QStringLiteral(" \"") + label->text() + QStringLiteral("\" ") +
                       QString::number(label->width()) + QLatin1Char('x') + QString::number(label->height());
    }
    return cut;
}

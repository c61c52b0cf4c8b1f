#pragma once
// Whether any shown text under a view is cut: a wrapping label lower than its text needs
// at its width, a one-line label or a push button narrower or lower than its text; or a label
// or a button with a text reaching out of a parent that cannot scroll it into view that way.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace clipped_text_detail {

inline QString describe(const QWidget* view, const QString& text)
{
    return view->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\" ") + QString::number(view->width()) +
           QLatin1Char('x') + QString::number(view->height());
}

// Which ways `parent` lets its children reach beyond it: a scroll area's viewport the ways its
// scroll bars move it.
inline std::pair<bool, bool> scrollsAcrossAndDown(const QWidget* parent)
{
    const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
    if (!area || area->viewport() != parent)
        return {false, false};
    auto scrolls = [](Qt::ScrollBarPolicy policy, const QScrollBar* bar) {
        return policy != Qt::ScrollBarAlwaysOff && bar->maximum() > 0;
    };
    return {scrolls(area->horizontalScrollBarPolicy(), area->horizontalScrollBar()),
            scrolls(area->verticalScrollBarPolicy(), area->verticalScrollBar())};
}

// The ancestor up to `root` that cuts `view`, or null. The content of a scroll area reaches
// out of the viewport the ways it scrolls, and so may all in it.
inline const QWidget* cuttingParent(const QWidget* view, const QWidget* root)
{
    bool across = false, down = false;
    for (const QWidget* p = view->parentWidget(); p; p = p->parentWidget()) {
        const auto [scrollsAcross, scrollsDown] = scrollsAcrossAndDown(p);
        across = across || scrollsAcross;
        down = down || scrollsDown;
        const QRect inParent(view->mapTo(p, QPoint()), view->size());
        const QRect room = p->rect();
        const bool outAcross = inParent.left() < room.left() || inParent.right() > room.right();
        const bool outDown = inParent.top() < room.top() || inParent.bottom() > room.bottom();
        if ((outAcross && !across) || (outDown && !down))
            return p;
        if (p == root)
            break;
    }
    return nullptr;
}

} // namespace clipped_text_detail

inline QStringList clippedLabels(const QWidget* root)
{
    using namespace clipped_text_detail;
    QStringList cut;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap() ? label->height() >= label->heightForWidth(label->width())
                                            : label->width() >= label->sizeHint().width() &&
                                                  label->height() >= label->sizeHint().height();
        if (!fits)
            cut << describe(label, label->text());
        else if (const QWidget* parent = cuttingParent(label, root))
            cut << describe(label, label->text()) + QStringLiteral(" out of ") + parent->objectName();
    }
    for (const QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty())
            continue;
        // A push button never shortens its text: squeezed under its size, it cuts it.
        const bool squeezed =
            qobject_cast<const QPushButton*>(button) &&
            (button->width() < button->sizeHint().width() || button->height() < button->sizeHint().height());
        if (squeezed)
            cut << describe(button, button->text());
        else if (const QWidget* parent = cuttingParent(button, root))
            cut << describe(button, button->text()) + QStringLiteral(" out of ") + parent->objectName();
    }
    return cut;
}

/*
 * Finds the nearest page or sheet around a widget, itself included, falling back to its window;
 * null gives null.
 */
#include "ui/common/answer_owner.h"

#include "ui/common/bottom_sheet.h"
#include "ui/common/page.h"

#include <QWidget>

const QObject* answerOwner(const QWidget* context)
{
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (qobject_cast<const Page*>(w) || qobject_cast<const BottomSheet*>(w))
            return w;
    }
    return context ? context->window() : nullptr;
}

/*
 * Climbs from a view, itself included, to the nearest page or sheet, else gives its window, or
 * null without a view.
 */
#include "ui/common/private/answer_owner.h"

#include "ui/common/page/page.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"

#include <QWidget>

const QObject* answerOwner(const QWidget* context)
{
    for (const QWidget* w = context; w; w = w->parentWidget()) {
        if (qobject_cast<const Page*>(w) || qobject_cast<const BottomSheet*>(w))
            return w;
    }
    return context ? context->window() : nullptr;
}

#include "ui/shell/load_completion.h"

#include "data/app_state/app_state.h"
#include "ui/common/behaviour/first_paint.h"

#include <QWidget>

void completeLoadAfterFirstFrame(AppState& state, QWidget& window)
{
    if (!state.loadPending())
        return;
    // The watches of the first paint queue their work in the reverse order of their
    // installing (the last event filter sees the paint first): installed after the window's
    // pages, the reading starts before what they wait to do.
    afterFirstPaint(&window, [&state] { state.whenLoadCompleted([] {}); });
}

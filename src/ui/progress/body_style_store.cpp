/*
 * Writes the style and its date in one profile update, filling the starting style only while
 * empty.
 */
#include "ui/progress/body_style_store.h"

#include "data/app_state/app_state.h"

void storeBodyStyle(AppState& state, BodyStyle style)
{
    const QString today = state.today();
    state.updateProfile([style, &today](Profile& p) {
        p.currentBody = style;
        if (!p.startBody)
            p.startBody = style;
        p.bodyDate = today;
    });
}

/*
 * Pops to the navigator's root and selects the tab there, or on the nearest TabHost among the view
 * and its ancestors.
 */
#include "ui/common/page/shell_nav.h"

#include "ui/common/page/navigator.h"

namespace ShellNav {

void to(const QWidget* context, int tab)
{
    Navigator* nav = Navigator::of(context);
    TabHost* host = nullptr;
    if (nav) {
        nav->popToRoot();
        host = dynamic_cast<TabHost*>(nav->root());
    }
    for (const QWidget* w = context; w && !host; w = w->parentWidget())
        host = dynamic_cast<TabHost*>(const_cast<QWidget*>(w));
    // Without a host no tab is selected, though pages may already be popped.
    if (host)
        host->select(tab);
}

} // namespace ShellNav

/*
 * Binds the find and help keys to the window. A key press first checks that the shell is the
 * navigator's root and no sheet is open, and only then runs its action on the navigator.
 */
#include "ui/shell/desktop_shortcuts.h"

#include "ui/about/help_screen.h"
#include "ui/common/behaviour/desktop_keys.h"
#include "ui/common/control/search_field.h"
#include "ui/common/page/navigator.h"
#include "ui/common/sheet_dialog/bottom_sheet.h"
#include "ui/search/search_screen.h"
#include "ui/shell/shell.h"

#include <QPointer>
#include <QShortcut>

namespace {

// The shell's pages, with nothing over them.
bool pagesInReach(const Navigator& navigator)
{
    return qobject_cast<Shell*>(navigator.root()) && !BottomSheet::topOf(&navigator);
}

void findOnPage(Navigator& navigator)
{
    QWidget* page = navigator.shownPage();
    for (SearchField* field : page ? page->findChildren<SearchField*>() : QList<SearchField*>()) {
        // The first field that is enabled and not hidden within the page wins; one on a hidden
        // part of the page is passed over.
        if (field->isVisibleTo(page) && field->isEnabled()) {
            field->setFocus(Qt::ShortcutFocusReason);
            field->selectAll(); // what is typed next searches anew
            return;
        }
    }
    navigator.push(new SearchScreen);
}

void openHelp(Navigator& navigator)
{
    // Pressing the key again on the help page must not stack a second one.
    if (!qobject_cast<HelpScreen*>(navigator.top()))
        navigator.push(new HelpScreen);
}

} // namespace

void addDesktopShortcuts(QWidget& window, Navigator& navigator)
{
    // The shortcuts belong to the window and may outlast the navigator, so it is watched through a
    // QPointer and tested at each press.
    const QPointer<Navigator> pages(&navigator);
    const auto add = [&window, pages](const QKeySequence& keys, void (*action)(Navigator&)) {
        auto* shortcut = new QShortcut(keys, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, [pages, action] {
            if (pages && pagesInReach(*pages))
                action(*pages);
        });
    };
    add(DesktopKeys::find(), &findOnPage);
    add(DesktopKeys::help(), &openHelp);
}

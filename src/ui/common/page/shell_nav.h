#pragma once
// Moving between the shell's tabs from any view: the screens know the tabs by number and
// the shell by this interface alone, so that ui/common never includes the shell.
#include <QWidget>

enum ShellTab { homeTab = 0, mealsTab = 1, recipesTab = 2, exerciseTab = 3, progressTab = 4, moreTab = 5 };

// What the shell offers the views inside it.
class TabHost {
public:
    virtual ~TabHost() = default;
    virtual void select(int tab) = 0;
    // The tab's view in sight, where the focus goes when nothing else holds it.
    virtual QWidget* shownTab() const { return nullptr; }
};

namespace ShellNav {
// Closes the pages pushed over the shell, then shows `tab`; works from a view inside the
// shell and from a pushed page alike.
void to(const QWidget* context, int tab);
} // namespace ShellNav

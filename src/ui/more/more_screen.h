#pragma once
// The More tab: a tile for every screen that has no tab of its own; a tile pushes its screen.
// The grid uses the tab's whole width: three columns from 1000 wide, two from 640, else one.

#include "ui/common/page/page.h"

class MoreScreen : public Page {
    Q_OBJECT
public:
    static int columnsForWidth(int width) { return width >= 1000 ? 3 : width >= 640 ? 2 : 1; }

    explicit MoreScreen(QWidget* parent = nullptr);
};

#pragma once
// The More tab until its hub of tiles exists: it says so, and opens the pages that are
// already built.
#include "ui/common/placeholder_screen.h"

class MoreScreen : public PlaceholderScreen {
    Q_OBJECT
public:
    explicit MoreScreen(QWidget* parent = nullptr);
};

#pragma once
#include "ui/common/placeholder_screen.h"

class MoreScreen : public PlaceholderScreen {
    Q_OBJECT
public:
    explicit MoreScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("More"),
                            QStringLiteral("History, planner, shopping list, favourites, articles and settings."),
                            parent)
    {
    }
};

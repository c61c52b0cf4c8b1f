#pragma once
#include "ui/shell/placeholder_screen.h"

class HomeScreen : public PlaceholderScreen {
    Q_OBJECT
public:
    explicit HomeScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Home"), QStringLiteral("Your day at a glance: targets, what is left, water, activity and meals."), parent)
    {
    }

};

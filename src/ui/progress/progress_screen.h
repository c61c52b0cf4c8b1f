#pragma once
#include "ui/common/placeholder_screen.h"

class ProgressScreen : public PlaceholderScreen {
    Q_OBJECT
public:
    explicit ProgressScreen(QWidget* parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Progress"),
                            QStringLiteral("Weight chart, trend, weekly summary and achievements."), parent)
    {
    }
};

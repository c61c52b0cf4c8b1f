#pragma once
#include "ui/common/page.h"
#include "ui/common/placeholder_screen.h"

class WhatCanIEatScreen : public Page {
    Q_OBJECT
public:
    explicit WhatCanIEatScreen(QWidget* parent = nullptr) : Page(QStringLiteral("What Can I Eat?"), parent)
    {
        setBody(makePlaceholderBody(QStringLiteral("What Can I Eat?"),
                                    QStringLiteral("Recipes that fit what is left of today.")));
    }
};

#pragma once
// A read-only reference of the built-in food swaps, one card of rows under each heading.
// It takes nothing, keeps nothing and returns nothing.

#include "ui/common/page/page.h"

class SubstitutionsScreen : public Page {
    Q_OBJECT
public:
    explicit SubstitutionsScreen(QWidget* parent = nullptr);
};

#pragma once
// The outlined "tune" button that opens a recipe filter sheet, with a small dot in the
// error colour at its top right while the filter it opens narrows the recipes.

#include "ui/common/control/icon_button.h"

class RecipeFilterButton : public IconButton {
    Q_OBJECT
public:
    explicit RecipeFilterButton(const QString& name, QWidget* parent = nullptr);

    void setBadgeShown(bool shown);
    bool badgeShown() const;

private:
    QWidget* badge_;
};

#pragma once
// "Dietary Preferences & Allergies": the eating styles, allergies and liked, disliked and
// avoided foods, edited in the page's draft. It recalculates the targets on save (a higher
// protein preference moves them), wherever it was opened from.

#include "ui/settings/edit_page.h"

class FoodPrefsEditor;

class FoodPrefsScreen : public EditPage {
    Q_OBJECT
public:
    explicit FoodPrefsScreen(QWidget* parent = nullptr);

    FoodPrefsEditor* editor() const { return editor_; }

private:
    FoodPrefsEditor* editor_;
};

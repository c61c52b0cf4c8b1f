#pragma once
// One muted line summarising kcal, protein, fat and net carbohydrates, under the rows of
// food, meal and recipe lists: "1,234 kcal · P 45 g · F 80 g · Net 12 g".

#include "domain/nutrients.h"
#include "ui/common/private/wrapped_label.h"

// Wrapped, and measured once per width: a list asks each row its height over and over.
class MacroLine : public WrappedLabel {
    Q_OBJECT
public:
    // `sugarAlcohol` decides the net carbohydrates; callers pass the profile's policy.
    MacroLine(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol, QWidget* parent = nullptr);

    void setNutrients(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol);
};

/*
 * Fills a wrapped label with one muted line of macros. The constructor and later updates both go
 * through setNutrients, which writes the visible and the spoken text from the same figures and
 * policy.
 */
#include "ui/common/chart/macro_line.h"

#include "ui/common/chart/macro_text.h"
#include "ui/theme/theme.h"

MacroLine::MacroLine(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol, QWidget* parent)
    : WrappedLabel(parent) // narrow rows at large text sizes wrap rather than clip
{
    TdTheme::setTextRole(this, TdTextRole::bodySmall);
    TdTheme::setTextTone(this, TdTextTone::muted);
    setNutrients(nutrients, sugarAlcohol);
}

void MacroLine::setNutrients(const Nutrients& nutrients, SugarAlcoholPolicy sugarAlcohol)
{
    setText(MacroText::macroLine(nutrients, sugarAlcohol));
    setAccessibleName(MacroText::spokenMacroLine(nutrients, sugarAlcohol));
}

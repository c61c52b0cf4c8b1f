#pragma once
// A Material glyph as a button's icon in a theme colour, drawn again when the theme changes
// (a QIcon is a picture: without this it would keep the colours of the old mode).

#include "ui/common/chart/theme_color.h"
#include "ui/common/text_icon/material_icon.h"

class QAbstractButton;

// `size` is the glyph's size beside text of the normal size; it grows with the text size.
void setButtonGlyph(QAbstractButton* button, MaterialIcon icon, int size, ThemeColor color);

// Takes the glyph away again.
void clearButtonGlyph(QAbstractButton* button);

// A glyph size of the normal text size, grown like a button's label at the current one.
int glyphSizeForText(int size);

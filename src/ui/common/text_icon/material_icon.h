#pragma once
// Glyphs of the shipped Material Symbols font (assets/fonts/material-symbols.ttf), named as in
// the Material Symbols set. Views draw them as text in that font; IconView and IconButton do
// it for the common cases. The font and the enum are generated from tools/icons/icons.txt:
// add an icon there when a screen needs one.

#include "ui/common/private/material_icon_generated.h"

#include <QFont>
#include <QString>

// The icon font at `pixelSize`; the font is loaded from the resources on first use.
QFont materialIconFont(int pixelSize);

// The glyph as a one-character text, to draw in materialIconFont().
QString materialIconText(MaterialIcon icon);

#pragma once
// A Material glyph as a QIcon, for buttons that take an icon beside their text.

#include "ui/common/text_icon/material_icon.h"

#include <QColor>
#include <QIcon>
#include <QMargins>

// Drawn at twice the size so that it stays sharp on high-density screens. `room` widens the
// icon beside the glyph's square (its top and bottom are not used).
QIcon glyphIcon(MaterialIcon icon, int size, const QColor& color, const QMargins& room = {});

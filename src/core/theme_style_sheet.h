#pragma once
// The application style sheet: the component styles (colours, shapes, spacing, fonts) and
// the fonts of the text roles. What a sheet cannot draw is in core/theme_style.h.

#include <QString>

struct ThemeData;

QString buildStyleSheet(const ThemeData& theme);

/*
 * Reads a role through its member pointer from the current theme, or returns the stored fixed
 * colour.
 */
#include "ui/common/chart/theme_color.h"

QColor ThemeColor::resolve() const
{
    if (const auto* role = std::get_if<QColor TdColors::*>(&source_))
        return TdTheme::td().*(*role);
    if (const auto* role = std::get_if<QColor TdColorScheme::*>(&source_))
        return TdTheme::colors().*(*role);
    return std::get<QColor>(source_);
}

#pragma once
// A colour given to a painted view: either fixed, or a role of the current theme that is
// looked up each time the view paints, so that a change of theme mode recolours the view
// without its parent passing the colours again.
//
//     MacroRing::Fields{.color = &TdColors::kcal}          follows the theme
//     MacroRing::Fields{.color = QColor(0x1B8A4B)}         fixed

#include "ui/theme/theme.h"

#include <QColor>

#include <variant>

class ThemeColor {
public:
    ThemeColor() = default; // the theme's muted colour
    ThemeColor(const QColor& fixed) : source_(fixed) {}
    ThemeColor(QColor TdColors::*role) : source_(role) {}
    ThemeColor(QColor TdColorScheme::*role) : source_(role) {}

    // The colour now: a role is read from the current theme.
    QColor resolve() const;

    bool operator==(const ThemeColor&) const = default;

private:
    std::variant<QColor TdColors::*, QColor TdColorScheme::*, QColor> source_ = &TdColors::muted;
};

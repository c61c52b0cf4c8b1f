/*
 * Holds the base type scale and derives the application's text styles from it. One table, indexed
 * by the role's enum value, serves the role names in both directions and the base styles.
 * standard() copies those styles and overrides some of them, and scaled() returns a resized copy
 * of a set, leaving the original as it was.
 */
#include "ui/theme/theme_text.h"

#include <algorithm>
#include <cmath>

namespace {

struct RoleEntry {
    const char* name;
    TdTextStyle style;
};

// The Material 3 type scale: size, weight, tracking, line height as a multiple of the size.
const std::array<RoleEntry, kTdTextRoleCount>& roleTable()
{
    // Rows must stand in the order of TdTextRole, because the enum value is the index; a swapped
    // pair would still compile and give both roles the wrong name and style.
    static const std::array<RoleEntry, kTdTextRoleCount> table{{
        {"displayLarge", {57, 400, -0.25, 64.0 / 57}},
        {"displayMedium", {45, 400, 0, 52.0 / 45}},
        {"displaySmall", {36, 400, 0, 44.0 / 36}},
        {"headlineLarge", {32, 400, 0, 40.0 / 32}},
        {"headlineMedium", {28, 400, 0, 36.0 / 28}},
        {"headlineSmall", {24, 400, 0, 32.0 / 24}},
        {"titleLarge", {22, 400, 0, 28.0 / 22}},
        {"titleMedium", {16, 500, 0.15, 24.0 / 16}},
        {"titleSmall", {14, 500, 0.1, 20.0 / 14}},
        {"bodyLarge", {16, 400, 0.5, 24.0 / 16}},
        {"bodyMedium", {14, 400, 0.25, 20.0 / 14}},
        {"bodySmall", {12, 400, 0.4, 16.0 / 12}},
        {"labelLarge", {14, 500, 0.1, 20.0 / 14}},
        {"labelMedium", {12, 500, 0.5, 16.0 / 12}},
        {"labelSmall", {11, 500, 0.5, 16.0 / 11}},
    }};
    return table;
}

} // namespace

QString textRoleName(TdTextRole role)
{
    return QString::fromLatin1(roleTable()[static_cast<int>(role)].name);
}

// Compares exactly, including case; an unknown or empty name gives nullopt.
std::optional<TdTextRole> textRoleFromName(QStringView name)
{
    const auto& table = roleTable();
    for (int i = 0; i < kTdTextRoleCount; ++i) {
        if (name == QLatin1String(table[i].name))
            return static_cast<TdTextRole>(i);
    }
    return std::nullopt;
}

QFont TdTextStyle::font() const
{
    QFont f(QString::fromLatin1(kTdFontFamily));
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    // AbsoluteSpacing takes pixels; the percentage type would misread these values.
    f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

TdTextStyle TdTextStyle::withSize(int size) const
{
    TdTextStyle s = *this;
    s.pixelSize = size;
    return s;
}

TdTextStyle TdTextStyle::withWeight(int w) const
{
    TdTextStyle s = *this;
    s.weight = w;
    return s;
}

TdTextStyles TdTextStyles::standard()
{
    TdTextStyles styles;
    for (int i = 0; i < kTdTextRoleCount; ++i)
        styles.styles_[i] = roleTable()[i].style;

    // The application's own changes: heavier headings, titles and buttons, looser body
    // lines, and small texts one step larger for legibility.
    auto at = [&](TdTextRole role) -> TdTextStyle& { return styles.styles_[static_cast<int>(role)]; };
    at(TdTextRole::headlineMedium).weight = 700;
    at(TdTextRole::headlineMedium).letterSpacing = -0.2;
    at(TdTextRole::headlineSmall).weight = 700;
    at(TdTextRole::titleLarge).weight = 700;
    at(TdTextRole::titleMedium).weight = 600;
    at(TdTextRole::titleSmall).weight = 600;
    at(TdTextRole::bodyLarge).lineHeight = 1.4;
    at(TdTextRole::bodyMedium).lineHeight = 1.4;
    at(TdTextRole::bodySmall).pixelSize = 13;
    at(TdTextRole::bodySmall).lineHeight = 1.35;
    at(TdTextRole::labelLarge).weight = 600;
    // The line height stays the multiple 16/11, so the line grows with the text, from 16 to about
    // 17.5 pixels.
    at(TdTextRole::labelSmall).pixelSize = 12;
    return styles;
}

TdTextStyles TdTextStyles::scaled(double factor) const
{
    TdTextStyles out = *this;
    for (TdTextStyle& style : out.styles_) {
        // QFont needs a pixel size above 0, hence the floor of 1. Scaling an already scaled set
        // rounds twice: 13 at 1.1 gives 14 and then 15, while 13 at 1.21 gives 16.
        style.pixelSize = std::max(1, int(std::lround(style.pixelSize * factor)));
        // Spacing is in pixels and must follow the size; lineHeight is a multiple of the size and
        // already does.
        style.letterSpacing *= factor;
    }
    return out;
}

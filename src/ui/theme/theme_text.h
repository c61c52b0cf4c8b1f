#pragma once
// The type scale: fifteen named text styles, the same in both theme modes.

#include <QFont>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

inline constexpr const char* kTdFontFamily = "Roboto";

enum class TdTextRole {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall,
};
inline constexpr int kTdTextRoleCount = 15;

// The role's name as views write it in the "textRole" property ("titleLarge").
QString textRoleName(TdTextRole role);
std::optional<TdTextRole> textRoleFromName(QStringView name);

struct TdTextStyle {
    int pixelSize = 14;      // logical pixels
    int weight = 400;        // 100 ... 900
    qreal letterSpacing = 0; // logical pixels
    qreal lineHeight = 1.4;  // multiple of pixelSize

    // The Roboto font of this style. Widgets cannot apply lineHeight; painters can.
    QFont font() const;
    qreal lineHeightPixels() const { return pixelSize * lineHeight; }

    TdTextStyle withSize(int size) const;
    TdTextStyle withWeight(int w) const;
    bool operator==(const TdTextStyle&) const = default;
};

class TdTextStyles {
public:
    // The Material 3 type scale with the application's own weights and sizes.
    static TdTextStyles standard();
    // Every size multiplied by `factor` (the text scale), rounded to whole pixels.
    TdTextStyles scaled(double factor) const;

    const TdTextStyle& operator[](TdTextRole role) const { return styles_[static_cast<int>(role)]; }
    bool operator==(const TdTextStyles&) const = default;

private:
    std::array<TdTextStyle, kTdTextRoleCount> styles_{};
};

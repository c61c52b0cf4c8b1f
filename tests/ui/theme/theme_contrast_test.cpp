// The contrast of every text and icon colour of both theme modes against the surface it is
// drawn on: 4.5:1 for text, 3:1 for icons and figures. The pairs are read from the theme's
// own definitions: the scheme's roles by their names, TdColors by their use, the palette,
// and the looks of the components the style draws (ui/theme/theme_looks.h).
#include "support/contrast.h"
#include "ui/theme/theme.h"
#include "ui/theme/theme_looks.h"

#include <QHash>
#include <QMetaEnum>

#include <gtest/gtest.h>

namespace {

constexpr double kTextContrast = 4.5;
constexpr double kFigureContrast = 3.0;

struct Pair {
    QString what;
    QColor ink;
    QColor background;
    double needed;
    double contrast() const { return contrastRatio(laidOver(ink, background), background); }
};

struct Surface {
    QString name;
    QColor colour;
};

// Where text stands with nothing else painted under it: the page, and the surface of cards,
// sheets, dialogs and bars.
QList<Surface> plainSurfaces(const ThemeData& theme)
{
    return {{QStringLiteral("page"), theme.palette.color(QPalette::Window)},
            {QStringLiteral("surface"), theme.palette.color(QPalette::Base)}};
}

QString lowerFirst(QString name)
{
    name[0] = name[0].toLower();
    return name;
}

// The scheme by its role names: each on-colour on its colour, on-surface colours on every
// surface, the inverse colours on the inverse surface, the accents (the colours that have an
// on-colour and are no container) as text on the plain surfaces, and the outline, which also
// colours unlit icons, as a figure on them.
QList<Pair> schemePairs(const ThemeData& theme)
{
    QHash<QString, QColor> roles;
    for (const TdColorRole& role : kTdColorRoles)
        roles.insert(QString::fromLatin1(role.name), theme.colors.*role.member);
    auto isSurface = [](const QString& name) {
        return name.startsWith(QLatin1String("surface")) && name != QLatin1String("surfaceTint");
    };
    QList<Pair> pairs;
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        const QString& name = it.key();
        if (name.startsWith(QLatin1String("on")) && name.size() > 2 && name[2].isUpper()) {
            const QString base = lowerFirst(name.mid(2));
            if (base.startsWith(QLatin1String("surface"))) {
                for (auto s = roles.cbegin(); s != roles.cend(); ++s)
                    if (isSurface(s.key()))
                        pairs.append({name + QStringLiteral(" on ") + s.key(), it.value(), s.value(), kTextContrast});
            } else if (roles.contains(base)) {
                pairs.append({name + QStringLiteral(" on ") + base, it.value(), roles[base], kTextContrast});
            }
        } else if (name.startsWith(QLatin1String("inverse")) && name != QLatin1String("inverseSurface")) {
            pairs.append({name + QStringLiteral(" on inverseSurface"), it.value(),
                          roles[QStringLiteral("inverseSurface")], kTextContrast});
        }
        const bool accent = roles.contains(QStringLiteral("on") + name[0].toUpper() + name.mid(1)) &&
                            !name.contains(QLatin1String("Container")) && !isSurface(name);
        const bool outline = name == QLatin1String("outline");
        if (accent || outline)
            for (const Surface& s : plainSurfaces(theme))
                pairs.append({name + QStringLiteral(" on ") + s.name, it.value(), s.colour,
                              outline ? kFigureContrast : kTextContrast});
    }
    return pairs;
}

QList<Pair> ownColourPairs(const ThemeData& theme)
{
    QList<Pair> pairs;
    for (const TdColorField& field : kTdColorFields) {
        if (field.use == TdColorUse::decoration)
            continue;
        for (const Surface& s : plainSurfaces(theme))
            pairs.append({QString::fromLatin1(field.name) + QStringLiteral(" on ") + s.name, theme.td.*field.member,
                          s.colour, field.use == TdColorUse::text ? kTextContrast : kFigureContrast});
    }
    return pairs;
}

QList<Pair> palettePairs(const ThemeData& theme)
{
    using R = QPalette::ColorRole;
    const std::pair<R, R> roles[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::WindowText, QPalette::Base},
        {QPalette::Text, QPalette::Base},
        {QPalette::PlaceholderText, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
        {QPalette::Link, QPalette::Window},
        {QPalette::Link, QPalette::Base},
    };
    const QMetaEnum names = QMetaEnum::fromType<QPalette::ColorRole>();
    QList<Pair> pairs;
    for (const auto& [ink, background] : roles)
        pairs.append({QStringLiteral("palette %1 on %2")
                          .arg(QLatin1String(names.valueToKey(ink)), QLatin1String(names.valueToKey(background))),
                      theme.palette.color(ink), theme.palette.color(background), kTextContrast});
    return pairs;
}

// ---- the components' looks ------------------------------------------------------------

// Each component's text in each state on the backgrounds it stands on; disabled controls
// aside (their dimmed look is meant to recede).
QList<Pair> lookPairs(const ThemeData& theme)
{
    QList<Pair> pairs;
    for (const TdLookSample& sample : tdTextLooks(theme))
        for (const QColor& background : sample.backgrounds)
            pairs.append({QStringLiteral("look ") + sample.name, sample.text, background, kTextContrast});
    return pairs;
}

QList<Pair> everyPair(const ThemeData& theme)
{
    return schemePairs(theme) + ownColourPairs(theme) + palettePairs(theme) + lookPairs(theme);
}

QString describe(const Pair& p)
{
    return QStringLiteral("%1: %2 on %3 is %4:1, needs %5:1")
        .arg(p.what, laidOver(p.ink, p.background).name(), p.background.name())
        .arg(p.contrast(), 0, 'f', 2)
        .arg(p.needed);
}

const char* modeName(bool highContrast)
{
    return highContrast ? "high contrast" : "normal";
}

TEST(ThemeContrastTest, EveryPairOfBothModesReachesItsContrast)
{
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(modeName(highContrast));
        const ThemeData theme = buildTheme(highContrast);
        QStringList failing;
        for (const Pair& pair : everyPair(theme))
            if (pair.contrast() < pair.needed)
                failing.append(describe(pair));
        EXPECT_TRUE(failing.isEmpty()) << failing.join(QLatin1Char('\n')).toStdString();
    }
}

// The pairs are found where they are: a state layer lies on its component's fill, nested
// components stand on their container's surface, and every colour of the scheme and of
// TdColors that carries content is met.
TEST(ThemeContrastTest, ThePairsAreTheOnesTheThemeDraws)
{
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(modeName(highContrast));
        const ThemeData theme = buildTheme(highContrast);
        const TdColorScheme& s = theme.colors;
        const QList<Pair> looks = lookPairs(theme);
        // The backgrounds a look's text in `ink` is checked on.
        auto backgrounds = [&](const char* name, const QColor& ink) {
            const QString what = QStringLiteral("look ") + QLatin1String(name);
            QList<QColor> found;
            for (const Pair& p : looks)
                if (p.what == what && p.ink == ink)
                    found.append(p.background);
            return found;
        };
        using Colours = QList<QColor>;
        const Colours hovered = backgrounds("chip checked hovered", s.onSecondaryContainer);
        ASSERT_EQ(hovered.size(), 1);
        QColor layer = s.onSecondaryContainer;
        layer.setAlphaF(0.08);
        const QColor expected = laidOver(layer, s.secondaryContainer);
        for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
            EXPECT_NEAR((hovered[0].*channel)(), (expected.*channel)(), 1);
        EXPECT_EQ(backgrounds("tonal button", s.onSecondaryContainer), Colours{s.secondaryContainer});
        // What stands on a snack bar stands on its surface.
        EXPECT_EQ(backgrounds("snack bar text", s.inverseOnSurface), Colours{s.inverseSurface});
        EXPECT_EQ(backgrounds("snack bar action", s.inversePrimary), Colours{s.inverseSurface});
        // A transparent element stands on each plain surface.
        EXPECT_EQ(backgrounds("warning text", theme.td.warning), (Colours{theme.pageBackground, s.surface}));
        const Colours textButton = backgrounds("text button hovered", s.primary);
        ASSERT_EQ(textButton.size(), 2);
        const QColor layered =
            laidOver(QColor(s.primary.red(), s.primary.green(), s.primary.blue(), 20), theme.pageBackground);
        for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
            EXPECT_NEAR((textButton[0].*channel)(), (layered.*channel)(), 1);

        QStringList inks;
        for (const Pair& p : everyPair(theme))
            inks.append(p.what.section(QLatin1Char(' '), 0, 0));
        for (const char* role : {"onSecondaryContainer", "onSurfaceVariant", "inversePrimary", "primary", "error",
                                 "outline", "muted", "warning", "success", "fat"})
            EXPECT_TRUE(inks.contains(QLatin1String(role))) << role;
    }
}

} // namespace

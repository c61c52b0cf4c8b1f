// The contrast of every text and icon colour of both theme modes against the surface it is
// drawn on: 4.5:1 for text, 3:1 for icons and figures. The pairs are read from the theme's
// own definitions: the scheme's roles by their names, TdColors by their use, the palette,
// and the rules of the generated style sheet.
#include "core/theme.h"
#include "support/contrast.h"

#include <QHash>
#include <QMetaEnum>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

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
            pairs.append({name + QStringLiteral(" on inverseSurface"), it.value(), roles[QStringLiteral("inverseSurface")],
                          kTextContrast});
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
        {QPalette::WindowText, QPalette::Window},     {QPalette::WindowText, QPalette::Base},
        {QPalette::Text, QPalette::Base},             {QPalette::PlaceholderText, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},     {QPalette::HighlightedText, QPalette::Highlight},
        {QPalette::ToolTipText, QPalette::ToolTipBase}, {QPalette::Link, QPalette::Window},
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

// ---- the style sheet -------------------------------------------------------------------

// The colour properties of each selector, as the sheet sets them (a later rule wins).
using SheetRules = QHash<QString, QHash<QString, QColor>>;

std::optional<QColor> sheetColour(const QString& value)
{
    if (value == QLatin1String("transparent"))
        return QColor(0, 0, 0, 0);
    static const QRegularExpression rgba(QStringLiteral("^rgba\\((\\d+), (\\d+), (\\d+), (\\d+)\\)$"));
    const QRegularExpressionMatch m = rgba.match(value);
    if (!m.hasMatch())
        return std::nullopt;
    return QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

SheetRules parseSheet(QString sheet)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression block(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    sheet.remove(comment);
    SheetRules rules;
    for (auto it = block.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QHash<QString, QColor> colours;
        for (const QString& declaration : m.captured(2).split(QLatin1Char(';'))) {
            const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
            const QString property = declaration.left(colon).trimmed();
            if (colon < 0 || !property.contains(QLatin1String("color")))
                continue;
            if (const std::optional<QColor> colour = sheetColour(declaration.mid(colon + 1).trimmed()))
                colours.insert(property, *colour);
        }
        if (colours.isEmpty())
            continue;
        for (const QString& selector : m.captured(1).split(QLatin1Char(',')))
            for (auto c = colours.cbegin(); c != colours.cend(); ++c)
                rules[selector.simplified()].insert(c.key(), c.value());
    }
    return rules;
}

// The ancestors of a selector ("QFrame[component=\"snackBar\"]") and its element.
std::pair<QString, QString> splitSelector(const QString& selector)
{
    const qsizetype space = selector.lastIndexOf(QLatin1Char(' '));
    return {space < 0 ? QString() : selector.left(space), selector.mid(space + 1)};
}

// The selector with its element's last state, sub-control or attribute taken off, as the
// rule it falls back on for what it does not set itself; empty when nothing is left.
QString wider(const QString& selector)
{
    static const QRegularExpression endings[] = {
        QRegularExpression(QStringLiteral("(?<!:):[\\w-]+$")),
        QRegularExpression(QStringLiteral("::[\\w-]+$")),
        QRegularExpression(QStringLiteral("\\[[^\\]]*\\]$")),
    };
    const auto [ancestors, element] = splitSelector(selector);
    for (const QRegularExpression& ending : endings) {
        const QRegularExpressionMatch m = ending.match(element);
        if (m.hasMatch())
            return (ancestors.isEmpty() ? QString() : ancestors + QLatin1Char(' ')) + element.left(m.capturedStart());
    }
    return {};
}

std::optional<QColor> lookUp(const SheetRules& rules, const QString& selector, const QString& property)
{
    for (QString s = selector; !s.isEmpty(); s = wider(s))
        if (const auto rule = rules.constFind(s); rule != rules.cend() && rule->contains(property))
            return rule->value(property);
    const auto [ancestors, element] = splitSelector(selector);
    return ancestors.isEmpty() ? std::nullopt : lookUp(rules, element, property);
}

// The opaque colours the element is seen on: its own background laid over what is behind it,
// its ancestor's or else the plain surfaces.
QList<QColor> backgroundsOf(const SheetRules& rules, const QString& selector, const QList<Surface>& plain)
{
    const QString ancestors = splitSelector(selector).first;
    QList<QColor> behind;
    if (ancestors.isEmpty())
        for (const Surface& s : plain)
            behind.append(s.colour);
    else
        behind = backgroundsOf(rules, ancestors, plain);
    const std::optional<QColor> own = lookUp(rules, selector, QStringLiteral("background-color"));
    if (!own)
        return behind;
    if (own->alpha() == 255)
        return {*own};
    QList<QColor> seen;
    for (const QColor& b : behind)
        seen.append(laidOver(*own, b));
    return seen;
}

// Each selector's text on its background, and selected text on the selection; disabled
// controls aside (their dimmed look is meant to recede).
QList<Pair> sheetPairs(const ThemeData& theme)
{
    const SheetRules rules = parseSheet(theme.styleSheet);
    QList<Pair> pairs;
    for (auto it = rules.cbegin(); it != rules.cend(); ++it) {
        const QString& selector = it.key();
        if (selector.contains(QLatin1String(":disabled")))
            continue;
        const QList<QColor> backgrounds = backgroundsOf(rules, selector, plainSurfaces(theme));
        if (const auto ink = lookUp(rules, selector, QStringLiteral("color")))
            for (const QColor& background : backgrounds)
                pairs.append({QStringLiteral("sheet ") + selector, *ink, background, kTextContrast});
        const auto selected = lookUp(rules, selector, QStringLiteral("selection-color"));
        const auto selection = lookUp(rules, selector, QStringLiteral("selection-background-color"));
        if (selected && selection)
            for (const QColor& background : backgrounds)
                pairs.append({QStringLiteral("sheet ") + selector + QStringLiteral(" selection"), *selected,
                              laidOver(*selection, background), kTextContrast});
    }
    return pairs;
}

QList<Pair> everyPair(const ThemeData& theme)
{
    return schemePairs(theme) + ownColourPairs(theme) + palettePairs(theme) + sheetPairs(theme);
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

// The pairs are found where they are: the sheet's fallbacks and nesting lead to the colours
// the widgets get, and every colour of the scheme and of TdColors that carries content is met.
TEST(ThemeContrastTest, ThePairsAreTheOnesTheThemeDraws)
{
    for (const bool highContrast : {false, true}) {
        SCOPED_TRACE(modeName(highContrast));
        const ThemeData theme = buildTheme(highContrast);
        const TdColorScheme& s = theme.colors;
        const QList<Pair> sheet = sheetPairs(theme);
        // The backgrounds a selector's text in `ink` is checked on.
        auto backgrounds = [&](const char* selector, const QColor& ink) {
            const QString what = QStringLiteral("sheet ") + QLatin1String(selector);
            QList<QColor> found;
            for (const Pair& p : sheet)
                if (p.what == what && p.ink == ink)
                    found.append(p.background);
            return found;
        };
        using Colours = QList<QColor>;
        // A state rule takes its text from the rule it refines; its state layer lies on the fill.
        const Colours hovered = backgrounds("QPushButton[component=\"chip\"]:checked:hover", s.onSecondaryContainer);
        ASSERT_EQ(hovered.size(), 1);
        QColor layer = s.onSecondaryContainer;
        layer.setAlphaF(0.08);
        const QColor expected = laidOver(layer, s.secondaryContainer);
        for (const auto channel : {&QColor::red, &QColor::green, &QColor::blue})
            EXPECT_NEAR((hovered[0].*channel)(), (expected.*channel)(), 1);
        EXPECT_EQ(backgrounds("QPushButton[component=\"tonalButton\"]", s.onSecondaryContainer),
                  Colours{s.secondaryContainer});
        // A nested element stands on its ancestor's surface.
        EXPECT_EQ(backgrounds("QFrame[component=\"snackBar\"] QLabel", s.inverseOnSurface), Colours{s.inverseSurface});
        EXPECT_EQ(backgrounds("QFrame[component=\"snackBar\"] QPushButton[component=\"snackBarAction\"]",
                              s.inversePrimary),
                  Colours{s.inverseSurface});
        // A transparent element stands on each plain surface.
        EXPECT_EQ(backgrounds("QLabel[textTone=\"warning\"]", theme.td.warning),
                  (Colours{theme.pageBackground, s.surface}));
        const Colours textButton = backgrounds("QPushButton[component=\"textButton\"]:hover", s.primary);
        ASSERT_EQ(textButton.size(), 2);
        EXPECT_EQ(textButton[0], laidOver(QColor(s.primary.red(), s.primary.green(), s.primary.blue(), 20),
                                          theme.pageBackground));

        QStringList inks;
        for (const Pair& p : everyPair(theme))
            inks.append(p.what.section(QLatin1Char(' '), 0, 0));
        for (const char* role : {"onSecondaryContainer", "onSurfaceVariant", "inversePrimary", "primary", "error",
                                 "outline", "muted", "warning", "success", "fat"})
            EXPECT_TRUE(inks.contains(QLatin1String(role))) << role;
    }
}

} // namespace

#include "ui/theme/theme.h"

#include "ui/theme/theme_field_cursor.h"
#include "ui/theme/theme_focus.h"
#include "ui/theme/theme_style.h"
#include "ui/theme/theme_widget_look.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <array>

namespace {

// Text colours (success, warning, muted) keep 4.5:1 against the page and the surfaces, the
// others 3:1 (they colour icons, rings, bars and lines); the border is decoration.
constexpr TdColors kNormalColors{
    .kcal = tdArgb(0xFF187C44),
    .protein = tdArgb(0xFF1976D2),
    .fat = tdArgb(0xFFC47800),
    .carbs = tdArgb(0xFF2E7D32),
    .fibre = tdArgb(0xFF6D4C9F),
    .water = tdArgb(0xFF0288D1),
    .exercise = tdArgb(0xFFD84315),
    .success = tdArgb(0xFF187C44),
    .warning = tdArgb(0xFF9E5E00),
    .muted = tdArgb(0xFF5F6B66),
    .border = tdArgb(0xFFE1E8E3),
};

constexpr TdColors kHighContrastColors{
    .kcal = tdArgb(0xFF0B5D2E),
    .protein = tdArgb(0xFF0D47A1),
    .fat = tdArgb(0xFF8A4B00),
    .carbs = tdArgb(0xFF1B5E20),
    .fibre = tdArgb(0xFF4A2A7A),
    .water = tdArgb(0xFF01579B),
    .exercise = tdArgb(0xFF9E2A00),
    .success = tdArgb(0xFF0B5D2E),
    .warning = tdArgb(0xFF7A4500),
    .muted = tdArgb(0xFF26302B),
    .border = tdArgb(0xFF26302B),
};

constexpr std::array kComponentNames{
    "filledButton", "outlinedButton", "textButton", "destructiveButton", "chip",           "switch",
    "card",         "appBar",         "navBar",     "navRail",           "sheet",          "dialog",
    "snackBar",     "listRow",        "navBarItem", "navRailItem",       "snackBarAction", "dragHandle",
    "divider",      "tonalButton",    "segment",
};
static_assert(kComponentNames.size() == static_cast<size_t>(TdComponent::segment) + 1);

constexpr std::array kToneNames{"muted", "primary", "error", "warning", "success"};
static_assert(kToneNames.size() == static_cast<size_t>(TdTextTone::success) + 1);

constexpr QColor kWhite = tdArgb(0xFFFFFFFF);
constexpr QColor kBlack = tdArgb(0xFF000000);

// The generated scheme with the roles the application fixes itself: the brand green as
// primary, plain white surfaces and its own greys for text and outlines. The normal primary
// is the seed a shade darker, so that white on its hover and pressed layers, and it as text
// on the page and on its own 14 % tint, keep 4.5:1; the outline, also the colour of unlit
// icons, keeps 3:1 on the page.
TdColorScheme makeScheme(bool highContrast)
{
    TdColorScheme s = highContrast ? kTdGeneratedHighContrastScheme : kTdGeneratedScheme;
    s.primary = highContrast ? tdArgb(0xFF0B5D2E) : tdArgb(0xFF117336);
    s.onPrimary = kWhite;
    s.surface = kWhite;
    s.onSurface = highContrast ? kBlack : tdArgb(0xFF16201B);
    s.onSurfaceVariant = highContrast ? tdArgb(0xFF1B241F) : tdArgb(0xFF4A5650);
    s.outline = highContrast ? kBlack : tdArgb(0xFF828F88);
    s.outlineVariant = highContrast ? tdArgb(0xFF26302B) : tdArgb(0xFFD5DED8);
    return s;
}

QColor withAlpha(QColor c, qreal opacity)
{
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}

QPalette makePalette(const ThemeData& t)
{
    const TdColorScheme& s = t.colors;
    QPalette p;
    p.setColor(QPalette::Window, t.pageBackground);
    p.setColor(QPalette::WindowText, s.onSurface);
    p.setColor(QPalette::Base, s.surface);
    p.setColor(QPalette::AlternateBase, s.surfaceContainerLow);
    p.setColor(QPalette::Text, s.onSurface);
    p.setColor(QPalette::PlaceholderText, s.onSurfaceVariant);
    p.setColor(QPalette::Button, s.surfaceContainerLow);
    p.setColor(QPalette::ButtonText, s.onSurface);
    p.setColor(QPalette::BrightText, s.onError);
    p.setColor(QPalette::Light, s.surface);
    p.setColor(QPalette::Midlight, s.surfaceContainerHigh);
    p.setColor(QPalette::Mid, s.outlineVariant);
    p.setColor(QPalette::Dark, s.outline);
    p.setColor(QPalette::Shadow, s.shadow);
    p.setColor(QPalette::Highlight, s.primary);
    p.setColor(QPalette::HighlightedText, s.onPrimary);
    p.setColor(QPalette::Link, s.primary);
    p.setColor(QPalette::LinkVisited, s.primary);
    p.setColor(QPalette::ToolTipBase, s.inverseSurface);
    p.setColor(QPalette::ToolTipText, s.inverseOnSurface);
    // Material's disabled content: on-surface at 38 %.
    const QColor disabled = withAlpha(s.onSurface, 0.38);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        p.setColor(QPalette::Disabled, role, disabled);
    p.setColor(QPalette::Disabled, QPalette::Highlight, withAlpha(s.onSurface, 0.12));
    return p;
}

// Fills in what is derived from the theme's values.
void finish(ThemeData& t)
{
    t.palette = makePalette(t);
}

QColor lerpColor(const QColor& a, const QColor& b, double t)
{
    auto mix = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

TdColorScheme lerpScheme(const TdColorScheme& a, const TdColorScheme& b, double t)
{
    TdColorScheme out;
    for (const TdColorRole& role : kTdColorRoles)
        out.*role.member = lerpColor(a.*role.member, b.*role.member, t);
    return out;
}

ThemeData& currentTheme()
{
    static ThemeData theme = buildTheme(false);
    return theme;
}

ThemeData& installedTheme()
{
    static ThemeData theme = buildTheme(false);
    return theme;
}

} // namespace

const TdColors& TdColors::normal()
{
    return kNormalColors;
}

const TdColors& TdColors::highContrast()
{
    return kHighContrastColors;
}

const TdColors& TdColors::lerp(const TdColors& from, const TdColors& to, double t)
{
    return t <= 0.5 ? from : to;
}

QString componentName(TdComponent component)
{
    return QString::fromLatin1(kComponentNames[static_cast<size_t>(component)]);
}

QString textToneName(TdTextTone tone)
{
    return QString::fromLatin1(kToneNames[static_cast<size_t>(tone)]);
}

std::optional<TdComponent> componentFromName(QStringView name)
{
    for (size_t i = 0; i < kComponentNames.size(); ++i)
        if (name == QLatin1String(kComponentNames[i]))
            return static_cast<TdComponent>(i);
    return std::nullopt;
}

std::optional<TdTextTone> textToneFromName(QStringView name)
{
    for (size_t i = 0; i < kToneNames.size(); ++i)
        if (name == QLatin1String(kToneNames[i]))
            return static_cast<TdTextTone>(i);
    return std::nullopt;
}

ThemeData buildTheme(bool highContrast)
{
    return buildTheme(highContrast, 1.0);
}

ThemeData buildTheme(bool highContrast, double textScale)
{
    ThemeData t;
    t.highContrast = highContrast;
    t.colors = makeScheme(highContrast);
    t.text = textScale == 1.0 ? TdTextStyles::standard() : TdTextStyles::standard().scaled(textScale);
    t.td = highContrast ? TdColors::highContrast() : TdColors::normal();
    t.pageBackground = highContrast ? kWhite : tdArgb(0xFFF6F9F7);
    t.cardElevation = highContrast ? 0 : 1;
    t.cardBorderWidth = highContrast ? 1.5 : 1.0;
    finish(t);
    return t;
}

ThemeData lerpTheme(const ThemeData& from, const ThemeData& to, double t)
{
    ThemeData out = t <= 0.5 ? from : to;
    out.colors = lerpScheme(from.colors, to.colors, t);
    out.pageBackground = lerpColor(from.pageBackground, to.pageBackground, t);
    out.td = TdColors::lerp(from.td, to.td, t);
    finish(out);
    return out;
}

void applyTheme(QApplication& app, const ThemeData& theme)
{
    TdTheme::installOnApplication(app, theme);
    TdTheme::setCurrent(theme);
}

void TdTheme::installOnApplication(QApplication& app, const ThemeData& theme)
{
    static QPointer<TdStyle> style;
    if (!style) {
        style = new TdStyle;
        QApplication::setStyle(style);
    }
    trackKeyboardFocusChanges(app);
    syncFieldCursorsBeforeFocus(app);
    installedTheme() = theme;
    QApplication::setPalette(theme.palette);
    QApplication::setFont(theme.text[TdTextRole::bodyMedium].font());
    // The toolkit tells the widgets of the new font and palette on the event loop; each window
    // is told now, so that one measured before then (a kept dialog opened again at once) has
    // its text in the new size.
    QEvent fontChange(QEvent::ApplicationFontChange);
    QEvent paletteChange(QEvent::ApplicationPaletteChange);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QCoreApplication::sendEvent(window, &fontChange);
        QCoreApplication::sendEvent(window, &paletteChange);
    }
    // The widgets with a font, palette or size of the theme get those of the new one.
    tdApplyWidgetLookEverywhere(theme);
}

const TdColors& TdTheme::td()
{
    return currentTheme().td;
}

const TdTextStyles& TdTheme::text()
{
    return currentTheme().text;
}

const TdColorScheme& TdTheme::colors()
{
    return currentTheme().colors;
}

const ThemeData& TdTheme::current()
{
    return currentTheme();
}

const ThemeData& TdTheme::installed()
{
    return installedTheme();
}

TdThemeNotifier& TdTheme::notifier()
{
    static TdThemeNotifier notifier;
    return notifier;
}

void TdTheme::setCurrent(const ThemeData& theme, bool notify)
{
    const bool newText = !(currentTheme().text == theme.text);
    currentTheme() = theme;
    if (!notify)
        return;
    // Views that measure their text in the current styles (painted texts) are measured again:
    // the widgets' looks were applied, and the layouts may have measured them, while the
    // old styles were still current.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (newText)
            widget->updateGeometry();
        widget->update();
    }
    Q_EMIT notifier().changed();
}

namespace {

// Sets a style property and applies the look again, unless the property holds that value
// already: views set their tones and roles again at every refresh.
void setStyleProperty(QWidget* widget, const char* property, const QVariant& value)
{
    if (widget->property(property) == value)
        return;
    widget->setProperty(property, value);
    TdTheme::restyle(widget);
}

} // namespace

void TdTheme::setTextRole(QWidget* widget, TdTextRole role)
{
    setStyleProperty(widget, textRoleProperty, textRoleName(role));
}

void TdTheme::setTextTone(QWidget* widget, TdTextTone tone)
{
    setStyleProperty(widget, textToneProperty, textToneName(tone));
}

void TdTheme::setComponent(QWidget* widget, TdComponent component)
{
    setStyleProperty(widget, componentProperty, componentName(component));
}

void TdTheme::setTextWeight(QWidget* widget, int weight)
{
    setStyleProperty(widget, textWeightProperty, weight ? QVariant(weight) : QVariant());
}

void TdTheme::setButtonHeight(QWidget* button, int height)
{
    setStyleProperty(button, buttonHeightProperty, height);
}

void TdTheme::restyle(QWidget* widget)
{
    // A widget not polished yet gets its look when it is first polished (once shown or
    // measured).
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    tdApplyWidgetLook(widget, installedTheme());
    widget->update();
}
